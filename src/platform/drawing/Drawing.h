#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/WebLayout.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform::foundation {
class RunLoop;
}
namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::drawing {

// The desktop window while it is open; destroying it closes the window and
// takes its handlers off the run loop.
class Desktop {
public:
    virtual ~Desktop() = default;
};

// What the program needs of the renderer. The renderer stands on SDL2,
// SDL2_ttf, SDL2_image and litehtml, which hold most of the program's
// libraries and pages, so the client program gets it from a library of its
// own opened on first need: a headless run that draws, measures and decodes
// nothing never loads any of them.
class Backend {
public:
    virtual ~Backend() = default;

    virtual ui::Size measureText(const ui::Font& font, std::string_view text, float maxWidth,
                                 ui::LineBreak mode) = 0;
    virtual std::optional<ui::Image::Decoded> decodeImage(std::string_view bytes) = 0;
    virtual std::optional<std::string> encodeImage(const ui::Image& image, ui::Image::Format format,
                                                   float quality) = 0;
    virtual std::shared_ptr<ui::WebLayout> layoutPage(const std::string& html, float width,
                                                      const ui::WebImages& images) = 0;
    virtual bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path) = 0;
    // Null when there is no display to open a window on.
    virtual std::unique_ptr<Desktop> openDesktop(ui::Window& window, foundation::RunLoop& loop,
                                                 int scale) = 0;
};

// The library the client program opens, from the folder the program itself
// lies in (the build puts both there), whatever the current directory.
inline constexpr const char* kLibraryName = "libzarvo-render.so";
// The function of that library that hands out its backend.
inline constexpr const char* kEntryPoint = "zarvo_drawing_backend";

// Programs that link the renderer in hand it over here; then nothing is opened.
void setBackend(Backend* backend);
// The backend, the library opened on the first call. Null when it cannot be
// opened: that is logged once, with the loader's reason, and then text is
// measured by the estimate, pictures decode to nothing and nothing is drawn.
Backend* backend();

// Font measurement, image decoding and encoding and the web view's layout
// forwarded to the backend, so they open the library only when first used.
void installHooks();

// Through the backend; false (logged) without one.
bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path);
std::unique_ptr<Desktop> openDesktop(ui::Window& window, foundation::RunLoop& loop, int scale);

} // namespace zarvo::platform::drawing
