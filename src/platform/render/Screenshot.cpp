/*
 * Turns a window or a single view tree into a PNG file. Both public overloads draw with a Renderer
 * of their own into an SDL surface and then meet in save(), which encodes the whole picture in
 * memory before the file is touched. RGBA32 surfaces go straight to libpng, and anything else goes
 * through ImageCodec. Each failure ends as a false result.
 */
#include "platform/render/Screenshot.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "platform/ui/View.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::render {

namespace {

// libpng may call this many times for one picture; each call adds its piece to the string handed
// over as the io pointer.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

// libpng reports errors by longjmp, so nothing here has a destructor.
bool writePng(SDL_Surface* surface, png_bytep* rows, std::string* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call jumps back here with a non-zero value, so this one branch
    // also cleans up after a half-written picture.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, &appendToString, nullptr);
    // Flat interface pictures: the fastest level and no filters cost a few
    // percent in size and save most of the time.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w),
                 static_cast<png_uint_32>(surface->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The picture as a PNG; the surface is RGBA32, as the renderer makes them.
std::optional<std::string> encodeScreenshot(SDL_Surface* surface) {
    // The null test has to come first, as the second test reads through the pointer.
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        return ImageCodec::encodeSurface(surface, ui::Image::Format::PNG, 1.0f);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    // Rows are stepped by pitch, not width times four, because SDL may pad the end of a row.
    for (int y = 0; y < surface->h; ++y) {
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch;
    }
    std::string out;
    const bool ok = writePng(surface, rows.data(), &out);
    SDL_UnlockSurface(surface);
    if (!ok) {
        // save() logs SDL_GetError(), which would otherwise not mention a libpng failure.
        SDL_SetError("PNG encoding failed");
        return std::nullopt;
    }
    return out;
}

bool save(SDL_Surface* surface, const std::filesystem::path& path) {
    auto bytes = encodeScreenshot(surface);
    if (!bytes) {
        foundation::logf("render: cannot encode screenshot: %s", SDL_GetError());
        return false;
    }
    // Written whole or not at all, with ordinary file permissions.
    if (!foundation::Files::writeAtomically(path, *bytes, 0644)) {
        foundation::logf("render: cannot write screenshot %s", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path) {
    Renderer renderer;
    // The renderer owns this surface, so it must outlive the save below.
    SDL_Surface* surface = renderer.render(window);
    return surface != nullptr && save(surface, path);
}

bool writeScreenshot(const ui::View& view, const std::filesystem::path& path) {
    Renderer renderer;
    const ui::Rect frame = view.frame();
    // Sides become whole pixels from 1 to 4096: 99.5 gives 100, 0.3 gives 1, 5000 gives 4096, and
    // NaN or infinity gives 1.
    const auto clampSide = [](float v) {
        return std::isfinite(v) ? std::clamp(static_cast<int>(std::lround(v)), 1, 4096) : 1;
    };
    SurfacePtr surface = Sdl::makeSurface(clampSide(frame.width()), clampSide(frame.height()));
    if (!surface) {
        return false;
    }
    // New surfaces start transparent, so without this fill the uncovered parts would be
    // see-through.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    Canvas canvas(surface.get());
    // Cancels the frame's origin: a view at (30, 50) moves the canvas by (-30, -50) and lands in
    // the top left corner.
    canvas.state().ox = -frame.x();
    canvas.state().oy = -frame.y();
    renderer.drawView(view, canvas);
    return save(surface.get(), path);
}

} // namespace zarvo::platform::render
