#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace zarvo::platform::foundation {
class RunLoop;
}
namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::render {

// The phone on the desktop: an SDL window (320 x 480 points, optionally
// scaled) showing the renderer's picture. The mouse becomes touches, the
// wheel scrolls, keys type into the focused field, F5 shakes, closing the
// window ends the run loop. Without a display it reports headless and the
// program runs unchanged.
class DesktopHost {
public:
    struct Options {
        int scale = 1; // 1 or 2 (`--scale 2`)
    };
    // Scrolls by `delta` points for a wheel turn over the view; true when handled.
    using ScrollHandler =
        std::function<bool(const ui::ViewPtr& view, ui::Point windowPoint, ui::Point delta)>;

    DesktopHost();
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The scale from "--scale N" among the arguments (1 when absent or unreadable).
    static int scaleFromArguments(int argc, const char* const* argv);

    // Opens the window when a real video driver starts; false when headless.
    bool open(Options options);
    bool isOpen() const { return window_ != nullptr; }

    // The window drawn and touched; without one, Application's window.
    void setWindow(ui::Window* window) { target_ = window; }
    void setScrollHandler(ScrollHandler handler) { scroll_ = std::move(handler); }

    // Installs the input, draw and hold-frame handlers and the vibration hook.
    void attach(foundation::RunLoop& loop);
    void detach();

    // One pass over the pending events (the run loop's input step).
    void handleEvents();
    // One event, mouse positions in window points: press, move and release
    // become touches on the view hit at the press, text and keys go to the
    // focused field, F5 shakes the window, quit ends the run loop.
    void dispatchEvent(const SDL_Event& e);
    // Renders and presents a frame (throttled to the display rate unless forced).
    void present(bool force = false);
    void flash();

    // A view's own coordinates of a window point.
    static ui::Point toLocal(const ui::View& view, ui::Point windowPoint);

private:
    ui::Window* currentWindow() const;
    ui::Point toWindow(int x, int y) const;
    void updateTitle();
    void close();

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Renderer renderer_;
    ui::Window* target_ = nullptr;
    foundation::RunLoop* loop_ = nullptr;
    std::weak_ptr<ui::View> touched_;
    bool mouseDown_ = false;
    ScrollHandler scroll_;
    std::string title_;
    Uint64 lastFrame_ = 0;
    bool videoStarted_ = false;
};

} // namespace zarvo::platform::render
