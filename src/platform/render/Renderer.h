#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/RecentCache.h"
#include "platform/render/Sdl.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/View.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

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

    // Sets up SDL_ttf and SDL_image, installs the Font measurer, the Image
    // decoder and encoder and the web view's layout where none are yet, and
    // makes this renderer the drawing backend. Safe to call any number of times.
    static bool installHooks();

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window (layers, then the status strip) into the renderer's own
    // surface, which stays valid until the next call. Null when SDL cannot
    // make a surface. After a first full repaint, a frame of the same window
    // repaints only what changed since: the areas its views marked, and those
    // of views that move by the clock (animations, animated images, spinners),
    // where they were and where they are. Another window, or a batch of marks
    // taken by another renderer meanwhile, repaints everything.
    SDL_Surface* render(const ui::Window& window);
    // The whole window into any RGBA32 surface.
    void drawWindow(const ui::Window& window, SDL_Surface* target);
    // What the last render() repainted, in pixels: the whole surface after a full repaint.
    const std::vector<SDL_Rect>& repainted() const { return repainted_; }

    // For test builds: every partial frame is compared with a full repaint,
    // and a difference is handed to the handler, naming the view at the first
    // wrong pixel (the frame is then mended). Empty turns the check off.
    using FrameCheck = std::function<void(const std::string& message)>;
    static void setFrameCheck(FrameCheck check);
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
    // A line of text as SDL_ttf renders it, with its coverage when it has one colour.
    struct TextRun {
        SurfacePtr surface;
        std::optional<Canvas::Coverage> coverage;
    };
    const TextRun* textRun(TTF_Font* face, const std::string& text, ui::Color color);
    // The window inside one area of the target (pixels), over what is there.
    void paint(const ui::Window& window, SDL_Surface* target, const SDL_Rect& area);
    // The pixel areas to repaint for this frame; false when all of it must be.
    bool damageOf(const ui::Window& window, std::vector<SDL_Rect>& out);
    void checkFrame(const ui::Window& window);

    SurfacePtr surface_;
    std::uint64_t windowId_ = 0;
    std::uint64_t damageSerial_ = 0;
    std::vector<std::weak_ptr<ui::View>> movingViews_; // those moving by the clock
    std::vector<SDL_Rect> moving_;                     // where they were drawn
    std::vector<SDL_Rect> repainted_;
    // Lines of text kept drawn: a few screens' worth.
    static constexpr std::size_t kTextCacheLimit = 512;
    RecentCache<TextRun> textCache_{kTextCacheLimit};
    std::string textKey_;
    std::unordered_map<std::type_index, std::size_t> partsOfClass_;
    unsigned fontGeneration_ = 0;
};

} // namespace zarvo::platform::render
