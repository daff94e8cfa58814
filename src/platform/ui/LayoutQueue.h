#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace zarvo::platform::ui {

class View;

// Views marked by setNeedsLayout, served by the run loop's layout pass.
class LayoutQueue {
public:
    static LayoutQueue& shared();

    void add(std::weak_ptr<View> view);
    // Lays out every marked view (and what their layout marks in turn).
    void run();
    bool empty() const { return pending_.empty(); }
    std::size_t size() const { return pending_.size(); }
    void clear() { pending_.clear(); }

private:
    std::vector<std::weak_ptr<View>> pending_;
};

} // namespace zarvo::platform::ui
