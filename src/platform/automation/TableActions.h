#pragma once

#include "platform/automation/Actions.h"

#include <string_view>

namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::automation {

// A person's tap on a table row (the table by outlet name or quoted text).
// A row off screen is scrolled into view first, by a drag as a person would
// do it; its cell then comes from the table's layout, run at once here (what
// the run loop's next layout pass would do). The touch lands on a point of
// the row that is not on a control in it, so it selects the row.
ActionResult tapRow(ui::Window& window, std::string_view tableTarget, int section, int row);

// A person's drag of a row's reorder control to another place: the table must
// be shown and editing, the row must be movable; the data source hears of the
// move once.
ActionResult moveRow(ui::Window& window, std::string_view tableTarget, int fromSection, int fromRow,
                     int toSection, int toRow);

} // namespace zarvo::platform::automation
