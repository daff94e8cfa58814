// The stand-ins of the areas the desks open: their title, back and home
// buttons, and a picture of each for a person to look at.
#include "club/PremiosViewController.h"
#include "platform/ui/NavigationController.h"
#include "shell/DeskSupport.h"

#include <functional>

namespace zarvo::shell {
namespace {

namespace ui = platform::ui;
using testing::AppHarness;

TEST(PlaceholderScreens, ShowTheirTitleAndGoBackOrHome) {
    struct Case {
        std::function<ui::ViewControllerPtr()> make;
        const char* title;
    };
    const Case cases[] = {
        {[] { return club::PremiosViewController::make(); }, "Prizes"},
    };
    AppHarness h;
    desks::launchToDesk(h);
    auto& nav = *h.app().navigationController();
    for (const Case& c : cases) {
        auto screen = c.make();
        SCOPED_TRACE(screen->className());
        nav.push(screen, false);
        h.runUntilIdle();
        h.screenshotOf(screen->className());
        EXPECT_TRUE(h.isVisible(std::string("\"") + c.title + "\""));
        EXPECT_TRUE(h.isVisible("\"Coming soon\""));
        EXPECT_TRUE(h.isVisible("\"Back\""));
        ASSERT_TRUE(h.tap("btnHome"));
        EXPECT_EQ(nav.count(), 1u);
    }

    // Back pops one screen.
    nav.push(club::PremiosViewController::make(), false);
    nav.push(club::PremiosViewController::make(), false);
    h.runUntilIdle();
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(nav.count(), 2u);
}

} // namespace
} // namespace zarvo::shell
