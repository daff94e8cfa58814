#pragma once

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/services/AdBannerView.h"
#include "platform/services/SocialBackend.h"
#include "platform/services/StoreBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvo::platform::services::testing {

// A manual-clock loop, a fresh data folder, one window, and every service
// stand-in back at its defaults.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::AppPaths::ensureDir(harness.dataDir() / "data");
        ui::Application::shared().resetForTesting();
        window = std::make_shared<ui::Window>();
        ui::Application::shared().setWindow(window);
        AdBannerView::resetForTesting();
        StoreBackend::shared().resetForTesting();
        SocialBackend::shared().resetForTesting();
    }
    void TearDown() override {
        AdBannerView::resetForTesting();
        StoreBackend::shared().resetForTesting();
        SocialBackend::shared().resetForTesting();
        ui::Application::shared().resetForTesting();
        window.reset();
    }

    void settle() { harness.runUntilIdle(); }
    void advance(double seconds) { harness.advance(seconds); }
    // One turn of the loop at the current time.
    void turn() { harness.loop().turn(); }

    // A person's tap at the centre of the view, through the window's hit-test.
    bool tap(const ui::ViewPtr& target) {
        const ui::Rect b = target->bounds();
        const ui::Point centre{b.width() / 2, b.height() / 2};
        auto hit = window->hitTest(target->convertPoint(centre, nullptr));
        if (hit != target) {
            return false;
        }
        hit->touchBegan(centre);
        hit->touchEnded(centre);
        return true;
    }

    zarvo::testing::Harness harness{zarvo::testing::Harness::Options{false, ""}};
    std::shared_ptr<ui::Window> window;
};

} // namespace zarvo::platform::services::testing
