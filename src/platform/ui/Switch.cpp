/*
 * Flips the state when a touch ends inside an enabled switch and then sends value-changed, while
 * setOn stores the state without an event.
 */
#include "platform/ui/Switch.h"

namespace zarvo::platform::ui {

std::shared_ptr<Switch> Switch::make(Rect frame) {
    return std::shared_ptr<Switch>(new Switch(frame));
}

void Switch::setOn(bool on, bool) {
    on_ = on;
    setNeedsDisplay();
}

void Switch::touchEnded(Point p) {
    setNeedsDisplay();
    auto keep = weak_from_this().lock(); // a handler may drop the switch
    // Taken before the base call, whose handlers may move the switch.
    const bool inside = bounds().contains(p);
    Control::touchEnded(p);
    if (!enabled() || !inside) {
        return;
    }
    on_ = !on_;
    sendActions(ControlEvent::ValueChanged);
}

} // namespace zarvo::platform::ui
