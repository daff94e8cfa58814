#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

namespace zarvo::common::look {

// A white label, centred, wrapping over `lines` lines (0: as many as needed).
platform::ui::LabelPtr centredLabel(platform::ui::Rect frame, platform::ui::Font font,
                                    int lines = 1);
// A button on a ground of its own with a white bold title.
platform::ui::ButtonPtr filledButton(platform::ui::Rect frame, platform::ui::Color ground);
// A panel laid over a whole screen, dimming what lies under it, kept in
// `outlet` as a top-level object of the file; returns the box its controls sit
// in, named "<name>Box".
platform::ui::ViewPtr overlayPanel(platform::ui::Layout& layout, const char* name,
                                   platform::ui::ViewPtr& outlet, platform::ui::Rect box);

} // namespace zarvo::common::look
