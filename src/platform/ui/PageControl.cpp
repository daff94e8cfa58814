/*
 * Keeps the page index within the page count, turns a tap on either half into a one-page step, and
 * draws the dots centred in the view. Both setters end in the same clamp, so a shrinking count
 * pulls the index back with it.
 */
#include "platform/ui/PageControl.h"

#include "platform/ui/Painter.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<PageControl> PageControl::make(Rect frame) {
    return std::shared_ptr<PageControl>(new PageControl(frame));
}

void PageControl::setNumberOfPages(int n) {
    pages_ = std::max(0, n);
    setCurrentPage(current_);
    setNeedsDisplay();
}

void PageControl::setCurrentPage(int page) {
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    setNeedsDisplay();
}

void PageControl::touchEnded(Point p) {
    setNeedsDisplay();
    auto keep = weak_from_this().lock(); // a handler may drop the control
    bool inside = bounds().contains(p);
    Control::touchEnded(p);
    if (!enabled() || !inside) {
        return;
    }
    int before = current_;
    // At the first or last page the clamp leaves the index unchanged, so no value-changed goes
    // out.
    setCurrentPage(p.x < bounds().midX() ? current_ - 1 : current_ + 1);
    if (current_ != before) {
        sendActions(ControlEvent::ValueChanged);
    }
}

void PageControl::draw(Painter& painter, Rect bounds) const {
    const int n = numberOfPages();
    if (n <= 0 || (n == 1 && hidesForSinglePage())) {
        return;
    }
    constexpr float kDot = 7, kSpacing = 16;
    // Three pages take 7 + 16 * 2 = 39 points; in a 100 wide view the first dot's centre is 30.5 +
    // 3.5 = 34.
    const float total = kDot + kSpacing * static_cast<float>(n - 1);
    float x = (bounds.width() - total) / 2 + kDot / 2;
    const float y = bounds.height() / 2;
    for (int i = 0; i < n; ++i, x += kSpacing) {
        const Color c = i == currentPage() ? currentPageIndicatorColor() : pageIndicatorColor();
        painter.fillCapsule({x, y}, {x, y}, kDot / 2, c);
    }
}

} // namespace zarvo::platform::ui
