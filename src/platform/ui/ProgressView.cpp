/*
 * Draws a bar as a full-width track with the progress colour painted over its left part.
 */
#include "platform/ui/ProgressView.h"

#include "platform/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

std::shared_ptr<ProgressView> ProgressView::make(Rect frame) {
    return std::shared_ptr<ProgressView>(new ProgressView(frame));
}

void ProgressView::setProgress(float p) {
    // NaN needs its own test: it compares false with both limits, so clamp would let it through.
    progress_ = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    setNeedsDisplay();
}

void ProgressView::draw(Painter& painter, Rect bounds) const {
    painter.fillRect(bounds, trackTintColor());
    const float fraction = std::clamp(progress(), 0.0f, 1.0f);
    painter.fillRect({0, 0, bounds.width() * fraction, bounds.height()}, progressTintColor());
}

} // namespace zarvo::platform::ui
