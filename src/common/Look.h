#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"

namespace zarvo::common::look {

// The one palette and set of fonts every layout is built from.
inline platform::ui::Color pitch() {
    return platform::ui::Color::rgb255(14, 52, 30);
}
inline platform::ui::Color header() {
    return platform::ui::Color::rgb255(16, 40, 72);
}
// Alerts, sheets, notices and result panels laid over a screen.
inline platform::ui::Color panel() {
    return platform::ui::Color::rgb255(24, 40, 86, 0.94f);
}
// The one action a screen is for.
inline platform::ui::Color accent() {
    return platform::ui::Color::rgb255(0, 122, 255);
}
inline platform::ui::Color text() {
    return platform::ui::Color::whiteColor();
}
inline platform::ui::Color secondaryText() {
    return platform::ui::Color::white(1.0f, 0.7f);
}
// What lies under a panel shown over a screen.
inline platform::ui::Color dim() {
    return platform::ui::Color::white(0.0f, 0.7f);
}

inline platform::ui::Font title() {
    return platform::ui::Font::boldSystem(17);
}
inline platform::ui::Font body() {
    return platform::ui::Font::system(14);
}
inline platform::ui::Font caption() {
    return platform::ui::Font::system(11);
}
inline platform::ui::Font bigNumber() {
    return platform::ui::Font::boldSystem(20);
}

// Text on the light table rows.
inline platform::ui::Color ink() {
    return platform::ui::Color::rgb255(20, 24, 36);
}

// The bar at the foot of the screens that carry the banner just above it.
constexpr float kBarHeight = 44;

// Hands the platform the parts of the look it draws itself (the alert's box).
// Called at start-up, and by the test harnesses, before anything is shown.
void install();

// A label in the look's font and colour; a long text is cut with an ellipsis.
platform::ui::LabelPtr label(platform::ui::Rect frame, platform::ui::Font font,
                             platform::ui::Color color = text());
// A plain button with a white title on a ground colour.
platform::ui::ButtonPtr button(platform::ui::Rect frame, platform::ui::Color ground = header());

} // namespace zarvo::common::look
