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

} // namespace zarvo::shell::messages_test
