#include "platform/ui/ProgressView.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

std::shared_ptr<ProgressView> ProgressView::make(Rect frame) {
    return std::shared_ptr<ProgressView>(new ProgressView(frame));
}

void ProgressView::setProgress(float p) {
    progress_ = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
}

} // namespace zarvo::platform::ui
