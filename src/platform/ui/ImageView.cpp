#include "platform/ui/ImageView.h"

#include "platform/ui/Painter.h"

#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

namespace {
double now() {
    return foundation::RunLoop::main().now();
}
} // namespace

std::shared_ptr<ImageView> ImageView::make(Rect frame, ImagePtr image) {
    auto view = std::shared_ptr<ImageView>(new ImageView(frame));
    view->setImage(std::move(image));
    return view;
}

ImageView::ImageView() {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(Rect frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void ImageView::setAnimationImages(std::vector<ImagePtr> frames) {
    std::erase(frames, nullptr);
    frames_ = std::move(frames);
    setNeedsDisplay();
}

void ImageView::startAnimating() {
    setNeedsDisplay();
    if (frames_.empty()) {
        return;
    }
    // Starting again while running keeps the phase.
    if (isAnimating()) {
        return;
    }
    animating_ = true;
    start_ = now();
}

double ImageView::cycle() const {
    return duration_ > 0 ? duration_ : static_cast<double>(frames_.size()) / 30.0;
}

double ImageView::elapsed() const {
    return std::max(0.0, now() - start_);
}

bool ImageView::isAnimating() const {
    if (!animating_ || frames_.empty()) {
        return false;
    }
    // Same slack as the frame index, so the last cycle ends exactly on time.
    return repeatCount_ == 0 || elapsed() + 1e-9 < cycle() * repeatCount_;
}

ImagePtr ImageView::displayedImage() const {
    if (!isAnimating()) {
        return image_;
    }
    auto n = frames_.size();
    // The small slack keeps exact frame boundaries from rounding down.
    double position = std::floor(elapsed() / cycle() * static_cast<double>(n) + 1e-9);
    auto frame = static_cast<std::size_t>(position) % n;
    return frames_[frame];
}

Size ImageView::sizeThatFits(Size s) const {
    if (auto img = displayedImage()) {
        return img->size();
    }
    return s;
}

std::string ImageView::visibleImageName() const {
    auto img = displayedImage();
    return img ? img->name() : "";
}

Rect ImageView::drawnArea() const {
    const Rect bounds = View::drawnArea();
    // Only a picture at its own size from the top left can reach past the bounds.
    auto img = displayedImage();
    if (contentMode() != ContentMode::TopLeft || !img) {
        return bounds;
    }
    return Rect(0, 0, std::max(bounds.width(), img->size().width),
                std::max(bounds.height(), img->size().height));
}

void ImageView::draw(Painter& painter, Rect bounds) const {
    if (auto img = displayedImage()) {
        painter.drawImage(*img, bounds, contentMode());
    }
}

} // namespace zarvo::platform::ui
