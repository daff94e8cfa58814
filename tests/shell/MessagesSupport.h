// The tests of the inbox and the account screens: a player logged in on the
// home desk (support/app/HomeDesk.h) and the pictures they keep.
#pragma once

#include "common/SessionStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/NavigationController.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"
#include "support/app/HomeDesk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zarvo::shell::messages_test {

using server::Json;

using testing::home_desk::launchToDesk;
using testing::home_desk::push;
using testing::home_desk::record;
using testing::home_desk::textsFor;

// The picture a person looks at, in build/screens/.
inline void keepScreenshot(testing::AppHarness& h, const std::string& className) {
    const auto dir = std::filesystem::path(ZARVO_SOURCE_DIR) / "build" / "screens";
    std::filesystem::create_directories(dir);
    const auto shot = h.screenshot(className + ".png");
    std::filesystem::copy_file(shot, dir / (className + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace zarvo::shell::messages_test
