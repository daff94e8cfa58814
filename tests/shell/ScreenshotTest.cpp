// What a person sees of start-up, read back from the rendered PNG.
#include "platform/ui/Window.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/Picture.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

using platform::services::NetworkStatus;
using testing::AppHarness;
using testing::Picture;
using testing::Rgb;

constexpr int kStrip = static_cast<int>(platform::ui::Window::kStatusBarHeight);

TEST(StartUpScreenshot, ClosedViewFillsTheScreenWithItsMessage) {
    AppHarness h;
    AppHarness::Launch l;
    l.network = NetworkStatus::NotReachable;
    h.launch(l);
    const Picture pic(h.screenshot("closed.png"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    ASSERT_EQ(pic.width(), 320);
    ASSERT_EQ(pic.height(), 480);

    const auto bg = h.find("closedView")->backgroundColor();
    const Rgb want{static_cast<int>(bg.r * 255 + 0.5f), static_cast<int>(bg.g * 255 + 0.5f),
                   static_cast<int>(bg.b * 255 + 0.5f)};
    // Below the status strip: the closed view's colour wherever there is no text.
    for (const auto& [x, y] :
         {std::pair{2, kStrip + 2}, std::pair{317, 477}, std::pair{160, kStrip + 60},
          std::pair{5, 300}, std::pair{315, 200}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_TRUE(pic.at(x, y).near(want));
    }
    const int total = 320 * (480 - kStrip);
    EXPECT_GT(pic.count({0, kStrip, 320, 480 - kStrip}, [&](Rgb c) { return c.near(want); }),
              total * 9 / 10);

    // The message: light text in the label's area, none elsewhere.
    const auto f = h.app().lblClosed->frame();
    const int lit = pic.count({static_cast<int>(f.x()), static_cast<int>(f.y()) + kStrip,
                               static_cast<int>(f.width()), static_cast<int>(f.height())},
                              [](Rgb c) { return c.light(200); });
    EXPECT_GT(lit, 200);
    EXPECT_EQ(pic.count({0, kStrip, 320, 100}, [](Rgb c) { return c.light(200); }), 0);
}

TEST(StartUpScreenshot, LoadingViewShowsTheBall) {
    AppHarness h;
    h.launch();
    const Picture pic(h.screenshot("loading.png"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The ball: 48 x 48 at 136,196 of the application frame, mostly white.
    const int white = pic.count({136, 196 + kStrip, 48, 48}, [](Rgb c) { return c.light(200); });
    EXPECT_GT(white, 48 * 48 / 3);
    EXPECT_TRUE(pic.at(160, 220 + kStrip).light(200) || pic.at(152, 212 + kStrip).light(200));
    // Around it the loading view's own colour, no white.
    EXPECT_EQ(pic.count({0, 100 + kStrip, 320, 80}, [](Rgb c) { return c.light(200); }), 0);
}

} // namespace
} // namespace zarvo::shell
