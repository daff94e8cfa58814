/*
 * Holds the window's five layer roots and decides what shows in them, which view a touch reaches
 * and which areas need redrawing. Alerts and sheets share one stacking scheme, where the newest
 * hides the one beneath until it goes. Damage gathers as views mark areas and leaves in batches
 * when a renderer takes it. The list of live windows and the key window are process-wide state
 * that the constructor, destructor and makeKeyAndVisible keep up to date.
 */
#include "platform/ui/Window.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zarvo::platform::ui {

namespace {

// Raw, unowned pointers: the constructor adds a window and the destructor takes it out.
// allWindows() hands out this very list, so making or destroying a window while walking it
// invalidates the iterators.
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

// What holds a shown alert or sheet in its layer: its backdrop, else itself.
ViewPtr hostOf(const View& shown) {
    if (auto host = shown.superview()) {
        return host;
    }
    return std::const_pointer_cast<View>(shown.shared_from_this());
}

// Alerts and sheets stack alike: only the newest shows, and the one below
// shows again when it goes.
template <class Panel>
void stackOn(std::vector<std::shared_ptr<Panel>>& list, View& layer,
             const std::shared_ptr<Panel>& panel) {
    // A panel already in the list is ignored, since a second entry would outlive the single one
    // that unstack erases.
    if (!panel || std::find(list.begin(), list.end(), panel) != list.end()) {
        return;
    }
    if (!list.empty()) {
        hostOf(*list.back())->setHidden(true);
    }
    list.push_back(panel);
    auto host = hostOf(*panel);
    host->setHidden(false);
    layer.addSubview(host);
}

template <class Panel> void unstack(std::vector<std::shared_ptr<Panel>>& list, const Panel* panel) {
    auto it =
        std::find_if(list.begin(), list.end(), [panel](const auto& p) { return p.get() == panel; });
    if (it == list.end()) {
        return;
    }
    // The list may hold the last reference, so this copy keeps the panel alive through the steps
    // after the erase.
    auto keep = *it;
    list.erase(it);
    auto host = hostOf(*keep);
    if (host.get() != keep.get()) {
        // The backdrop is made per showing; let the panel go free of it.
        keep->removeFromSuperview();
    }
    host->removeFromSuperview();
    // When an older panel was removed, the newest is still at the back and already visible, so
    // this changes nothing.
    if (!list.empty()) {
        hostOf(*list.back())->setHidden(false);
    }
}

} // namespace

Window::Window() {
    static std::uint64_t made = 0;
    id_ = ++made;
    content_ = makeLayer(applicationFrame());
    modal_ = makeLayer(applicationFrame());
    cover_ = makeLayer(applicationFrame());
    sheets_ = makeLayer(bounds());
    alerts_ = makeLayer(bounds());
    windows().push_back(this);
    // Every window installs the same function, so repeating the call with each new window is
    // harmless.
    foundation::RunLoop::setDefaultLayoutHandler(layoutPass);
}

Window::~Window() {
    auto& list = windows();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (keyWindowSlot() == this) {
        keyWindowSlot() = nullptr;
    }
    // Layers are shared and may outlive the window, so their raw pointers back to it are cleared
    // here.
    for (const auto& layer : layers()) {
        layer->windowOverride_ = nullptr;
    }
}

namespace {

// The part of the area on the screen; empty when none is.
std::optional<Rect> onScreen(const Rect& area) {
    // Clips to the window: an area at x 300, 50 wide, runs from 300 to 320 and keeps a width of
    // 20.
    const float x0 = std::max(area.x(), 0.0f), y0 = std::max(area.y(), 0.0f);
    const float x1 = std::min(area.maxX(), Window::kWidth);
    const float y1 = std::min(area.maxY(), Window::kHeight);
    // Written as a negated comparison so that NaN edges count as empty too, as do areas of zero
    // size.
    if (!(x1 > x0) || !(y1 > y0)) {
        return std::nullopt;
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool inside(const Rect& inner, const Rect& outer) {
    return outer.x() <= inner.x() && outer.y() <= inner.y() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

} // namespace

// True means there is nothing to add, so it also holds before tracking starts and for areas off
// the screen. Each known area is tested alone; two that cover the area only together do not count.
bool Window::isDamaged(Rect area) const {
    const auto on = onScreen(area);
    return !tracking_ || !on || std::any_of(damage_.begin(), damage_.end(),
                              [&](const Rect& known) { return inside(*on, known); });
}

void Window::addDamage(Rect area) {
    if (isDamaged(area)) {
        return;
    }
    // The optional has a value here, because isDamaged returns true for an area off the screen.
    const Rect on = *onScreen(area);
    // Many small marks between two frames (a table's cells filled) become one
    // area around them all; the renderer merges the rest.
    constexpr std::size_t kMaxAreas = 32;
    // With 32 areas held, the next new one folds them all into a single bounding box. For example,
    // 10 x 10 at 0,0 and 20 x 20 at 300,400 become 320 x 420 at 0,0.
    if (damage_.size() >= kMaxAreas) {
        Rect all = on;
        for (const Rect& known : damage_) {
            const float ax = std::min(all.x(), known.x()), ay = std::min(all.y(), known.y());
            all = Rect(ax, ay, std::max(all.maxX(), known.maxX()) - ax,
                       std::max(all.maxY(), known.maxY()) - ay);
        }
        damage_.assign(1, all);
        return;
    }
    damage_.push_back(on);
}

std::vector<Rect> Window::takeDamage() const {
    // Moves on even when the batch is empty.
    ++damageSerial_;
    return std::exchange(damage_, {});
}

ViewPtr Window::makeLayer(Rect frame) {
    auto layer = View::make(frame);
    layer->windowOverride_ = this;
    return layer;
}

void Window::makeKeyAndVisible() {
    // Clearing the old window's flag keeps at most one window key.
    if (auto* old = keyWindowSlot(); old && old != this) {
        old->key_ = false;
    }
    key_ = true;
    keyWindowSlot() = this;
}

Window* Window::keyWindow() {
    return keyWindowSlot();
}

const std::vector<Window*>& Window::allWindows() {
    return windows();
}

void Window::addCover(const ViewPtr& view) {
    if (view) {
        cover_->addSubview(view);
        // Brings controllers' appearance up to date at once instead of at the next layout pass.
        ViewController::syncAppearance();
    }
}

void Window::removeCover(const View* view) {
    // Only a direct child of the cover layer is removed; null or a view placed elsewhere is left
    // alone.
    if (view && view->superview() == cover_) {
        const_cast<View*>(view)->removeFromSuperview();
        ViewController::syncAppearance();
    }
}

void Window::presentModalView(const ViewPtr& view) {
    if (!view) {
        return;
    }
    // The caller's frame is replaced. The origin is relative to the modal layer, which already
    // starts below the strip, leaving 460 points of height.
    view->setFrame(Rect(0, 0, kWidth, kHeight - kStatusBarHeight));
    modal_->addSubview(view);
}

void Window::dismissModalView(const View* view) {
    if (view && view->superview() == modal_) {
        const_cast<View*>(view)->removeFromSuperview();
    }
}

std::shared_ptr<AlertView> Window::topAlert() const {
    return alertList_.empty() ? nullptr : alertList_.back();
}

void Window::showAlert(const std::shared_ptr<AlertView>& alert) {
    stackOn(alertList_, *alerts_, alert);
}

void Window::removeAlert(const AlertView* alert) {
    unstack(alertList_, alert);
}

std::shared_ptr<ActionSheet> Window::topSheet() const {
    return sheetList_.empty() ? nullptr : sheetList_.back();
}

void Window::showSheet(const std::shared_ptr<ActionSheet>& sheet) {
    stackOn(sheetList_, *sheets_, sheet);
}

void Window::removeSheet(const ActionSheet* sheet) {
    unstack(sheetList_, sheet);
}

ViewPtr Window::hitInLayer(const ViewPtr& layer, Point p) {
    // Turns window coordinates into the layer's own: y 50 becomes 30 in a layer that starts at 20.
    Rect f = layer->frame();
    auto hit = layer->hitTest(Point{p.x - f.x(), p.y - f.y()});
    // The bare layer root takes nothing: the touch falls through.
    return hit == layer ? nullptr : hit;
}

ViewPtr Window::hitTest(Point p) const {
    if (!alertList_.empty()) {
        return hitInLayer(alerts_, p);
    }
    // Returns even when the sheet layer has no hit, so a touch beside a sheet never reaches the
    // layers below.
    if (!sheetList_.empty()) {
        return hitInLayer(sheets_, p);
    }
    // Front to back, the first hit wins; pointers avoid copying the shared pointers into the list.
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
