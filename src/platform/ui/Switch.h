/*
 * A two-state control that keeps its state and its tint, redraws when either is set, and reports
 * one fixed size.
 */
#pragma once

#include "platform/ui/Control.h"

namespace zarvo::platform::ui {

// On or off. Setting it from code sends nothing; a tap toggles it and sends
// value-changed.
class Switch : public Control {
public:
    static constexpr float kWidth = 94;
    static constexpr float kHeight = 27;

    static std::shared_ptr<Switch> make(Rect frame = {});
    const char* className() const override { return "Switch"; }

    bool isOn() const { return on_; }
    bool on() const { return on_; }
    // The state changes at once, whether animated or not.
    void setOn(bool on, bool animated = false);

    Color onTintColor() const { return onTint_; }
    void setOnTintColor(Color c) {
        onTint_ = c;
        setNeedsDisplay();
    }

    // The offered size is ignored: the answer is 94 by 27 however much or little room there is.
    Size sizeThatFits(Size) const override { return {kWidth, kHeight}; }
    void touchEnded(Point p) override;

protected:
    explicit Switch(Rect frame = {}) : Control(frame) {}

private:
    bool on_ = false;
    Color onTint_ = Color::rgb255(0, 127, 234);
};

using SwitchPtr = std::shared_ptr<Switch>;

} // namespace zarvo::platform::ui
