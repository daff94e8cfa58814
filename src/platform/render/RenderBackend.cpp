/*
 * Puts the renderer's text, image, web page, screenshot and desktop code behind the drawing
 * backend interface, mostly by handing each call straight on. One backend object, built on first
 * use, is reached from C++ through renderBackend() and from a program that loads the library
 * through an exported C function. Opening a desktop is the only call with an order of its own:
 * window first, then open, then run loop.
 */
#include "platform/render/RenderBackend.h"

#include "platform/render/DesktopHost.h"
#include "platform/render/HtmlDocument.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Sdl.h"
#include "platform/render/TextLayout.h"

namespace zarvo::platform::render {

namespace {

// Ties the host's lifetime to the Desktop the caller owns: destroying one destroys the other.
class OpenDesktop : public drawing::Desktop {
public:
    DesktopHost host;
};

class Backend : public drawing::Backend {
public:
    Backend() { Sdl::init(); }

    ui::Size measureText(const ui::Font& font, std::string_view text, float maxWidth,
                         ui::LineBreak mode) override {
        return TextLayout::measure(font, text, maxWidth, mode);
    }
    std::optional<ui::Image::Decoded> decodeImage(std::string_view bytes) override {
        return ImageCodec::decode(bytes);
    }
    std::optional<std::string> encodeImage(const ui::Image& image, ui::Image::Format format,
                                           float quality) override {
        return ImageCodec::encode(image, format, quality);
    }
    std::shared_ptr<ui::WebLayout> layoutPage(const std::string& html, float width,
                                              const ui::WebImages& images) override {
        return HtmlDocument::make(html, width, images);
    }
    bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path) override {
        return render::writeScreenshot(window, path);
    }
    std::unique_ptr<drawing::Desktop> openDesktop(ui::Window& window, foundation::RunLoop& loop,
                                                  int scale) override {
        auto desktop = std::make_unique<OpenDesktop>();
        desktop->host.setWindow(&window);
        // A failed open leaves the run loop untouched, as attaching comes after it, and the host
        // is destroyed on return.
        if (!desktop->host.open({scale})) {
            return nullptr;
        }
        desktop->host.attach(loop);
        return desktop;
    }
};

} // namespace

drawing::Backend& renderBackend() {
    static Backend backend;
    return backend;
}

} // namespace zarvo::platform::render

// What the client program looks up after opening the library.
extern "C" __attribute__((visibility("default"))) zarvo::platform::drawing::Backend*
zarvo_drawing_backend() {
    // C linkage keeps the symbol's name plain, so it can be looked up by that name.
    return &zarvo::platform::render::renderBackend();
}
