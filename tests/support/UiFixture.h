#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zarvo::testing {

// Views and controllers without the client: the harness's manual clock, data
// folder and captured log (no server), a fresh application holding one window,
// and the view layer's singletons back at their defaults. Header only: it
// needs the view library, which the harness library does not link.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetViewLayer();
        window = std::make_shared<platform::ui::Window>();
        platform::ui::Application::shared().setWindow(window);
    }
    void TearDown() override {
        resetViewLayer();
        window.reset();
        platform::ui::LayoutQueue::shared().clear();
    }

    void settle() { harness.runUntilIdle(); }
    void advance(double seconds) { harness.advance(seconds); }
    bool logged(const std::string& text) const { return harness.logContains(text); }

    // A person's tap at the centre of the view, through the window's hit-test;
    // false when something else would take it.
    bool tap(const platform::ui::ViewPtr& target) {
        const platform::ui::Rect b = target->bounds();
        const platform::ui::Point centre{b.width() / 2, b.height() / 2};
        auto hit = window->hitTest(target->convertPoint(centre, nullptr));
        if (hit != target) {
            return false;
        }
        hit->touchBegan(centre);
        hit->touchEnded(centre);
        return true;
    }
    // A person's tap at a point of the window, on whatever the hit-test finds.
    void tapAt(platform::ui::Point p) {
        auto hit = window->hitTest(p);
        ASSERT_TRUE(hit) << "nothing takes a touch there";
        const platform::ui::Point local = window->alertLayer()->convertPoint(p, hit.get());
        hit->touchBegan(local);
        hit->touchEnded(local);
    }

    Harness harness{Harness::Options{.startServer = false, .worldDir = ""}};
    platform::foundation::RunLoop& loop = harness.loop();
    std::shared_ptr<platform::ui::Window> window;

private:
    static void resetViewLayer() {
        platform::ui::Application::shared().resetForTesting();
        platform::ui::Animation::resetForTesting();
        platform::ui::ViewController::setLandscapeForTesting(false);
    }
};

} // namespace zarvo::testing
