#include "platform/ui/PageControl.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<PageControl> PageControl::make(Rect frame) {
    return std::shared_ptr<PageControl>(new PageControl(frame));
}

void PageControl::setNumberOfPages(int n) {
    pages_ = std::max(0, n);
    setCurrentPage(current_);
}

void PageControl::setCurrentPage(int page) {
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
}

void PageControl::touchEnded(Point p) {
    auto keep = weak_from_this().lock(); // a handler may drop the control
    bool inside = bounds().contains(p);
    Control::touchEnded(p);
    if (!enabled() || !inside) {
        return;
    }
    int before = current_;
    setCurrentPage(p.x < bounds().midX() ? current_ - 1 : current_ + 1);
    if (current_ != before) {
        sendActions(ControlEvent::ValueChanged);
    }
}

} // namespace zarvo::platform::ui
