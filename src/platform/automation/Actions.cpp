#include "platform/automation/Actions.h"

#include "platform/automation/ViewQuery.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/FirstResponder.h"
#include "platform/ui/Window.h"

#if __has_include("platform/ui/ScrollView.h")
#include "platform/ui/ScrollView.h"
#define ZARVO_HAS_SCROLL_VIEW 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace zarvo::platform::automation {

namespace {

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string formatNumber(float v) {
    char buf[32];
    if (std::fabs(v - std::round(v)) < 0.001f) {
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::lround(v)));
    } else {
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    }
    return buf;
}

std::string formatPoint(ui::Point p) {
    return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")";
}

// Every view of the window, shown or not, front-most first; for telling a
// view in front of the target from one behind it.
void collectAll(const ui::ViewPtr& view, std::vector<const ui::View*>& out) {
    const auto& subs = view->subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        collectAll(*it, out);
    }
    out.push_back(view.get());
}

std::unordered_map<const ui::View*, std::size_t> depthOrder(const ui::Window& window) {
    std::vector<const ui::View*> all;
    auto layers = window.layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        collectAll(*it, all);
    }
    std::unordered_map<const ui::View*, std::size_t> order;
    for (std::size_t i = 0; i < all.size(); ++i) {
        order.emplace(all[i], i);
    }
    return order;
}

// The first ancestor (not the view itself) that blocks touches to its subtree.
ui::ViewPtr lockedAncestor(const ui::View& view) {
    for (auto up = view.superview(); up; up = up->superview()) {
        if (!up->userInteractionEnabled()) {
            return up;
        }
    }
    return nullptr;
}

ui::Point windowCentre(const ui::View& view) {
    ui::Rect b = view.bounds();
    return view.convertPoint(ui::Point{b.midX(), b.midY()}, nullptr);
}

// A point of the window in the view's coordinates. The alert layer spans the
// window from its origin, so its coordinates are the window's.
ui::Point toView(const ui::Window& window, const ui::View& view, ui::Point p) {
    return window.alertLayer()->convertPoint(p, &view);
}

ActionResult notFound(const ui::Window& window, std::string_view target) {
    return ActionResult::failure(notFoundReason(window, target));
}

// Where a touch at the view's centre would go, or why it would not get there.
// `seen`: nothing that takes touches lies over the view there and, when the
// view takes touches itself, the touch reaches it.
struct Reach {
    ui::ViewPtr receiver;
    ui::Point point;
    std::string error;
    bool seen = false;
};

Reach reach(const ui::Window& window, const ui::ViewPtr& view) {
    Reach r;
    r.point = windowCentre(*view);
    if (!isVisible(*view)) {
        r.error = describe(*view) + " is not visible: " + invisibleReason(*view);
        return r;
    }
    // A label or an image lets touches through by design: for it only what
    // lies in front counts, not whether its screen takes touches.
    const bool passesTouches = !view->userInteractionEnabled();
    ui::ViewPtr hit = window.hitTest(r.point);
    bool onTarget = hit && (hit == view || hit->isDescendantOf(view.get()));
    if (!onTarget) {
        if (auto alert = window.topAlert();
            alert && !view->isDescendantOf(window.alertLayer().get())) {
            r.error = describe(*view) + " is covered by the alert " + inQuotes(alert->title());
            return r;
        }
        if (auto sheet = window.topSheet();
            sheet && !view->isDescendantOf(window.sheetLayer().get())) {
            r.error =
                describe(*view) + " is covered by the action sheet " + inQuotes(sheet->title());
            return r;
        }
        if (auto locked = lockedAncestor(*view); locked && !passesTouches) {
            r.error = describe(*view) + " does not take touches: interaction is off on " +
                      describe(*locked);
            return r;
        }
        if (hit) {
            auto order = depthOrder(window);
            bool inFront = order[hit.get()] < order[view.get()];
            if (inFront) {
                r.error = describe(*view) + " is covered by " + describe(*hit);
                return r;
            }
            if (!passesTouches) {
                // Takes touches, yet the point misses it: it lies outside an ancestor.
                r.error = describe(*view) + " cannot be reached at " + formatPoint(r.point) +
                          ": the touch goes to " + describe(*hit);
                return r;
            }
            // The touch reaches what lies behind the view, as a person's would.
        } else if (passesTouches) {
            r.error = "the touch at " + formatPoint(r.point) + " on " + describe(*view) +
                      " reaches nothing that takes touches";
        } else {
            r.error = describe(*view) + " does not take touches at " + formatPoint(r.point);
            return r;
        }
    }
    r.receiver = hit;
    r.seen = true;
    return r;
}

// A reached control that is off takes the touch and does nothing.
std::string disabledReason(const ui::ViewPtr& view, const ui::ViewPtr& receiver) {
    for (const auto& v : {receiver, view}) {
        if (auto* control = dynamic_cast<ui::Control*>(v.get()); control && !control->enabled()) {
            return describe(*v) + " is disabled";
        }
    }
    return "";
}

std::string titleList(const std::vector<std::string>& titles) {
    std::string known;
    for (const auto& t : titles) {
        known += (known.empty() ? "" : ", ") + inQuotes(t);
    }
    return known;
}

ActionResult tapButton(ui::Window& window, const std::shared_ptr<ui::ButtonPanel>& box,
                       std::string_view kind, const std::vector<std::string>& titles, int index) {
    if (index < 0 || index >= static_cast<int>(titles.size())) {
        return ActionResult::failure(std::string(kind) + " has no button " + std::to_string(index) +
                                     " (buttons: " + titleList(titles) + ")");
    }
    if (auto button = box->buttonAt(index)) {
        return tapView(window, button);
    }
    // Not built as views (never drawn): answer as its button would.
    if (!isVisible(*box)) {
        return ActionResult::failure(std::string(kind) + " is not visible");
    }
    box->clickButton(index);
    return ActionResult::success();
}

ActionResult tapButton(ui::Window& window, const std::shared_ptr<ui::ButtonPanel>& box,
                       std::string_view kind, const std::vector<std::string>& titles,
                       std::string_view title) {
    auto it = std::find(titles.begin(), titles.end(), title);
    if (it == titles.end()) {
        return ActionResult::failure(std::string(kind) + " has no button " + inQuotes(title) +
                                     " (buttons: " + titleList(titles) + ")");
    }
    return tapButton(window, box, kind, titles, static_cast<int>(it - titles.begin()));
}

// A button of the top alert (or sheet), by index or by title.
template <typename Which> ActionResult tapOnTopAlert(ui::Window& window, Which which) {
    auto alert = window.topAlert();
    if (!alert) {
        return ActionResult::failure("no alert is shown");
    }
    return tapButton(window, alert, "the alert " + inQuotes(alert->title()), alert->buttonTitles(),
                     which);
}

template <typename Which> ActionResult tapOnTopSheet(ui::Window& window, Which which) {
    auto sheet = window.topSheet();
    if (!sheet) {
        return ActionResult::failure("no action sheet is shown");
    }
    return tapButton(window, sheet, "the action sheet " + inQuotes(sheet->title()),
                     sheet->buttonTitles(), which);
}

void dumpTree(const ui::View& view, int depth, std::string& out) {
    if (view.hidden() || view.alpha() < 0.01f) {
        return;
    }
    ui::Rect f = view.frame();
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += view.className();
    out += " " + (view.name().empty() ? std::string("-") : view.name());
    out += " (" + formatNumber(f.x()) + ", " + formatNumber(f.y()) + ", " +
           formatNumber(f.width()) + ", " + formatNumber(f.height()) + ")";
    if (auto text = view.visibleText(); !text.empty()) {
        std::string flat;
        for (char c : text) {
            flat += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        out += " text=" + inQuotes(flat);
    }
    if (auto image = view.visibleImageName(); !image.empty()) {
        out += " image=" + inQuotes(image);
    }
    out += view.alpha() < 1.0f ? " alpha=" + formatNumber(view.alpha()) : std::string();
    // Scrolled or clipped away, or outside the window: listed, but not seen.
    out += isVisible(view) ? " visible\n" : " out of sight\n";
    for (const auto& sub : view.subviews()) {
        dumpTree(*sub, depth + 1, out);
    }
}

} // namespace

ActionResult tapView(ui::Window& window, const ui::ViewPtr& view) {
    if (!view) {
        return ActionResult::failure("no view to tap");
    }
    Reach r = reach(window, view);
    if (!r.receiver) {
        return ActionResult::failure(r.error);
    }
    if (auto off = disabledReason(view, r.receiver); !off.empty()) {
        return ActionResult::failure(off);
    }
    // Keep the receiver alive through its own handlers.
    ui::ViewPtr receiver = r.receiver;
    ui::Point local = toView(window, *receiver, r.point);
    receiver->touchBegan(local);
    receiver->touchEnded(local);
    return ActionResult::success();
}

ui::ViewPtr findSeen(const ui::Window& window, std::string_view target) {
    for (const auto& view : findAllViews(window, target)) {
        if (reach(window, view).seen) {
            return view;
        }
    }
    return nullptr;
}

std::string notSeenReason(const ui::Window& window, std::string_view target) {
    if (auto view = findView(window, target)) {
        return reach(window, view).error;
    }
    return notFoundReason(window, target);
}

ActionResult tap(ui::Window& window, std::string_view target) {
    // Among views of the same name, the one a person sees; else why the front-most is not.
    auto view = findSeen(window, target);
    if (!view) {
        view = findView(window, target);
    }
    if (!view) {
        return notFound(window, target);
    }
    return tapView(window, view);
}

namespace {

// Finds the target and, when it has not got the focus, taps it to take it.
ActionResult focus(ui::Window& window, std::string_view target) {
    auto view = findView(window, target);
    if (!view) {
        return notFound(window, target);
    }
    if (!ui::FirstResponder::isCurrent(view.get())) {
        if (auto tapped = tapView(window, view); !tapped) {
            return tapped;
        }
    }
    if (!ui::FirstResponder::isCurrent(view.get())) {
        return ActionResult::failure(describe(*view) + " did not take the focus");
    }
    return ActionResult::success();
}

} // namespace

ActionResult type(ui::Window& window, std::string_view target, std::string_view text) {
    if (auto focused = focus(window, target); !focused) {
        return focused;
    }
    ui::FirstResponder::insertText(text);
    return ActionResult::success();
}

ActionResult pressReturn() {
    if (!ui::FirstResponder::pressReturn()) {
        return ActionResult::failure("nothing has the focus");
    }
    return ActionResult::success();
}

ActionResult pressReturn(ui::Window& window, std::string_view target) {
    if (auto focused = focus(window, target); !focused) {
        return focused;
    }
    return pressReturn();
}

ActionResult expectText(const ui::Window& window, std::string_view target, std::string_view text) {
    auto view = findSeen(window, target);
    if (!view) {
        return ActionResult::failure(notSeenReason(window, target));
    }
    if (auto shown = view->visibleText(); shown != text) {
        return ActionResult::failure(describe(*view) + " shows " + inQuotes(shown) + ", not " +
                                     inQuotes(text));
    }
    return ActionResult::success();
}

ActionResult scroll(ui::Window& window, std::string_view target, float dx, float dy) {
    auto view = findView(window, target);
    if (!view) {
        return notFound(window, target);
    }
#ifdef ZARVO_HAS_SCROLL_VIEW
    // The target's nearest scroll view that scrolls; one with scrolling off
    // passes the drag to the one around it, as a person's drag would go.
    std::shared_ptr<ui::ScrollView> off;
    std::shared_ptr<ui::ScrollView> sv = ui::ScrollView::enclosing(view.get());
    while (sv && !sv->scrollEnabled()) {
        off = off ? off : sv;
        sv = sv->superview() ? ui::ScrollView::enclosing(sv->superview().get()) : nullptr;
    }
    if (!sv) {
        return ActionResult::failure(
            off ? describe(*view) + " does not scroll: scrolling is off on " + describe(*off)
                : describe(*view) + " is not scrollable");
    }
    Reach r = reach(window, sv);
    if (!r.receiver) {
        return ActionResult::failure(r.error);
    }
    if (r.receiver != sv && !r.receiver->isDescendantOf(sv.get())) {
        return ActionResult::failure(describe(*sv) + " cannot be dragged: the touch goes to " +
                                     describe(*r.receiver));
    }
    // The finger moves against the scroll; the scroll view runs the drag.
    sv->userScroll(dx, dy);
    return ActionResult::success();
#else
    (void)dx;
    (void)dy;
    return ActionResult::failure(describe(*view) + " is not scrollable");
#endif
}

ActionResult shake(ui::Window& window) {
    window.motionBegan("shake");
    window.motionEnded("shake");
    return ActionResult::success();
}

ActionResult alertTap(ui::Window& window, std::string_view title) {
    return tapOnTopAlert(window, title);
}

ActionResult sheetTap(ui::Window& window, std::string_view title) {
    return tapOnTopSheet(window, title);
}

ActionResult alertTap(ui::Window& window, int index) {
    return tapOnTopAlert(window, index);
}

ActionResult sheetTap(ui::Window& window, int index) {
    return tapOnTopSheet(window, index);
}

std::string dump(const ui::Window& window) {
    static constexpr const char* kLayerNames[] = {"content", "modal", "cover", "sheets", "alerts"};
    std::string out;
    auto layers = window.layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& subs = layers[i]->subviews();
        bool any =
            std::any_of(subs.begin(), subs.end(), [](const auto& v) { return isVisible(*v); });
        if (!any) {
            continue;
        }
        out += std::string("[") + (i < std::size(kLayerNames) ? kLayerNames[i] : "layer") + "]\n";
        for (const auto& sub : subs) {
            dumpTree(*sub, 1, out);
        }
    }
    return out;
}

} // namespace zarvo::platform::automation
