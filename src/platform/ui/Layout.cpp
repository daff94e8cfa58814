/*
 * Keeps a process-wide table of layout builders by name and runs them on request. Loading builds
 * the whole view tree first and only then wakes the views, so a view being woken can rely on its
 * siblings and outlets. Builders must be registered before their layout is loaded.
 */
#include "platform/ui/Layout.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/WiringFault.h"

#include <map>
#include <unordered_set>

namespace zarvo::platform::ui {

namespace {

// The transparent comparison lets find() take a string_view without building a string.
std::map<std::string, LayoutBuilder, std::less<>>& registry() {
    static std::map<std::string, LayoutBuilder, std::less<>> builders;
    return builders;
}

// Children before their parent, each view once (a top-level object may also
// sit inside another one).
void awake(const ViewPtr& view, std::unordered_set<const View*>& seen,
           std::vector<ViewPtr>& order) {
    // Marked before descending, so a view listed at top level and also nested in another is woken
    // once, at the place where the walk first meets it.
    if (!seen.insert(view.get()).second) {
        return;
    }
    for (const auto& sub : view->subviews()) {
        awake(sub, seen, order);
    }
    order.push_back(view);
}

} // namespace

void registerLayout(std::string name, LayoutBuilder builder) {
    registry()[std::move(name)] = std::move(builder);
}

void layoutOwnerMismatch(const std::string& name) {
    foundation::wiringFault("Layout \"" + name + "\" was loaded with an owner of another kind");
}

bool hasLayout(std::string_view name) {
    return registry().find(name) != registry().end();
}

std::vector<ViewPtr> loadLayout(std::string_view name, LayoutOwner& owner) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        foundation::wiringFault("No layout \"" + std::string(name) + "\"");
        return {};
    }
    // A copy: the builder may register layouts itself.
    LayoutBuilder build = it->second;
    Layout layout;
    build(owner, layout);
    std::unordered_set<const View*> seen;
    // The full order is gathered before any view is woken, so an awakeFromLayout() that adds or
    // removes subviews cannot disturb the walk.
    std::vector<ViewPtr> order;
    for (const auto& top : layout.topLevelObjects()) {
        if (top) {
            awake(top, seen, order);
        }
    }
    for (const auto& view : order) {
        view->awakeFromLayout();
    }
    return layout.topLevelObjects();
}

} // namespace zarvo::platform::ui
