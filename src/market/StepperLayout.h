#pragma once

#include "common/Look.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

// The minus and plus steppers of the offer panels: each shows its value between
// its buttons and the change from where it started under it.
namespace zarvo::market {

struct Stepper {
    platform::ui::LabelPtr caption, now, value, change;
    platform::ui::ButtonPtr minus, plus;
};

// Outlet names, in the order the views stand from left to right.
struct StepperNames {
    const char *caption, *now, *minus, *value, *plus, *change;
};
struct FeeStepperNames {
    const char *minus, *value, *plus, *change;
};
using FeeStepper = Stepper;

namespace stepper_detail {

template <typename Owner>
platform::ui::ButtonPtr stepButton(platform::ui::Layout& layout, Owner& owner,
                                   const platform::ui::ViewPtr& box, const char* name,
                                   platform::ui::Rect frame, const char* title,
                                   const platform::ui::Control::Handler& handler) {
    auto b = layout.add(box, name, common::look::button(frame, common::look::accent()));
    b->setTitle(title);
    b->setTitleFont(platform::ui::Font::boldSystem(20));
    layout.connect(b, owner, "MasMenos", handler);
    return b;
}

inline platform::ui::LabelPtr centred(platform::ui::Layout& layout,
                                      const platform::ui::ViewPtr& box, const char* name,
                                      platform::ui::Rect frame, platform::ui::Font font,
                                      platform::ui::Color color = common::look::text()) {
    auto l = layout.add(box, name, common::look::label(frame, std::move(font), color));
    l->setTextAlignment(platform::ui::TextAlignment::Center);
    return l;
}

} // namespace stepper_detail

// A row of a panel 304 points wide at `y`: caption, the value now, then the
// stepper; the change stands under the stepped value.
template <typename Owner>
Stepper addStepper(platform::ui::Layout& layout, Owner& owner, const platform::ui::ViewPtr& box,
                   float y, StepperNames n, const platform::ui::Control::Handler& handler) {
    namespace ui = platform::ui;
    namespace look = common::look;
    using stepper_detail::centred;
    Stepper s;
    s.caption = layout.add(box, n.caption, look::label({8, y, 80, 40}, look::body()));
    s.now =
        centred(layout, box, n.now, {88, y, 76, 40}, ui::Font::system(12), look::secondaryText());
    s.minus =
        stepper_detail::stepButton(layout, owner, box, n.minus, {166, y, 38, 40}, "-", handler);
    s.value = centred(layout, box, n.value, {204, y, 58, 40}, ui::Font::boldSystem(12));
    s.plus = stepper_detail::stepButton(layout, owner, box, n.plus, {262, y, 38, 40}, "+", handler);
    s.change = centred(layout, box, n.change, {166, y + 42, 134, 14}, look::caption(),
                       look::secondaryText());
    return s;
}

// An amount stepper across a panel 304 points wide at `y`, its value large.
template <typename Owner>
FeeStepper addFeeStepper(platform::ui::Layout& layout, Owner& owner,
                         const platform::ui::ViewPtr& box, float y, FeeStepperNames n,
                         const platform::ui::Control::Handler& handler) {
    namespace look = common::look;
    using stepper_detail::centred;
    FeeStepper s;
    s.minus = stepper_detail::stepButton(layout, owner, box, n.minus, {8, y, 44, 44}, "-", handler);
    s.value = centred(layout, box, n.value, {56, y, 192, 44}, look::bigNumber());
    s.plus = stepper_detail::stepButton(layout, owner, box, n.plus, {252, y, 44, 44}, "+", handler);
    s.change = centred(layout, box, n.change, {56, y + 44, 192, 16}, look::caption(),
                       look::secondaryText());
    return s;
}

} // namespace zarvo::market
