#pragma once

#include "platform/ui/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::ui {

// An immutable picture. Decoding and encoding go through hooks the renderer
// installs; without a decoder, images from files carry their name and the
// size read from the file header but no pixels, so logic runs without SDL.
class Image {
    class Key {
        friend class Image;
        Key() = default;
    };

public:
    struct Decoded {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba; // width * height * 4 bytes, rows top to bottom
    };
    enum class Format { PNG, JPEG };
    using Decoder = std::function<std::optional<Decoded>(std::string_view bytes)>;
    using Encoder = std::function<std::optional<std::string>(const Image&, Format, float quality)>;

    // Decoded pictures above this size on either side are refused.
    static constexpr int kMaxDimension = 4096;
    // The most bytes a picture is downloaded with; a larger one is no picture.
    static constexpr std::size_t kMaxDownloadBytes = 1024 * 1024;

    Image(Key, std::string name, Size size, Decoded pixels);

    // A resource by name, with or without ".png" (".jpg", ".gif" kept as given);
    // kept in memory once loaded. Null when missing ("Image not found: <name>",
    // logged once per name) or undecodable.
    static std::shared_ptr<const Image> named(std::string_view name);
    static std::shared_ptr<const Image> fromFile(const std::filesystem::path& path);
    // Null for bytes that are no image, and always without a decoder.
    static std::shared_ptr<const Image> fromData(std::string_view bytes, std::string name = "");
    static std::shared_ptr<const Image> fromPixels(Decoded pixels, std::string name = "");

    // The resource or file name ("balon1.png"); "" for images made from bytes.
    const std::string& name() const { return name_; }
    // In points (one pixel per point); zero when the size is unknown.
    Size size() const { return size_; }
    // Images from files are decoded here, on first use (drawing), once.
    bool hasPixels() const { return !decoded().rgba.empty(); }
    int pixelWidth() const { return decoded().width; }
    int pixelHeight() const { return decoded().height; }
    const std::vector<std::uint8_t>& pixels() const { return decoded().rgba; }

    // Null without an encoder or without pixels.
    std::optional<std::string> encodePNG() const;
    std::optional<std::string> encodeJPEG(float quality) const;

    static void setDecoder(Decoder d);
    static void setEncoder(Encoder e);
    static bool hasDecoder();
    // Forgets cached resources and which missing names were logged.
    static void clearCache();

    // Width and height from a PNG, GIF or JPEG header.
    static std::optional<Size> sniffSize(std::string_view bytes);

    // A file's bytes, decoded on first use; the size is the header's.
    Image(Key, std::string name, Size size, std::string encoded);

private:
    static std::shared_ptr<const Image> load(const std::filesystem::path& path, std::string name);
    const Decoded& decoded() const;

    std::string name_;
    Size size_;
    // Until the first use: the file's bytes; after it, only the pixels.
    mutable std::string encoded_;
    mutable Decoded pixels_;
};

using ImagePtr = std::shared_ptr<const Image>;

} // namespace zarvo::platform::ui
