#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Sdl.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/View.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::render {

// Draws the view tree in software into a 320 x 480 RGBA surface: no GPU and
// no display needed, so screenshots and the desktop window show the same
// pixels. One point is one pixel.
class Renderer {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 480;
    static constexpr float kStatusBarHeight = 20;

    // Sets up SDL_ttf and SDL_image and installs the Font measurer and the
    // Image decoder and encoder. Safe to call any number of times.
    static bool installHooks();

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The whole window (layers, then the status strip) into the renderer's
    // own surface, which stays valid until the next call. Null when SDL
    // cannot make a surface.
    SDL_Surface* render(const ui::Window& window);
    // The same into any RGBA32 surface.
    void drawWindow(const ui::Window& window, SDL_Surface* target);
    // One view and its subtree, its frame taken in the canvas' coordinates.
    void drawView(const ui::View& view, Canvas& canvas);

    SDL_Surface* surface() const { return surface_.get(); }

    // Drawing helpers for controls drawn in files of their own (ControlDrawing.h).
    using TextOptions = ui::Painter::TextOptions;

    // The parts drawn here (cells, choice controls, web pages), else the view's own draw.
    void drawContent(const ui::View& view, Canvas& canvas, ui::Rect bounds);
    void drawStatusStrip(Canvas& canvas);
    void drawImage(Canvas& canvas, const ui::Image& image, ui::Rect bounds, ui::ContentMode mode);
    void drawText(Canvas& canvas, const ui::Font& font, const std::string& text, ui::Color color,
                  ui::Rect box, const TextOptions& options);
    void drawSpinner(Canvas& canvas, ui::Rect bounds, double phase, ui::Color color);

private:
    SDL_Surface* textSurface(TTF_Font* face, const std::string& text, ui::Color color);

    SurfacePtr surface_;
    std::unordered_map<std::string, SurfacePtr> textCache_;
    unsigned fontGeneration_ = 0;
};

} // namespace zarvo::platform::render
