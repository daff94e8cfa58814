#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zarvo::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    // Every channel above `floor`: white text on the dark grounds.
    bool light(int floor = 225) const { return r > floor && g > floor && b > floor; }
    // Every channel within `tolerance` of `want`.
    bool near(Rgb want, int tolerance = 3) const {
        return std::abs(r - want.r) <= tolerance && std::abs(g - want.g) <= tolerance &&
               std::abs(b - want.b) <= tolerance;
    }
};

// A PNG read back as RGBA, for the tests that check what a screenshot shows.
// Coordinates are the picture's: a window's screenshot has the 20-point status
// strip above the screen's view.
//
//   const Picture pic(h.screenshotOf("PlantillaViewController"));
//   ASSERT_TRUE(pic.ok()) << pic.error();
//   EXPECT_TRUE(pic.at(300, 78).near({16, 40, 72}));
//   EXPECT_GT(pic.lightPixels({0, 340, 136, 50}), 20);
//   EXPECT_EQ(pic.count({0, 20, 320, 44}, [](Rgb c) { return c.near({255, 0, 0}); }), 0);
class Picture {
public:
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };

    explicit Picture(const std::filesystem::path& path);

    bool ok() const { return !rgba_.empty(); }
    // Why it could not be read; empty when it was.
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Black outside the picture.
    Rgb at(int x, int y) const;
    int alphaAt(int x, int y) const;
    // The pixels of the area (clipped to the picture) that pass the test.
    template <typename Test> int count(Area area, Test test) const {
        int n = 0;
        for (int y = std::max(0, area.y); y < std::min(height_, area.y + area.h); ++y) {
            for (int x = std::max(0, area.x); x < std::min(width_, area.x + area.w); ++x) {
                n += test(at(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    // The light pixels of the area (see Rgb::light).
    int lightPixels(Area area, int floor = 225) const {
        return count(area, [floor](Rgb c) { return c.light(floor); });
    }
    // The commonest colour of the area: its ground.
    Rgb commonest(Area area) const;
    // The pixels of the area that stand out from its ground (its commonest
    // colour) by more than `tolerance` in a channel: text, an icon, a mark.
    int marked(Area area, int tolerance = 24) const;
    // The pixels at which two areas of the same size differ by more than
    // `tolerance` in a channel: a row drawn otherwise than another.
    int differing(Area a, Area b, int tolerance = 24) const;
    // Rows of 4 bytes a pixel, top first.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::string error_;
};

// The contrast of two colours as the readability guidelines reckon it, from
// 1 (the same) to 21 (black on white); body text wants 4.5 or more.
double contrastRatio(Rgb a, Rgb b);

} // namespace zarvo::testing
