#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"

namespace zarvo::common::look {

// A white label, centred, wrapping over `lines` lines (0: as many as needed).
platform::ui::LabelPtr centredLabel(platform::ui::Rect frame, platform::ui::Font font,
                                    int lines = 1);
// A button on a ground of its own with a white bold title.
platform::ui::ButtonPtr filledButton(platform::ui::Rect frame, platform::ui::Color ground);

} // namespace zarvo::common::look
