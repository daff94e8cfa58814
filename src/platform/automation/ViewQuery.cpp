/*
 * Finds views in a window by name or shown text, and explains why a view cannot be seen. Searches
 * take the layers front to back and walk each tree from its last subview, narrowing a clip
 * rectangle on the way down; the layer roots themselves are never results. isVisible applies the
 * same rule from the other end, climbing from one view to its root. The two must agree, or a view
 * could be found and yet be reported as invisible.
 */
#include "platform/automation/ViewQuery.h"

#include "platform/ui/Window.h"

#include <algorithm>

namespace zarvo::platform::automation {

namespace {

// Looks at the view's own state only; callers account for the ancestors. invisibleReason repeats
// the 0.01 limit, so the two have to change together.
bool shown(const ui::View& v) {
    return !v.hidden() && v.alpha() >= 0.01f;
}

// Rectangles that do not meet give a zero size, not a negative one: x ranges 0 to 10 and 20 to 30
// give x 20, width 0. Further intersections then stay empty.
ui::Rect intersection(const ui::Rect& a, const ui::Rect& b) {
    const float x = std::max(a.x(), b.x());
    const float y = std::max(a.y(), b.y());
    const float maxX = std::min(a.maxX(), b.maxX());
    const float maxY = std::min(a.maxY(), b.maxY());
    return ui::Rect(x, y, std::max(0.0f, maxX - x), std::max(0.0f, maxY - y));
}

bool hasArea(const ui::Rect& r) {
    return r.width() > 0 && r.height() > 0;
}

// Window coordinates let views with different parents be compared.
ui::Rect inWindow(const ui::View& v) {
    return v.convertRect(v.bounds(), nullptr);
}

// Front-most first: the last subview's tree before the earlier ones, and
// every subview before the view it sits on. `clip` is what the ancestors
// that clip (scroll views) and the window leave seen, in window coordinates;
// a view that does not clip may have subviews outside itself.
void collectVisible(const ui::ViewPtr& view, const ui::Rect& clip, std::vector<ui::ViewPtr>& out) {
    // Returning here drops the whole subtree, which is how a hidden ancestor hides its
    // descendants.
    if (!shown(*view)) {
        return;
    }
    const ui::Rect own = inWindow(*view);
    const ui::Rect inner = view->clipsToBounds() ? intersection(clip, own) : clip;
    const auto& subs = view->subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        collectVisible(*it, inner, out);
    }
    // Tested against the ancestors' clip after the subviews are done, so a view with no area of
    // its own can still contribute subviews that stick out of it.
    if (hasArea(intersection(clip, own))) {
        out.push_back(view);
    }
}

void collectVisible(const ui::ViewPtr& layer, std::vector<ui::ViewPtr>& out) {
    collectVisible(layer, ui::Window::bounds(), out);
}

// The first ancestor that clips the view away entirely, or null.
ui::ViewPtr clippingAncestor(const ui::View& view) {
    const ui::Rect own = inWindow(view);
    for (auto up = view.superview(); up; up = up->superview()) {
        if (up->clipsToBounds() && !hasArea(intersection(own, inWindow(*up)))) {
            return up;
        }
    }
    return nullptr;
}

// The part of the view inside every clipping ancestor and the window.
ui::Rect seenPart(const ui::View& view) {
    ui::Rect r = intersection(inWindow(view), ui::Window::bounds());
    // Climbing and narrowing gives the same area as the clip collectVisible carries down.
    for (auto up = view.superview(); up; up = up->superview()) {
        if (up->clipsToBounds()) {
            r = intersection(r, inWindow(*up));
        }
    }
    return r;
}

// The layer roots front to back. The window hides every alert but the top
// one, so the visibility rule alone keeps the older ones out.
std::vector<ui::ViewPtr> searchOrder(const ui::Window& window) {
    auto layers = window.layers();
    std::reverse(layers.begin(), layers.end());
    return layers;
}

// Same order as collectVisible but without its tests, so an explanation concerns the front-most
// match.
void collectAll(const ui::ViewPtr& view, std::vector<ui::ViewPtr>& out) {
    const auto& subs = view->subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        collectAll(*it, out);
    }
    out.push_back(view);
}

// Empty targets match nothing: a quoted one fails on the empty text, an unquoted one on the check
// below, which keeps it from matching unnamed views.
bool matches(const ui::View& v, std::string_view target) {
    std::string text;
    if (isTextTarget(target, &text)) {
        std::string shownText = v.visibleText();
        return !shownText.empty() && shownText == text;
    }
    return !target.empty() && v.name() == target;
}

template <typename Match> ui::ViewPtr findFirst(const ui::Window& window, Match match) {
    for (const auto& layer : searchOrder(window)) {
        std::vector<ui::ViewPtr> views;
        collectVisible(layer, views);
        for (const auto& v : views) {
            if (v != layer && match(*v)) {
                return v;
            }
        }
    }
    return nullptr;
}

} // namespace

ui::ViewPtr findAnyView(const ui::Window& window, std::string_view target) {
    for (const auto& layer : searchOrder(window)) {
        std::vector<ui::ViewPtr> views;
        collectAll(layer, views);
        for (const auto& v : views) {
            if (v != layer && matches(*v, target)) {
                return v;
            }
        }
    }
    return nullptr;
}

// Meant for use after findView has failed; for a visible view the reason would be empty.
std::string notFoundReason(const ui::Window& window, std::string_view target) {
    if (auto there = findAnyView(window, target)) {
        return describe(*there) + " is not visible: " + invisibleReason(*there);
    }
    return std::string(target) + " not found";
}

std::string invisibleReason(const ui::View& view) {
    if (view.hidden()) {
        return "hidden";
    }
    if (view.alpha() < 0.01f) {
        return "alpha 0";
    }
    // Walks upwards, so the nearest ancestor that is not shown is the one named.
    for (auto up = view.superview(); up; up = up->superview()) {
        if (!shown(*up)) {
            return std::string("inside ") + (up->hidden() ? "hidden " : "transparent ") +
                   describe(*up);
        }
    }
    if (!view.window()) {
        return "not in a window";
    }
    if (isVisible(view)) {
        return "";
    }
    if (auto clip = clippingAncestor(view)) {
        return "outside " + describe(*clip);
    }
    if (!hasArea(inWindow(view))) {
        return "no size";
    }
    // Reached with "clipped away" when, for instance, each ancestor leaves a part but not the same
    // one: a view at x 0 to 100 under clips of 0 to 40 and 60 to 100 overlaps both, yet nothing
    // remains.
    return hasArea(intersection(inWindow(view), ui::Window::bounds())) ? "clipped away"
                                                                       : "outside the window";
}

bool isVisible(const ui::View& view) {
    const ui::View* root = &view;
    if (!shown(view)) {
        return false;
    }
    for (auto up = view.superview(); up; up = up->superview()) {
        if (!shown(*up)) {
            return false;
        }
        // Ends as the topmost ancestor, or the view itself if it has none; it is only compared by
        // address below, to require that the tree hangs from one of the window's layers.
        root = up.get();
    }
    const ui::Window* window = view.window();
    if (!window) {
        return false;
    }
    auto layers = window->layers();
    return std::any_of(layers.begin(), layers.end(),
                       [root](const auto& l) { return l.get() == root; }) &&
           hasArea(seenPart(view));
}

std::vector<ui::ViewPtr> allVisible(const ui::Window& window) {
    std::vector<ui::ViewPtr> out;
    for (const auto& layer : searchOrder(window)) {
        std::vector<ui::ViewPtr> views;
        collectVisible(layer, views);
        for (auto& v : views) {
            if (v != layer) {
                out.push_back(std::move(v));
            }
        }
    }
    return out;
}

ui::ViewPtr findByName(const ui::Window& window, std::string_view name) {
    // Without this, an empty name would match the first unnamed view.
    if (name.empty()) {
        return nullptr;
    }
    return findFirst(window, [name](const ui::View& v) { return v.name() == name; });
}

// Takes the bare text; quotes in it are compared literally, unlike in findView.
ui::ViewPtr findByText(const ui::Window& window, std::string_view text) {
    return findFirst(window, [text](const ui::View& v) {
        // A view without text never matches, not even the empty target.
        std::string shownText = v.visibleText();
        return !shownText.empty() && shownText == text;
    });
}

bool isTextTarget(std::string_view target, std::string* text) {
    // The length check stops a lone quote from serving as both ends. `text` is written only on a
    // match, and quotes further inside are kept.
    if (target.size() >= 2 && target.front() == '"' && target.back() == '"') {
        if (text) {
            *text = std::string(target.substr(1, target.size() - 2));
        }
        return true;
    }
    return false;
}

ui::ViewPtr findView(const ui::Window& window, std::string_view target) {
    return findFirst(window, [target](const ui::View& v) { return matches(v, target); });
}

std::vector<ui::ViewPtr> findAllViews(const ui::Window& window, std::string_view target) {
    std::vector<ui::ViewPtr> out;
    // Filters allVisible, so the first result is the view findView would return.
    for (auto& v : allVisible(window)) {
        if (matches(*v, target)) {
            out.push_back(std::move(v));
        }
    }
    return out;
}

// A name takes precedence over the text; with neither, the class name stands alone.
std::string describe(const ui::View& view) {
    std::string out = view.className();
    if (!view.name().empty()) {
        out += " " + view.name();
    } else if (auto text = view.visibleText(); !text.empty()) {
        out += " \"" + text + "\"";
    }
    return out;
}

} // namespace zarvo::platform::automation
