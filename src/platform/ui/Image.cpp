/*
 * Turns picture files, raw bytes and pixel buffers into shared immutable images, with decoding and
 * encoding delegated to replaceable hooks. A file whose header gives a usable size is kept as
 * encoded bytes until something first asks for its pixels; other input is decoded at once and
 * refused if the result fails the size check. The hooks, the cache of named resources and the set
 * of logged messages share one process-wide object, so installing a decoder affects pictures that
 * already exist but are not yet decoded.
 */
#include "platform/ui/Image.h"

#include "platform/ui/GifDecoder.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <system_error>

namespace zarvo::platform::ui {

namespace fd = platform::foundation;

namespace {

// Picture files above this are not read at all.
constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;

struct Hooks {
    Image::Decoder decoder;
    Image::Encoder encoder;
    std::map<std::string, ImagePtr> cache; // by resolved path
    std::set<std::string> reported;        // messages already logged
};

// Built on the first call, so code that runs during static initialisation elsewhere can already
// install a hook.
Hooks& hooks() {
    static Hooks h;
    return h;
}

// insert() reports whether the text was new, so a picture asked for on every draw logs its failure
// once until clearCache().
void reportOnce(const std::string& message) {
    if (hooks().reported.insert(message).second) {
        fd::log(message);
    }
}

// The sign and upper limit are tested before the multiplication, so the casts never see a negative
// side and the product stays small. A 2 by 3 picture needs exactly 24 bytes; a longer buffer is
// refused just like a shorter one.
bool valid(const Image::Decoded& d) {
    return d.width > 0 && d.height > 0 && d.width <= Image::kMaxDimension &&
           d.height <= Image::kMaxDimension &&
           d.rgba.size() ==
               static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height) * 4;
}

// The cast stops a byte such as 0x89 from turning negative where char is signed, which would spoil
// the shifts and comparisons in sniffSize().
unsigned byteAt(std::string_view b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    // The size is checked before reading, so an oversized file costs no memory. A file of exactly
    // the limit still passes.
    auto bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > kMaxFileBytes) {
        return std::nullopt;
    }
    return fd::Files::readAll(path);
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

Image::Image(Key, std::string name, Size size, Decoded pixels)
    : name_(std::move(name)), size_(size), pixels_(std::move(pixels)) {}

Image::Image(Key, std::string name, Size size, std::string encoded)
    : name_(std::move(name)), size_(size), encoded_(std::move(encoded)) {}

// Changes mutable members from a const method: an empty encoded_ means the decoding was already
// tried or was never needed. A failure is therefore final for this object, leaving empty pixels
// while size() keeps the header's value.
const Image::Decoded& Image::decoded() const {
    if (encoded_.empty()) {
        return pixels_;
    }
    // Whatever the outcome, the bytes go: one copy of the picture stays.
    const std::string bytes = std::move(encoded_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; the test at the
    // top relies on that.
    encoded_.clear();
    std::optional<Decoded> d;
    if (hooks().decoder) {
        d = hooks().decoder(bytes);
    }
    if (d && valid(*d)) {
        pixels_ = std::move(*d);
    } else {
        reportOnce("Image unreadable: " + name_);
    }
    return pixels_;
}

ImagePtr Image::load(const std::filesystem::path& path, std::string name) {
    auto bytes = readFile(path);
    if (!bytes) {
        return nullptr;
    }
    const std::optional<Size> header = sniffSize(*bytes);
    // Without a decoder any readable file gives an image, even one whose header is not recognised;
    // its size is then zero.
    if (!hasDecoder()) {
        return std::make_shared<const Image>(Key{}, std::move(name), header.value_or(Size{}),
                                             Decoded{});
    }
    const auto cap = static_cast<float>(kMaxDimension);
    // A header with a zero side or one above the limit is not refused here. It falls through to
    // the immediate decode, where the real dimensions decide.
    if (header && header->width > 0 && header->height > 0 && header->width <= cap &&
        header->height <= cap) {
        // Decoded when first drawn: many pictures are made long before they show.
        return std::make_shared<const Image>(Key{}, std::move(name), *header, std::move(*bytes));
    }
    // No header we can read: only the decoder can tell.
    auto decoded = hooks().decoder(*bytes);
    if (!decoded || !valid(*decoded)) {
        reportOnce("Image unreadable: " + name);
        return nullptr;
    }
    Size size{static_cast<float>(decoded->width), static_cast<float>(decoded->height)};
    return std::make_shared<const Image>(Key{}, std::move(name), size, std::move(*decoded));
}

// The extension counts only if it is a known picture type: "a.PNG" looks for type "PNG" with its
// case kept, while "a.b" stays whole and is tried as png, jpg, then gif. The first path found
// settles the result, so a png that fails to load is not followed by a try at the jpg.
ImagePtr Image::named(std::string_view name) {
    std::string base(name);
    std::vector<std::string> types;
    auto dot = base.rfind('.');
    std::string ext = dot == std::string::npos ? "" : lower(base.substr(dot + 1));
    if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "gif") {
        types.push_back(base.substr(dot + 1));
        base.resize(dot);
    } else {
        types = {"png", "jpg", "gif"};
    }
    for (const auto& type : types) {
        auto path = fd::Bundle::main().pathForResource(base, type);
        if (!path) {
            continue;
        }
        // Keyed by path rather than by the requested name, so "x" and "x.png" share one entry when
        // they resolve to the same file.
        std::string key = path->string();
        auto& cache = hooks().cache;
        if (auto it = cache.find(key); it != cache.end()) {
            return it->second;
        }
        auto image = load(*path, path->filename().string());
        // Failures stay out of the cache, so a later call reads the file again.
        if (image) {
            cache.emplace(key, image);
        }
        return image;
    }
    reportOnce("Image not found: " + std::string(name));
    return nullptr;
}

ImagePtr Image::fromFile(const std::filesystem::path& path) {
    return load(path, path.filename().string());
}

// Decodes straight away, unlike a file with a readable header, because the answer must already
// tell whether the bytes are a picture. Failure is not logged.
ImagePtr Image::fromData(std::string_view bytes, std::string name) {
    if (!hasDecoder() || bytes.empty()) {
        return nullptr;
    }
    auto decoded = hooks().decoder(bytes);
    if (!decoded || !valid(*decoded)) {
        return nullptr;
    }
    return fromPixels(std::move(*decoded), std::move(name));
}

ImagePtr Image::fromPixels(Decoded pixels, std::string name) {
    if (!valid(pixels)) {
        return nullptr;
    }
    Size size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return std::make_shared<const Image>(Key{}, std::move(name), size, std::move(pixels));
}

std::optional<std::string> Image::encodePNG() const {
    // The encoder is tested first because hasPixels() may trigger the deferred decode, which would
    // be wasted work without one.
    if (!hooks().encoder || !hasPixels()) {
        return std::nullopt;
    }
    return hooks().encoder(*this, Format::PNG, 1.0f);
}

std::optional<std::string> Image::encodeJPEG(float quality) const {
    if (!hooks().encoder || !hasPixels()) {
        return std::nullopt;
    }
    // Quality is brought into 0 to 1 before the hook sees it, so 1.5 arrives as 1.
    return hooks().encoder(*this, Format::JPEG, std::clamp(quality, 0.0f, 1.0f));
}

void Image::setDecoder(Decoder d) {
    hooks().decoder = std::move(d);
    // Entries loaded without pixels must not outlive the switch.
    hooks().cache.clear();
}

void Image::setEncoder(Encoder e) {
    hooks().encoder = std::move(e);
}

bool Image::hasDecoder() {
    return static_cast<bool>(hooks().decoder);
}

// Images still held elsewhere live on; only the cache's own references go. Messages already logged
// may appear again.
void Image::clearCache() {
    hooks().cache.clear();
    hooks().reported.clear();
}

std::optional<Size> Image::sniffSize(std::string_view b) {
    auto be16 = [&](std::size_t i) { return (byteAt(b, i) << 8) | byteAt(b, i + 1); };
    auto be32 = [&](std::size_t i) { return (be16(i) << 16) | be16(i + 2); };
    auto le16 = [&](std::size_t i) { return byteAt(b, i) | (byteAt(b, i + 1) << 8); };
    auto size = [](unsigned w, unsigned h) {
        return Size{static_cast<float>(w), static_cast<float>(h)};
    };

    // The 24 bytes cover the signature, the chunk length and name, and the two big-endian sides at
    // offsets 16 and 20.
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        b.substr(12, 4) == "IHDR") {
        return size(be32(16), be32(20));
    }
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        // The decoder's canvas: the screen, grown to hold the first frame.
        if (auto frame = findGifFrame(b)) {
            return size(frame->canvasWidth(), frame->canvasHeight());
        }
        return size(le16(6), le16(8));
    }
    if (b.size() >= 4 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8) {
        std::size_t i = 2;
        // Nine bytes from the marker reach the end of the width field, so each read inside the
        // loop stays within the data.
        while (i + 9 <= b.size()) {
            if (byteAt(b, i) != 0xFF) {
                return std::nullopt;
            }
            unsigned marker = byteAt(b, i + 1);
            if (marker == 0xFF) { // fill byte
                ++i;
                continue;
            }
            // These three codes lie in the frame header range but introduce other segments, so
            // their bytes must not be taken for a size.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
            if (sof) {
                // Height is stored before width, hence the swapped offsets. Bytes 01 40 at i + 7
                // give a width of 320.
                return size(be16(i + 7), be16(i + 5));
            }
            // These markers stand alone with no length field, so only their two bytes are skipped.
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                i += 2;
                continue;
            }
            // The stored length includes its own two bytes but not the marker: a length of 16
            // moves i by 18. Even a length of zero advances by two, so the loop ends.
            i += 2 + be16(i + 2);
        }
    }
    return std::nullopt;
}

} // namespace zarvo::platform::ui
