/*
 * Covers a view with a shrinking picture and a spinner while something loads, and blocks the
 * view's touches until it is taken down. show records the view and the picture by weak reference,
 * so stop can undo its work even if either has gone by then. The spinner and the fallback picture
 * are kept and used again by later calls.
 */
#include "common/ZoomLoadingOverlay.h"

#include "common/AppContext.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"

namespace zarvo::common {

namespace ui = platform::ui;

std::shared_ptr<ZoomLoadingOverlay> ZoomLoadingOverlay::make() {
    return std::shared_ptr<ZoomLoadingOverlay>(new ZoomLoadingOverlay());
}

void ZoomLoadingOverlay::show(const ui::ViewPtr& view) {
    if (!view) {
        return;
    }
    // Moving to another view gives the earlier one its touches back, since stop reaches just the
    // last view recorded.
    if (auto previous = view_.lock(); previous && previous != view) {
        previous->setUserInteractionEnabled(true);
    }
    view_ = view;
    view->setUserInteractionEnabled(false);

    ui::ImageViewPtr image;
    if (AppContext* app = AppContext::current()) {
        image = app->transitionImage();
    }
    if (!image) {
        if (!ownImage_) {
            ownImage_ =
                ui::ImageView::make(ui::Rect(0, 0, 320, 460), ui::Image::named("transicion.png"));
            ownImage_->setName("imgTransicion");
        }
        image = ownImage_;
    }
    image_ = image;
    if (!spinner_) {
        spinner_ = ui::ActivityIndicator::make(ui::ActivityIndicator::Style::LargeWhite);
        spinner_->setName("spinner");
    }
    spinner_->setCenter(ui::Point{160, 200});
    spinner_->startAnimating();

    // The enlarged scale has to be set before the animation starts, as that is its starting point.
    image->setTransform(ui::AffineTransform::scale(3.0f, 3.0f));
    view->addSubview(image);
    view->addSubview(spinner_);
    ui::Animation::animate(1.0, [image] { image->setTransform(ui::AffineTransform::identity()); });
}

void ZoomLoadingOverlay::stop() {
    if (auto view = view_.lock()) {
        view->setUserInteractionEnabled(true);
    }
    view_.reset();
    if (auto image = image_.lock()) {
        image->removeFromSuperview();
    }
    if (spinner_) {
        spinner_->stopAnimating();
        spinner_->removeFromSuperview();
    }
}

bool ZoomLoadingOverlay::isShown() const {
    return spinner_ && spinner_->superview() != nullptr;
}

} // namespace zarvo::common
