#include "platform/drawing/Drawing.h"

#include "platform/foundation/Log.h"
#include "platform/ui/WebView.h"

#include <dlfcn.h>

#include <system_error>

namespace zarvo::platform::drawing {

namespace {

Backend* linkedIn = nullptr;

// Beside the running program, wherever it was started from; the bare name
// (the loader's own search) when the program cannot be found.
std::string libraryPath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(kLibraryName) : (program.parent_path() / kLibraryName).string();
}

// The library's backend, opened once; null for good when it cannot be.
Backend* opened() {
    static Backend* const loaded = []() -> Backend* {
        const std::string path = libraryPath();
        // RTLD_NOW: a symbol the program lacks fails here, with its name,
        // rather than as a crash in the middle of a frame.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            foundation::logf("drawing: cannot load %s (%s): nothing is drawn", path.c_str(),
                             why != nullptr ? why : "unknown reason");
            return nullptr;
        }
        using Entry = Backend* (*)();
        auto* entry = reinterpret_cast<Entry>(dlsym(library, kEntryPoint));
        Backend* b = entry != nullptr ? entry() : nullptr;
        if (b == nullptr) {
            foundation::logf("drawing: %s has no %s: nothing is drawn", path.c_str(), kEntryPoint);
        }
        // Never closed: the hooks and the desktop hold its code to the end.
        return b;
    }();
    return loaded;
}

} // namespace

void setBackend(Backend* b) {
    linkedIn = b;
}

Backend* backend() {
    return linkedIn != nullptr ? linkedIn : opened();
}

void installHooks() {
    ui::Font::setMeasurer([](const ui::Font& font, std::string_view text, float maxWidth,
                             ui::LineBreak mode) {
        if (Backend* b = backend()) {
            return b->measureText(font, text, maxWidth, mode);
        }
        return ui::Font::estimate(font, text, maxWidth, mode);
    });
    ui::Image::setDecoder([](std::string_view bytes) -> std::optional<ui::Image::Decoded> {
        if (Backend* b = backend()) {
            return b->decodeImage(bytes);
        }
        return std::nullopt;
    });
    ui::Image::setEncoder([](const ui::Image& image, ui::Image::Format format,
                             float quality) -> std::optional<std::string> {
        if (Backend* b = backend()) {
            return b->encodeImage(image, format, quality);
        }
        return std::nullopt;
    });
    ui::WebView::setLayoutEngine([](const std::string& html, float width,
                                    const ui::WebImages& images) -> std::shared_ptr<ui::WebLayout> {
        if (Backend* b = backend()) {
            return b->layoutPage(html, width, images);
        }
        return nullptr;
    });
}

bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path) {
    Backend* b = backend();
    return b != nullptr && b->writeScreenshot(window, path);
}

std::unique_ptr<Desktop> openDesktop(ui::Window& window, foundation::RunLoop& loop, int scale) {
    Backend* b = backend();
    if (b == nullptr) {
        foundation::log("desktop: no drawing library, running headless");
        return nullptr;
    }
    return b->openDesktop(window, loop, scale);
}

} // namespace zarvo::platform::drawing
