#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui::testing {

// A manual-clock loop with a window (its layout pass is the table's) and the log.
class ScrollFixture : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::RunLoop::setMain(&loop);
        foundation::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        window = std::make_unique<Window>();
    }
    void TearDown() override {
        window.reset();
        LayoutQueue::shared().clear();
        foundation::resetLogSink();
        foundation::RunLoop::setMain(nullptr);
    }
    void settle() { loop.runUntilIdle(); }
    bool logged(const std::string& text) const {
        for (const auto& l : logLines) {
            if (l.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
    foundation::RunLoop loop{clock};
    std::unique_ptr<Window> window;
    std::vector<std::string> logLines;
};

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
