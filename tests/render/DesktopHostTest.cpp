/*
 * Feeds hand-made SDL events to a host bound to a window and checks what reaches the controls,
 * with no real display opened. The fixture ties host and window together before each test, so a
 * test only adds its views and dispatches events. Some effects are read straight after
 * dispatchEvent, others only after the harness loop has run until idle.
 */
#include "render/RenderFixture.h"

#include "platform/foundation/Lifetime.h"
#include "platform/render/DesktopHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

// Keeps both motion callbacks in one list, so their order can be checked as well as their number.
class RecordingWindow : public ui::Window {
public:
    void motionBegan(const std::string& kind) override { motions.push_back("began " + kind); }
    void motionEnded(const std::string& kind) override { motions.push_back("ended " + kind); }
    std::vector<std::string> motions;
};

class DesktopHostTest : public RenderFixture {
protected:
    DesktopHostTest() { host_.setWindow(&window_); }

    // SDL_Event is a union, so the coordinates must go into the member that matches the type. Any
    // type but motion is filled in as a left button event.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    }

    // Declared before host_, which is given its address, so it is destroyed after the host.
    RecordingWindow window_;
    render::DesktopHost host_;
};

TEST_F(DesktopHostTest, HeadlessWithoutARealDisplay) {
    // ctest runs with the dummy video driver: no window, nothing breaks.
    EXPECT_FALSE(host_.open({.scale = 2}));
    EXPECT_FALSE(host_.isOpen());
    // Attaching, one turn of the loop, presenting and detaching must all still work after open has
    // failed.
    host_.attach(harness().loop());
    harness().loop().turn();
    host_.present(true);
    host_.detach();
}

TEST_F(DesktopHostTest, ScaleComesFromTheArguments) {
    // The arrays have no null after the last argument, unlike main's argv, so the count alone
    // marks the end. A value of "2x", a zero or a missing value gives scale 1.
    const struct {
        std::vector<const char*> args;
        int scale;
    } cases[] = {
        {{"zarvo"}, 1},
        {{"zarvo", "--scale", "2"}, 2},
        {{"zarvo", "--data-dir", "x", "--scale", "3"}, 3},
        {{"zarvo", "--scale", "2x"}, 1},
        {{"zarvo", "--scale", "0"}, 1},
        {{"zarvo", "--scale"}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            render::DesktopHost::scaleFromArguments(static_cast<int>(c.args.size()), c.args.data()),
            c.scale)
            << c.args.size();
    }
}

TEST_F(DesktopHostTest, MouseBecomesTouchesOnTheHitView) {
    auto button = ui::Button::make({10, 10, 100, 40}); // window y 30..70
    int taps = 0;
    // The handler refers to the local taps, while window_ outlives this body. The owner is
    // declared after taps, so it ends first.
    platform::foundation::Lifetime owner;
    button->addTarget(this, "tap", ui::ControlEvent::TouchUpInside, owner,
                      [&](ui::Control&) { ++taps; });
    window_.contentView()->addSubview(button);

    host_.dispatchEvent(mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    // The highlight is checked before the loop runs, so the press must take effect inside
    // dispatchEvent.
    EXPECT_TRUE(button->highlighted());
    host_.dispatchEvent(mouse(SDL_MOUSEBUTTONUP, 50, 50));
    harness().runUntilIdle();
    EXPECT_EQ(taps, 1);

    // Dragged off before the release: no tap. A press over the strip misses it.
    host_.dispatchEvent(mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    // The point (250, 300) is well outside the button's x 10..110 and y 30..70; the later press at
    // y 25 is five pixels above it.
    host_.dispatchEvent(mouse(SDL_MOUSEMOTION, 250, 300));
    host_.dispatchEvent(mouse(SDL_MOUSEBUTTONUP, 250, 300));
    host_.dispatchEvent(mouse(SDL_MOUSEBUTTONDOWN, 50, 25));
    host_.dispatchEvent(mouse(SDL_MOUSEBUTTONUP, 50, 25));
    harness().runUntilIdle();
    EXPECT_EQ(taps, 1);
}

TEST_F(DesktopHostTest, KeysTypeIntoTheFocusedFieldAndF5Shakes) {
    auto field = ui::TextField::make({10, 10, 200, 30});
    window_.contentView()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Peña");
    host_.dispatchEvent(text);
    host_.dispatchEvent(key(SDLK_BACKSPACE));
    // One backspace takes off the final "a" and leaves the two UTF-8 bytes of "ñ" whole.
    EXPECT_EQ(field->text(), "Pe\xC3\xB1");
    host_.dispatchEvent(key(SDLK_RETURN));
    harness().runUntilIdle();
    EXPECT_FALSE(field->isFirstResponder());

    // The loop is not run here, so both motions must arrive during the dispatch, in this order and
    // once each.
    host_.dispatchEvent(key(SDLK_F5));
    EXPECT_EQ(window_.motions, (std::vector<std::string>{"began shake", "ended shake"}));
}

} // namespace
} // namespace zarvo::testing
