#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

namespace zarvo::platform::ui::testing {

// A manual-clock loop with a window (its layout pass is the table's) and the log.
using ScrollFixture = zarvo::testing::UiFixture;

// Records every scroll delegate call as a word.
class RecordingScrollDelegate : public ScrollViewDelegate {
public:
    void didScroll(ScrollView& sv) override {
        calls.push_back("scroll");
        offsets.push_back(sv.contentOffset());
    }
    void willBeginDragging(ScrollView&) override { calls.push_back("drag"); }
    void didEndDecelerating(ScrollView& sv) override {
        calls.push_back("rest");
        restOffset = sv.contentOffset();
    }
    void didEndScrollingAnimation(ScrollView&) override { calls.push_back("animationEnd"); }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;
    std::vector<Point> offsets;
    Point restOffset;
    foundation::Lifetime lifetime;
};

} // namespace zarvo::platform::ui::testing
