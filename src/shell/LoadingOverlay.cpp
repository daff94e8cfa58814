/*
 * Lays a picture, a spinner and a label over the current view and takes them off again. The three
 * are made on first use and kept, so later calls just attach and detach them. stop() gives touches
 * back to the view that is current at that moment, so the current view should stay the same from
 * show() to stop().
 */
#include "shell/LoadingOverlay.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"

namespace zarvo::shell {

namespace ui = platform::ui;

const ui::ImageViewPtr& LoadingOverlay::transitionImage() {
    if (!imgTransicion) {
        imgTransicion =
            ui::ImageView::make(ui::Rect(0, 0, 320, 460), ui::Image::named("transicion.png"));
        imgTransicion->setName("imgTransicion");
    }
    return imgTransicion;
}

const ui::ActivityIndicatorPtr& LoadingOverlay::spinner() {
    if (!spinner_) {
        spinner_ = ui::ActivityIndicator::make(ui::ActivityIndicator::Style::LargeWhite);
        spinner_->setName("spinner");
    }
    // Set on every call, so a spinner moved by a borrower returns to its place.
    spinner_->setCenter(ui::Point{160, 200});
    return spinner_;
}

void LoadingOverlay::stopSpinner() {
    if (spinner_) {
        spinner_->stopAnimating();
    }
}

void LoadingOverlay::show() {
    if (!currentView_) {
        return;
    }
    currentView_->setUserInteractionEnabled(false);
    // Called for its side effect: imgTransicion is used directly below and must exist by then.
    transitionImage();
    if (!lblTransaccion) {
        lblTransaccion = ui::Label::make(ui::Rect(40, 42, 242, 70));
        lblTransaccion->setName("lblTransaccion");
        lblTransaccion->setBackgroundColor(ui::Color::clear());
        lblTransaccion->setTextColor(ui::Color::whiteColor());
        lblTransaccion->setTextAlignment(ui::TextAlignment::Center);
        lblTransaccion->setLineBreakMode(ui::LineBreak::WordWrap);
        lblTransaccion->setNumberOfLines(0);
    }
    spinner();
    // Read before addSubview(), which gives the picture a superview. A repeated show() thereby
    // keeps the message already on the label.
    const bool alreadyUp = imgTransicion->superview() != nullptr;
    spinner_->startAnimating();
    imgTransicion->setTransform(ui::AffineTransform::scale(3.0f, 3.0f));
    currentView_->addSubview(imgTransicion);
    currentView_->addSubview(spinner_);
    currentView_->addSubview(lblTransaccion);
    if (!alreadyUp) {
        lblTransaccion->setText("");
    }
    // The 320 x 460 picture starts at 960 x 1380 and shrinks to its own size in one second.
    ui::Animation::animate(
        1.0, [this] { imgTransicion->setTransform(ui::AffineTransform::identity()); });
}

// Every part is checked first, so a call without a show() before it, or a second one, does no
// harm.
void LoadingOverlay::stop() {
    if (currentView_) {
        currentView_->setUserInteractionEnabled(true);
    }
    if (imgTransicion) {
        imgTransicion->removeFromSuperview();
    }
    if (lblTransaccion) {
        lblTransaccion->removeFromSuperview();
    }
    if (spinner_) {
        spinner_->stopAnimating();
        spinner_->removeFromSuperview();
    }
}

} // namespace zarvo::shell
