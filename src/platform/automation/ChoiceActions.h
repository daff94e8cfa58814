#pragma once

#include "platform/automation/Actions.h"

#include <string_view>

namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::automation {

// A person's pick of a row on a picker (an outlet name or a quoted text of
// the picker): it must be reachable by touch; the row is selected and the
// picker's delegate told.
ActionResult pickRow(ui::Window& window, std::string_view pickerTarget, int component, int row);

// A touch at the centre of segment `index` of a segmented control, through
// the window's dispatch (so a covered segment fails where a person's would).
ActionResult tapSegment(ui::Window& window, std::string_view target, int index);
// The same on the segment with that title.
ActionResult tapSegment(ui::Window& window, std::string_view target, std::string_view title);

// A person's tap on a switch that is not yet in the wanted state; one already
// there is left alone (a person would not touch it).
ActionResult setSwitch(ui::Window& window, std::string_view target, bool on);

// A tap on the titled item of the front-most visible toolbar that has it.
ActionResult tapBarItem(ui::Window& window, std::string_view title);

} // namespace zarvo::platform::automation
