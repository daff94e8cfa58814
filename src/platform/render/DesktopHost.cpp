/*
 * Shows the rendered picture in an SDL window and turns mouse, wheel and keyboard input into calls
 * on the views. open() builds the window, SDL renderer and texture; attach() hooks the host into
 * the run loop, which then calls handleEvents() for input and present() for frames. present()
 * renders the current window to a surface, uploads it to the texture and shows it. A press
 * remembers the view it hit, and later moves and the release go to that view. Both entry points
 * return at once while no window is open, so a headless run can keep the same handlers.
 */
#include "platform/render/DesktopHost.h"

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/FirstResponder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace zarvo::platform::render {

namespace {

// Least time between unforced frames, which caps them at 1000 / 16, about 62 a second.
constexpr Uint64 kFrameMillis = 16;
constexpr float kWheelStep = 40; // points per wheel notch

// Drivers that start without any screen behind them.
bool isHeadlessDriver(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "evdev") == 0;
}

} // namespace

DesktopHost::DesktopHost() = default;

DesktopHost::~DesktopHost() {
    // The handlers capture this, so they are removed before the host goes away.
    detach();
    close();
}

int DesktopHost::scaleFromArguments(int argc, const char* const* argv) {
    // Stops one short of argc so that argv[i + 1] exists; a trailing --scale without a value is
    // ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] != nullptr && std::string_view(argv[i]) == "--scale" &&
            argv[i + 1] != nullptr) {
            std::string_view v(argv[i + 1]);
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole text must be a number from 1 to 4: "2" is taken, "2x" fails because
            // parsing stops before its end, and "9" is out of range. After a bad value the search
            // goes on, so a later valid pair still counts.
            if (ec == std::errc() && end == v.data() + v.size() && n >= 1 && n <= 4) {
                return n;
            }
        }
    }
    return 1;
}

bool DesktopHost::open(Options options) {
    // A second call keeps the open window as it is, even when the options ask for another scale.
    if (isOpen()) {
        return true;
    }
    options_.scale = std::clamp(options.scale, 1, 4);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        foundation::logf("desktop: no display (%s), running headless", SDL_GetError());
        return false;
    }
    // Set before the later checks, so that close() also shuts video down again when one of them
    // fails.
    videoStarted_ = true;
    if (isHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        foundation::log("desktop: no display, running headless");
        close();
        return false;
    }
    const int w = Renderer::kWidth * options_.scale, h = Renderer::kHeight * options_.scale;
    window_ = SDL_CreateWindow("Zarvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_SHOWN);
    if (window_ != nullptr) {
        // The first try lets SDL pick a driver; the software renderer is the fallback where that
        // fails.
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (sdlRenderer_ == nullptr) {
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (sdlRenderer_ != nullptr) {
        // The logical size and the texture stay the same at any scale; the copy in present()
        // stretches the picture to the window.
        SDL_RenderSetLogicalSize(sdlRenderer_, Renderer::kWidth, Renderer::kHeight);
        texture_ =
            SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                              Renderer::kWidth, Renderer::kHeight);
    }
    // A failure in any of the three creation steps leaves texture_ null, so this one test covers
    // them all, and close() frees whatever was made before.
    if (texture_ == nullptr) {
        foundation::logf("desktop: cannot open the window (%s), running headless", SDL_GetError());
        close();
        return false;
    }
    // Matches the caption given at creation, so updateTitle() leaves it alone until a badge
    // appears.
    title_ = "Zarvo";
    SDL_StartTextInput();
    // With a person at the screen, links may open in the desktop's browser.
    ui::Application::shared().setDesktopOpenAllowed(true);
    return true;
}

void DesktopHost::close() {
    // Freed in reverse order of creation, because the texture depends on the renderer and the
    // renderer on the window. Nulling each pointer lets this run on a half-opened host, and again
    // from the destructor.
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (sdlRenderer_ != nullptr) {
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // SDL counts subsystem starts, so the flag pairs exactly one quit with the one start in
    // open().
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Video start-up also opened the session bus; only a full quit closes it.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
        videoStarted_ = false;
    }
}

void DesktopHost::attach(foundation::RunLoop& loop) {
    // Kept as a plain pointer that detach() uses again, so the loop must outlive the host or
    // detach() must come first.
    loop_ = &loop;
    loop.setInputHandler([this] { handleEvents(); });
    loop.setDrawHandler([this] { present(); });
    // During a hold nothing is dispatched, but frames keep coming so the
    // animations play; events stay queued for after the hold.
    loop.setHoldFrameHandler([this] {
        if (isOpen()) {
            // Pumping gathers system events into SDL's queue without handing them out, so the
            // window keeps responding and the input waits for handleEvents().
            SDL_PumpEvents();
        }
        present(true);
    });
    foundation::Device::current().setVibrateHook([this] { flash(); });
}

void DesktopHost::detach() {
    if (loop_ == nullptr) {
        return;
    }
    loop_->setInputHandler({});
    loop_->setDrawHandler({});
    loop_->setHoldFrameHandler({});
    foundation::Device::current().setVibrateHook({});
    loop_ = nullptr;
}

ui::Window* DesktopHost::currentWindow() const {
    return target_ != nullptr ? target_ : ui::Application::shared().window();
}

void DesktopHost::flash() {
    if (window_ != nullptr) {
        SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
    }
    foundation::log("desktop: vibrate");
}

void DesktopHost::updateTitle() {
    const int badge = ui::Application::shared().iconBadgeNumber();
    std::string title = badge > 0 ? "Zarvo (" + std::to_string(badge) + ")" : "Zarvo";
    // Runs for each presented frame, so the window system is called only when the text changes. A
    // badge of 3 gives "Zarvo (3)"; zero or less gives the plain name.
    if (title != title_) {
        title_ = title;
        SDL_SetWindowTitle(window_, title_.c_str());
    }
}

void DesktopHost::present(bool force) {
    if (!isOpen()) {
        return;
    }
    const Uint64 now = SDL_GetTicks64();
    // With the last frame at 1000 ms, a call at 1010 is dropped and one at 1016 draws.
    if (!force && now - lastFrame_ < kFrameMillis) {
        return;
    }
    lastFrame_ = now;
    updateTitle();
    ui::Window* window = currentWindow();
    if (window == nullptr) {
        return;
    }
    SDL_Surface* surface = renderer_.render(*window);
    if (surface == nullptr) {
        return;
    }
    // The pixels are copied unscaled and unconverted, so the surface must have the texture's size
    // and RGBA32 layout; the pitch accounts for padded rows.
    SDL_UpdateTexture(texture_, nullptr, surface->pixels, surface->pitch);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(sdlRenderer_);
}

ui::Point DesktopHost::toWindow(int x, int y) const {
    // Logical size makes SDL report mouse positions in 320 x 480 points already.
    return {static_cast<float>(x), static_cast<float>(y)};
}

ui::Point DesktopHost::toLocal(const ui::View& view, ui::Point windowPoint) {
    // Views only scale and translate, so two points fix the mapping.
    const ui::Point o = view.convertPoint({0, 0}, nullptr);
    // The distance between the two mapped points is the scale. For a view at (20, 100) scaled by 2
    // they are (20, 100) and (22, 102), so window point (30, 110) becomes (5, 5). An axis scaled
    // to almost nothing gives 0 instead of a division by zero.
    const ui::Point e = view.convertPoint({1, 1}, nullptr);
    const float sx = e.x - o.x, sy = e.y - o.y;
    return {std::fabs(sx) > 1e-6f ? (windowPoint.x - o.x) / sx : 0,
            std::fabs(sy) > 1e-6f ? (windowPoint.y - o.y) / sy : 0};
}

void DesktopHost::handleEvents() {
    if (!isOpen()) {
        return;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        dispatchEvent(e);
    }
}

void DesktopHost::dispatchEvent(const SDL_Event& e) {
    ui::Window* window = currentWindow();
    switch (e.type) {
    case SDL_QUIT:
        if (loop_ != nullptr) {
            loop_->quit();
        }
        break;
    case SDL_WINDOWEVENT:
        // SDL can also send a quit event when its last window closes, so one click may reach
        // quit() twice.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE && loop_ != nullptr) {
            loop_->quit();
        }
        break;
    case SDL_MOUSEBUTTONDOWN: {
        if (e.button.button != SDL_BUTTON_LEFT || window == nullptr) {
            break;
        }
        const ui::Point p = toWindow(e.button.x, e.button.y);
        mouseDown_ = true;
        auto hit = window->hitTest(p);
        // A weak reference: a view that goes away during the touch is not kept alive, and the
        // moves and release meant for it are dropped.
        touched_ = hit;
        if (hit) {
            hit->touchBegan(toLocal(*hit, p));
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (mouseDown_) {
            if (auto view = touched_.lock()) {
                view->touchMoved(toLocal(*view, toWindow(e.motion.x, e.motion.y)));
            }
        }
        break;
    case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) {
            break;
        }
        mouseDown_ = false;
        auto view = touched_.lock();
        // The touch is cleared before touchEnded() runs, so code called from there finds no touch
        // in progress; the local pointer keeps the view alive for the call.
        touched_.reset();
        if (view) {
            view->touchEnded(toLocal(*view, toWindow(e.button.x, e.button.y)));
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (window == nullptr) {
            break;
        }
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // The mouse state is in window pixels, not the logical points.
        auto lx = static_cast<float>(mx) / static_cast<float>(options_.scale);
        auto ly = static_cast<float>(my) / static_cast<float>(options_.scale);
        // Replaces the plain division above with SDL's own mapping when there is a renderer. At
        // scale 2, mouse position (200, 300) is point (100, 150).
        if (sdlRenderer_ != nullptr) {
            SDL_RenderWindowToLogical(sdlRenderer_, mx, my, &lx, &ly);
        }
        const ui::Point p{lx, ly};
        // SDL counts a turn away from the user as positive, which should move towards the top,
        // hence the minus: one notch up gives a y delta of -40.
        const ui::Point delta{-static_cast<float>(e.wheel.x) * kWheelStep,
                              -static_cast<float>(e.wheel.y) * kWheelStep};
        // An installed handler takes the place of the scroll view's own wheel scrolling; the two
        // do not add up.
        if (scroll_) {
            scroll_(window->hitTest(p), p, delta);
        } else {
            ui::ScrollView::scrollFromWheel(window->hitTest(p), delta);
        }
        break;
    }
    case SDL_TEXTINPUT:
        ui::FirstResponder::insertText(e.text.text);
        break;
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            ui::FirstResponder::pressReturn();
            break;
        case SDLK_BACKSPACE:
            ui::FirstResponder::deleteBackward();
            break;
        case SDLK_F5:
            // Key repeats are left out, so holding F5 down shakes once.
            if (window != nullptr && e.key.repeat == 0) {
                window->motionBegan("shake");
                window->motionEnded("shake");
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace zarvo::platform::render
