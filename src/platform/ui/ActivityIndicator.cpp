/*
 * Draws a spinner whose position is computed from the main run loop's clock, so no per-frame
 * counter is kept. startAnimating notes the start time, phase turns the elapsed time into a
 * fraction of a turn, and draw passes that to the painter. Visibility follows from animating_ and
 * hidesWhenStopped_ together.
 */
#include "platform/ui/ActivityIndicator.h"

#include "platform/ui/Painter.h"

#include "platform/foundation/RunLoop.h"

#include <cmath>

namespace zarvo::platform::ui {

std::shared_ptr<ActivityIndicator> ActivityIndicator::make(Style style, Point origin) {
    auto view = std::shared_ptr<ActivityIndicator>(new ActivityIndicator(style));
    Size s = sizeForStyle(style);
    view->setFrame(Rect(origin.x, origin.y, s.width, s.height));
    return view;
}

ActivityIndicator::ActivityIndicator(Style style)
    : View(Rect(0, 0, sizeForStyle(style).width, sizeForStyle(style).height)), style_(style) {
    setUserInteractionEnabled(false);
    // Matches the initial state: stopped, with hidesWhenStopped_ on.
    setHidden(true);
}

Size ActivityIndicator::sizeForStyle(Style s) {
    return s == Style::LargeWhite ? Size{37, 37} : Size{20, 20};
}

void ActivityIndicator::setStyle(Style s) {
    style_ = s;
    Size size = sizeForStyle(s);
    setBounds(Rect(0, 0, size.width, size.height));
    setNeedsDisplay();
}

void ActivityIndicator::startAnimating() {
    // A repeated start keeps the old start time, so a running wheel doesn't jump back to zero.
    if (!animating_) {
        start_ = foundation::RunLoop::main().now();
    }
    animating_ = true;
    if (hidesWhenStopped_) {
        setHidden(false);
    }
    setNeedsDisplay();
}

void ActivityIndicator::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) {
        setHidden(true);
    }
    setNeedsDisplay();
}

void ActivityIndicator::setHidesWhenStopped(bool h) {
    hidesWhenStopped_ = h;
    // While spinning, the new setting only waits for the next stop.
    if (!animating_) {
        setHidden(h);
    }
}

double ActivityIndicator::phase() const {
    if (!animating_) {
        return 0;
    }
    double t = foundation::RunLoop::main().now() - start_;
    // Keeps the fractional part: 2.25 seconds after the start gives 0.25.
    return t - std::floor(t);
}

void ActivityIndicator::draw(Painter& painter, Rect bounds) const {
    const Color color = style() == Style::Gray ? Color::white(0.5f) : Color::whiteColor();
    painter.drawSpinner(bounds, isAnimating() ? phase() : 0.0, color);
}

} // namespace zarvo::platform::ui
