/*
 * Shows a window with one label through a desktop host, runs five loop turns with a present after
 * each, and checks that a queued SDL quit event ends the loop.
 */
#include "render/RenderFixture.h"
#include "platform/render/DesktopHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
namespace zarvo::testing {
TEST_F(RenderFixture, X11Smoke) {
    platform::ui::Window window;
    window.contentView()->addSubview(platform::ui::Label::make({10, 10, 200, 30}, "Hola"));
    platform::render::DesktopHost host;
    host.setWindow(&window);
    ASSERT_TRUE(host.open({.scale = 2}));
    host.attach(harness().loop());
    platform::ui::Application::shared().setIconBadgeNumber(3);
    for (int i = 0; i < 5; ++i) { harness().loop().turn(); host.present(true); }
    // Queued before the turn that is expected to see it.
    SDL_Event q{}; q.type = SDL_QUIT; SDL_PushEvent(&q);
    harness().loop().turn();
    EXPECT_TRUE(harness().loop().quitting());
    host.detach();
}
}
