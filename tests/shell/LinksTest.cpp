// Links the app delegate opens: the store page of the closed view and links
// tapped on a help page.
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
using server::Json;
using testing::AppHarness;

// The link up to its id. A stored id of "123456789" must give this text followed by those digits,
// while "12&x=1" and an empty id must both leave it ending in "?id=".
const char* const kStorePage =
    "itms-apps://apps.store.example/WebObjects/MZStore.woa/wa/viewSoftware?id=";

TEST(StoreLink, IsRefusedAndLoggedWithOnlyADigitId) {
    struct Case {
        const char* idItunes;
        std::string link;
    };
    const Case cases[] = {
        {"123456789", std::string(kStorePage) + "123456789"},
        {"12&x=1", kStorePage},
        {"", kStorePage},
    };
    for (const auto& c : cases) {
        AppHarness h;
        // The session is an array of rows, and this one holds nothing but the id under test. It is
        // stored before the launch, so the app already has it when the store page is asked for.
        fd::UserDefaults::standard().set("session",
                                         Json::array({Json{{"config_id_itunes", c.idItunes}}}));
        h.launchToLogin();

        h.app().openAppStore();

        const auto& opened = h.application().openedURLs();
        // Exactly one link per case. The assert also guards back() below, which is undefined on an
        // empty vector.
        ASSERT_EQ(opened.size(), 1u) << c.idItunes;
        EXPECT_EQ(opened.back().url, c.link);
        EXPECT_FALSE(opened.back().answer);
        EXPECT_TRUE(h.logContains("Failed to open url:" + c.link)) << c.idItunes;
    }
}

TEST(HelpPageLinks, GoToTheBrowserAndThePanelKeepsItsPage) {
    AppHarness h;
    h.launchToLogin();
    auto web = h.app().helpAndTips().webView();
    ASSERT_NE(web, nullptr);
    web->loadHTMLString("<p>Ayuda</p><a href=\"http://example.org/reglas\">Reglas</a>",
                        h.server().baseUrl());
    h.runUntilIdle();
    // Taken once the load has settled, so the comparison at the end is with the loaded page and
    // not a blank one.
    const std::string page = web->html();

    web->tapLink("http://example.org/reglas");
    h.runUntilIdle();

    const auto& opened = h.application().openedURLs();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().url, "http://example.org/reglas");
    EXPECT_TRUE(opened.back().answer);
    EXPECT_EQ(web->html(), page);
}

} // namespace
} // namespace zarvo::shell
