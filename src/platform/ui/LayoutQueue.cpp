/*
 * Collects views that need layout and serves them in passes, so views marked while others are
 * being laid out are handled in a following pass of the same run. It holds weak references and so
 * keeps no view alive.
 */
#include "platform/ui/LayoutQueue.h"

#include "platform/ui/View.h"

namespace zarvo::platform::ui {

namespace {
// A layoutSubviews that keeps marking views must not hang the loop.
constexpr int kMaxPasses = 16;
} // namespace

LayoutQueue& LayoutQueue::shared() {
    static LayoutQueue queue;
    return queue;
}

void LayoutQueue::add(std::weak_ptr<View> view) {
    if (!view.expired()) {
        pending_.push_back(std::move(view));
    }
}

void LayoutQueue::run() {
    for (int pass = 0; pass < kMaxPasses && !pending_.empty(); ++pass) {
        // Taking the batch out first lets layoutIfNeeded() call add() without invalidating this
        // iteration.
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& weak : batch) {
            // Skips views destroyed since they were queued, and repeated entries that an earlier
            // layout already served.
            if (auto view = weak.lock(); view && view->needsLayout()) {
                view->layoutIfNeeded();
            }
        }
    }
}

} // namespace zarvo::platform::ui
