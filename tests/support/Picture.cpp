/*
 * Decodes a PNG into one flat RGBA buffer in the constructor, then answers colour questions from
 * that buffer. A failed read leaves the size at 0 and the buffer empty, so ok() is false and the
 * pixel queries give black or 0. The area queries rest on at() and count(): marked() first asks
 * commonest() for the ground, then counts the pixels that stray from it.
 */
#include "support/Picture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace zarvo::testing {

Picture::Picture(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error_ = path.string() + ": " + image.message;
        return;
    }
    // Must be set before PNG_IMAGE_SIZE, which reckons the buffer from it; libpng converts the
    // file's own pixel layout to this one.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error_ = path.string() + ": " + image.message;
        png_image_free(&image);
        return;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    rgba_ = std::move(pixels);
}

Rgb Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    // Rows have no padding: in a picture 320 wide, (10, 2) starts at byte (2 * 320 + 10) * 4 =
    // 2600.
    const std::uint8_t* p = rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2]};
}

int Picture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3];
}

Rgb Picture::commonest(Area area) const {
    std::map<std::tuple<int, int, int>, int> seen;
    // Used for its clipped walk alone: the test tallies colours and the returned total is dropped.
    count(area, [&seen](Rgb c) {
        ++seen[{c.r, c.g, c.b}];
        return false;
    });
    if (seen.empty()) {
        return {};
    }
    // On a tie the smallest (r, g, b) wins, as the map is ordered and max_element keeps the first
    // maximum.
    const auto ground =
        std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    return {std::get<0>(ground), std::get<1>(ground), std::get<2>(ground)};
}

int Picture::marked(Area area, int tolerance) const {
    const Rgb g = commonest(area);
    return count(area, [&](Rgb c) { return !c.near(g, tolerance); });
}

double contrastRatio(Rgb a, Rgb b) {
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](Rgb c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter: black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Picture::differing(Area a, Area b, int tolerance) const {
    int n = 0;
    // Walks the overlap of the two sizes without clipping to the picture, so a pixel outside it
    // compares as black.
    for (int y = 0; y < std::min(a.h, b.h); ++y) {
        for (int x = 0; x < std::min(a.w, b.w); ++x) {
            n += at(a.x + x, a.y + y).near(at(b.x + x, b.y + y), tolerance) ? 0 : 1;
        }
    }
    return n;
}

} // namespace zarvo::testing
