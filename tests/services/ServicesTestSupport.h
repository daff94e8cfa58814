#pragma once

#include "platform/foundation/AppPaths.h"
#include "platform/services/AdBannerView.h"
#include "platform/services/SocialBackend.h"
#include "platform/services/StoreBackend.h"
#include "support/UiFixture.h"

namespace zarvo::platform::services::testing {

// The view fixture (manual clock, fresh data folder, one window) with the
// data folder made and every service stand-in back at its defaults.
class ServicesTest : public zarvo::testing::UiFixture {
protected:
    void SetUp() override {
        foundation::AppPaths::ensureDir(harness.dataDir() / "data");
        UiFixture::SetUp();
        resetServices();
    }
    void TearDown() override {
        resetServices();
        UiFixture::TearDown();
    }

    // One turn of the loop at the current time.
    void turn() { loop.turn(); }

private:
    static void resetServices() {
        AdBannerView::resetForTesting();
        StoreBackend::shared().resetForTesting();
        SocialBackend::shared().resetForTesting();
    }
};

} // namespace zarvo::platform::services::testing
