// The login screen and the new-version notices as a person sees them.
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/DescatalogedView.h"
#include "shell/LoginViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

using server::Json;
using testing::AppHarness;

// The login showing its buttons: no device account.
void launchToButtons(AppHarness& h) {
    // Registered before the launch, so a request made while launching already gets this session
    // with both flags at 0.
    h.server().reply("index_iphone.php",
                     Json{{"session", Json::array({Json{{"login_i", 0}, {"login_fb", 0}}})}});
    h.launchToLogin();
    // Gives the login a second to get from its loading picture to the buttons; by then imgLoading
    // must be gone.
    h.advance(1.0);
}

TEST(LoginScreen, ShowsItsButtonsWithTheServersTexts) {
    AppHarness h;
    launchToButtons(h);
    EXPECT_EQ(h.textOf("btnAlta"), "New club");
    EXPECT_TRUE(h.isVisible("buttonFB"));
    EXPECT_FALSE(h.isVisible("imgLoading"));
    EXPECT_FALSE(h.isVisible("altaUsuario"));
    h.screenshotOf("LoginViewController");
}

TEST(Notices, DescatalogedViewCarriesTheCommonTexts) {
    AppHarness h;
    launchToButtons(h);
    ASSERT_TRUE(h.tap("btnAlta"));
    EXPECT_EQ(h.textOf("txtDescripcion1"), "The new version is here");
    // Looks for a fragment, so the rest of the sentence can be reworded without breaking the test.
    EXPECT_NE(h.textOf("txtDescripcion2").find("takes no new clubs"), std::string::npos);
    EXPECT_EQ(h.textOf("btnDescarga"), "Download");
    // Each showing is a new notice on top of the last.
    ASSERT_TRUE(h.isVisible("DescatalogedView"));
    h.screenshotOf("DescatalogedView");
}

TEST(Notices, ChangeVersionViewAddsTheLineAboveAndItsCloseButtonRemovesIt) {
    AppHarness h;
    launchToButtons(h);
    auto& login = *h.app().loginScreen();
    // Built and added by hand, so this test needs no button that would open the notice. The null
    // check has to stop the test before the notice is added to the view.
    auto notice = ChangeVersionView::load(login);
    ASSERT_NE(notice, nullptr);
    login.view()->addSubview(notice);
    h.runUntilIdle();
    EXPECT_EQ(h.textOf("txtDescripcion1"), "News!");
    EXPECT_EQ(h.textOf("txtDescripcion2"), "The new version is here:");
    EXPECT_NE(h.textOf("txtDescripcion3").find("takes no new clubs"), std::string::npos);
    EXPECT_EQ(h.textOf("txtDescripcion4"), "Zarvo 2");
    EXPECT_EQ(h.textOf("btnDescarga"), "Download");
    h.screenshotOf("ChangeVersionView");

    ASSERT_TRUE(h.tap("btnDescarga"));
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(h.application().openedURLs().empty());
    // The id after the equals sign is left open.
    EXPECT_NE(h.application().openedURLs().back().url.find("viewSoftware?id="), std::string::npos);
    // This tap also shows that the download button leaves the notice open: a closed notice would
    // have no button to hit.
    ASSERT_TRUE(h.tap("btnClose"));
    EXPECT_FALSE(h.isVisible("ChangeVersionView"));
    EXPECT_TRUE(h.isVisible("btnAlta"));
}

} // namespace
} // namespace zarvo::shell
