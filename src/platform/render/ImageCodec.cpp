/*
 * Converts between encoded picture bytes and RGBA pixels through SDL_image. Decoding runs cheap
 * checks on the raw bytes first (type, size, PNG chunks, header dimensions), then lets the library
 * allocate pixels, checks the real dimensions again and copies them out as tightly packed rows.
 * Encoding goes the other way: an image is wrapped as a surface, and the encoder writes through
 * SDL_RWops callbacks into a string held by the caller. Failures come back as an empty optional or
 * a null pointer.
 */
#include "platform/render/ImageCodec.h"

#include "platform/ui/GifDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zarvo::platform::render {

namespace {

// A growable memory sink for IMG_Save*_RW, which only knows SDL_RWops.
struct Sink {
    std::string bytes;
    // May lie past the end of bytes after a seek; reads there give nothing and a write fills the
    // gap with zeros.
    std::size_t pos = 0;
};

Sint64 sinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Sink*>(rw->hidden.unknown.data1)->bytes.size());
}

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->pos)
                                          : static_cast<Sint64>(s->bytes.size());
    Sint64 target = base + offset;
    // A target before the start fails and leaves the position as it was.
    if (target < 0) {
        return -1;
    }
    s->pos = static_cast<std::size_t>(target);
    return target;
}

std::size_t sinkRead(SDL_RWops* rw, void* ptr, std::size_t size, std::size_t num) {
    auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    // The size test also keeps the division below from dividing by zero.
    if (size == 0 || s->pos >= s->bytes.size()) {
        return 0;
    }
    // Whole items only: with 10 bytes left and size 4, n is 2 and the position moves by 8.
    std::size_t n = std::min(num, (s->bytes.size() - s->pos) / size);
    std::memcpy(ptr, s->bytes.data() + s->pos, n * size);
    s->pos += n * size;
    return n;
}

std::size_t sinkWrite(SDL_RWops* rw, const void* ptr, std::size_t size, std::size_t num) {
    auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    std::size_t n = size * num;
    // Grows only when the write passes the end, so an encoder that seeks back to patch earlier
    // bytes overwrites them in place.
    if (s->pos + n > s->bytes.size()) {
        s->bytes.resize(s->pos + n);
    }
    std::memcpy(s->bytes.data() + s->pos, ptr, n);
    s->pos += n;
    return num;
}

// Frees the SDL_RWops but not the Sink, whose bytes encodeSurface still has to take after the
// encoder has closed the stream.
int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* openSink(Sink& sink) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        return nullptr;
    }
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream keeps a bare pointer, so the Sink must stay in place and outlive it.
    rw->hidden.unknown.data1 = &sink;
    return rw;
}

// The PNG reader trusts chunk lengths: one claiming a gigabyte in a file of a
// hundred bytes kept it inflating nothing for over a minute (found by
// fuzzing). Every chunk must lie inside the file, up to the closing IEND.
bool wellFormedPng(std::string_view b) {
    // Chunks start after the 8-byte signature. Each takes 12 bytes besides its data: a big-endian
    // length, a type and a checksum, 4 bytes each.
    std::size_t i = 8;
    while (i + 12 <= b.size()) {
        std::size_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            n = (n << 8) | static_cast<unsigned char>(b[i + k]);
        }
        // The loop condition keeps this subtraction from wrapping. In a 100-byte file the first
        // chunk, at 8, may claim at most 80 bytes.
        if (n > b.size() - i - 12) {
            return false;
        }
        if (b.substr(i + 4, 4) == "IEND") {
            return true;
        }
        i += 12 + n;
    }
    return false;
}

} // namespace

// The names double as the type argument of IMG_LoadTyped_RW, so they must stay ones SDL_image
// knows.
const char* ImageCodec::typeOf(std::string_view b) {
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        return "PNG";
    }
    if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF &&
        static_cast<unsigned char>(b[1]) == 0xD8 && static_cast<unsigned char>(b[2]) == 0xFF) {
        return "JPG";
    }
    if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        return "GIF";
    }
    return nullptr;
}

std::optional<ui::Image::Decoded> ImageCodec::decode(std::string_view bytes) {
    const char* type = typeOf(bytes);
    // SDL_RWFromConstMem takes its length as an int, hence the upper limit.
    if (type == nullptr ||
        bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    if (std::string_view(type) == "GIF") {
        return ui::decodeGif(bytes); // never SDL_image's reader: see GifDecoder.h
    }
    if (std::string_view(type) == "PNG" && !wellFormedPng(bytes)) {
        return std::nullopt;
    }
    // Refuse huge pictures from their header, before any pixel memory is taken.
    auto header = ui::Image::sniffSize(bytes);
    const auto cap = static_cast<float>(ui::Image::kMaxDimension);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > cap ||
        header->height > cap) {
        return std::nullopt;
    }
    Sdl::init();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return std::nullopt;
    }
    // The 1 hands the stream over: SDL_image closes it even when loading fails.
    SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, type));
    if (!loaded) {
        return std::nullopt;
    }
    // The header was read by separate code, so the size the decoder really produced is checked
    // before it sizes the buffer.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > ui::Image::kMaxDimension ||
        loaded->h > ui::Image::kMaxDimension) {
        return std::nullopt;
    }
    ui::Image::Decoded out;
    out.width = loaded->w;
    out.height = loaded->h;
    const std::size_t row = static_cast<std::size_t>(loaded->w) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(loaded->h));
    // Straight into our buffer, with no converted copy in between; palettes and
    // colour keys need the surface conversion, which turns keys into alpha.
    if (loaded->format->palette == nullptr && SDL_HasColorKey(loaded.get()) == SDL_FALSE) {
        SDL_LockSurface(loaded.get());
        const int rc = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format,
                                         loaded->pixels, loaded->pitch, SDL_PIXELFORMAT_RGBA32,
                                         out.rgba.data(), static_cast<int>(row));
        // Unlocked before the result is tested, so that the failure path releases the lock too.
        SDL_UnlockSurface(loaded.get());
        if (rc != 0) {
            return std::nullopt;
        }
        return out;
    }
    SurfacePtr rgba = Sdl::toRGBA(loaded.get());
    // The source is no longer needed once converted; freeing it here lowers peak memory during the
    // copy.
    loaded.reset();
    if (!rgba) {
        return std::nullopt;
    }
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, because a surface's pitch may be larger than width * 4 while the output has
        // no padding.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * row, src, row);
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}

SurfacePtr ImageCodec::wrap(const ui::Image& image) {
    if (!image.hasPixels()) {
        return nullptr;
    }
    // SDL only reads a source surface; the cast does not lead to writes.
    void* pixels = const_cast<std::uint8_t*>(image.pixels().data());
    // SDL does not own pixels passed this way, so freeing the surface leaves the image's buffer
    // alone.
    return SurfacePtr(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.pixelWidth(), image.pixelHeight(), 32,
                                           image.pixelWidth() * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<std::string> ImageCodec::encodeSurface(SDL_Surface* surface, ui::Image::Format format,
                                                     float quality) {
    if (surface == nullptr) {
        return std::nullopt;
    }
    Sdl::init();
    Sink sink;
    SDL_RWops* rw = openSink(sink);
    if (rw == nullptr) {
        return std::nullopt;
    }
    int rc = 0;
    if (format == ui::Image::Format::PNG) {
        rc = IMG_SavePNG_RW(surface, rw, 1);
    } else {
        // JPEG has no alpha: flatten onto white like the phone's encoder.
        SurfacePtr flat = Sdl::makeSurface(surface->w, surface->h);
        if (!flat) {
            // No save call will run to close the stream on this path, so it is closed by hand.
            SDL_RWclose(rw);
            return std::nullopt;
        }
        SDL_FillRect(flat.get(), nullptr, SDL_MapRGBA(flat->format, 255, 255, 255, 255));
        // Blending makes the blit mix by alpha instead of copying it; the mode stays set on the
        // surface passed in.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(surface, nullptr, flat.get(), nullptr);
        // Quality is a fraction: 0.8 gives 80, 0 is raised to 1 and 1.5 is cut to 100. PNG ignores
        // it.
        const int q = std::clamp(static_cast<int>(std::lround(quality * 100.0f)), 1, 100);
        rc = IMG_SaveJPG_RW(flat.get(), rw, 1, q);
    }
    if (rc != 0 || sink.bytes.empty()) {
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

std::optional<std::string> ImageCodec::encode(const ui::Image& image, ui::Image::Format format,
                                              float quality) {
    // An image without pixels wraps to null, which encodeSurface turns into an empty result.
    SurfacePtr s = wrap(image);
    return encodeSurface(s.get(), format, quality);
}

} // namespace zarvo::platform::render
