#include "platform/ui/Window.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/ViewController.h"

#include <algorithm>

namespace zarvo::platform::ui {

namespace {

std::vector<Window*>& windows() {
    static std::vector<Window*> list;
    return list;
}

Window*& keyWindowSlot() {
    static Window* key = nullptr;
    return key;
}

// The run loop's layout pass: marked views first, then the appearance of
// controllers whose views were moved by hand.
void layoutPass() {
    LayoutQueue::shared().run();
    ViewController::syncAppearance();
}

} // namespace

Window::Window() {
    content_ = makeLayer(applicationFrame());
    modal_ = makeLayer(applicationFrame());
    cover_ = makeLayer(applicationFrame());
    sheets_ = makeLayer(bounds());
    alerts_ = makeLayer(bounds());
    windows().push_back(this);
    if (foundation::RunLoop::current()) {
        foundation::RunLoop::main().setLayoutHandler(layoutPass);
    }
}

Window::~Window() {
    auto& list = windows();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (keyWindowSlot() == this) {
        keyWindowSlot() = nullptr;
    }
    for (const auto& layer : layers()) {
        layer->windowOverride_ = nullptr;
    }
}

ViewPtr Window::makeLayer(Rect frame) {
    auto layer = View::make(frame);
    layer->windowOverride_ = this;
    return layer;
}

void Window::makeKeyAndVisible() {
    if (auto* old = keyWindowSlot(); old && old != this) {
        old->key_ = false;
    }
    key_ = true;
    keyWindowSlot() = this;
}

Window* Window::keyWindow() { return keyWindowSlot(); }

const std::vector<Window*>& Window::allWindows() { return windows(); }

void Window::addCover(const ViewPtr& view) {
    if (view) {
        cover_->addSubview(view);
        ViewController::syncAppearance();
    }
}

void Window::removeCover(const View* view) {
    if (view && view->superview() == cover_) {
        const_cast<View*>(view)->removeFromSuperview();
        ViewController::syncAppearance();
    }
}

void Window::presentModalView(const ViewPtr& view) {
    if (!view) {
        return;
    }
    view->setFrame(Rect(0, 0, kWidth, kHeight - kStatusBarHeight));
    modal_->addSubview(view);
}

void Window::dismissModalView(const View* view) {
    if (view && view->superview() == modal_) {
        const_cast<View*>(view)->removeFromSuperview();
    }
}

ViewPtr Window::hostOf(const View& shown) {
    if (auto host = shown.superview()) {
        return host;
    }
    return std::const_pointer_cast<View>(shown.shared_from_this());
}

std::shared_ptr<AlertView> Window::topAlert() const {
    return alertList_.empty() ? nullptr : alertList_.back();
}

void Window::showAlert(const std::shared_ptr<AlertView>& alert) {
    if (!alert || std::find(alertList_.begin(), alertList_.end(), alert) != alertList_.end()) {
        return;
    }
    if (auto below = topAlert()) {
        hostOf(*below)->setHidden(true);
    }
    alertList_.push_back(alert);
    auto host = hostOf(*alert);
    host->setHidden(false);
    alerts_->addSubview(host);
}

void Window::removeAlert(const AlertView* alert) {
    auto it = std::find_if(alertList_.begin(), alertList_.end(),
                           [alert](const auto& a) { return a.get() == alert; });
    if (it == alertList_.end()) {
        return;
    }
    auto keep = *it;
    alertList_.erase(it);
    auto host = hostOf(*keep);
    if (host.get() != keep.get()) {
        // The backdrop is made per showing; let the alert go free of it.
        keep->removeFromSuperview();
    }
    host->removeFromSuperview();
    if (auto below = topAlert()) {
        hostOf(*below)->setHidden(false);
    }
}

std::shared_ptr<ActionSheet> Window::topSheet() const {
    return sheetList_.empty() ? nullptr : sheetList_.back();
}

void Window::showSheet(const std::shared_ptr<ActionSheet>& sheet) {
    if (!sheet || std::find(sheetList_.begin(), sheetList_.end(), sheet) != sheetList_.end()) {
        return;
    }
    if (auto below = topSheet()) {
        hostOf(*below)->setHidden(true);
    }
    sheetList_.push_back(sheet);
    auto host = hostOf(*sheet);
    host->setHidden(false);
    sheets_->addSubview(host);
}

void Window::removeSheet(const ActionSheet* sheet) {
    auto it = std::find_if(sheetList_.begin(), sheetList_.end(),
                           [sheet](const auto& s) { return s.get() == sheet; });
    if (it == sheetList_.end()) {
        return;
    }
    auto keep = *it;
    sheetList_.erase(it);
    auto host = hostOf(*keep);
    if (host.get() != keep.get()) {
        keep->removeFromSuperview();
    }
    host->removeFromSuperview();
    if (auto below = topSheet()) {
        hostOf(*below)->setHidden(false);
    }
}

ViewPtr Window::hitInLayer(const ViewPtr& layer, Point p) {
    Rect f = layer->frame();
    auto hit = layer->hitTest(Point{p.x - f.x(), p.y - f.y()});
    // The bare layer root takes nothing: the touch falls through.
    return hit == layer ? nullptr : hit;
}

ViewPtr Window::hitTest(Point p) const {
    if (!alertList_.empty()) {
        return hitInLayer(alerts_, p);
    }
    if (!sheetList_.empty()) {
        return hitInLayer(sheets_, p);
    }
    for (const auto* layer : {&cover_, &modal_, &content_}) {
        if (auto hit = hitInLayer(*layer, p)) {
            return hit;
        }
    }
    return nullptr;
}

void Window::motionBegan(const std::string&) {}
void Window::motionEnded(const std::string&) {}
void Window::motionCancelled(const std::string&) {}

} // namespace zarvo::platform::ui
