// What a person sees of start-up, read back from the rendered PNG.
#include "platform/ui/Window.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace zarvo::shell {
namespace {

using platform::services::NetworkStatus;
using testing::AppHarness;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool light() const { return r > 200 && g > 200 && b > 200; }
};

// A screenshot as RGBA pixels.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the area (window coordinates) that pass the test.
    template <typename Test> int count(int x, int y, int w, int h, Test test) const {
        int n = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                n += test(at(i, j)) ? 1 : 0;
            }
        }
        return n;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

bool near(Rgb c, Rgb want) {
    return std::abs(c.r - want.r) <= 3 && std::abs(c.g - want.g) <= 3 &&
           std::abs(c.b - want.b) <= 3;
}

constexpr int kStrip = static_cast<int>(platform::ui::Window::kStatusBarHeight);

TEST(StartUpScreenshot, ClosedViewFillsTheScreenWithItsMessage) {
    AppHarness h;
    AppHarness::Launch l;
    l.network = NetworkStatus::NotReachable;
    h.launch(l);
    const Picture pic(h.screenshot("closed.png"));
    ASSERT_TRUE(pic.ok()) << IMG_GetError();
    ASSERT_EQ(pic.width(), 320);
    ASSERT_EQ(pic.height(), 480);

    const auto bg = h.app().closedView->backgroundColor();
    const Rgb want{static_cast<int>(bg.r * 255 + 0.5f), static_cast<int>(bg.g * 255 + 0.5f),
                   static_cast<int>(bg.b * 255 + 0.5f)};
    // Below the status strip: the closed view's colour wherever there is no text.
    for (const auto& [x, y] :
         {std::pair{2, kStrip + 2}, std::pair{317, 477}, std::pair{160, kStrip + 60},
          std::pair{5, 300}, std::pair{315, 200}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_TRUE(near(pic.at(x, y), want));
    }
    const int total = 320 * (480 - kStrip);
    EXPECT_GT(pic.count(0, kStrip, 320, 480 - kStrip, [&](Rgb c) { return near(c, want); }),
              total * 9 / 10);

    // The message: light text in the label's area, none elsewhere.
    const auto f = h.app().lblClosed->frame();
    const int lit = pic.count(static_cast<int>(f.x()), static_cast<int>(f.y()) + kStrip,
                              static_cast<int>(f.width()), static_cast<int>(f.height()),
                              [](Rgb c) { return c.light(); });
    EXPECT_GT(lit, 200);
    EXPECT_EQ(pic.count(0, kStrip, 320, 100, [](Rgb c) { return c.light(); }), 0);
}

TEST(StartUpScreenshot, LoadingViewShowsTheBall) {
    AppHarness h;
    h.launch();
    const Picture pic(h.screenshot("loading.png"));
    ASSERT_TRUE(pic.ok()) << IMG_GetError();
    // The ball: 48 x 48 at 136,196 of the application frame, mostly white.
    const int white = pic.count(136, 196 + kStrip, 48, 48, [](Rgb c) { return c.light(); });
    EXPECT_GT(white, 48 * 48 / 3);
    EXPECT_TRUE(pic.at(160, 220 + kStrip).light() || pic.at(152, 212 + kStrip).light());
    // Around it the loading view's own colour, no white.
    EXPECT_EQ(pic.count(0, 100 + kStrip, 320, 80, [](Rgb c) { return c.light(); }), 0);
}

} // namespace
} // namespace zarvo::shell
