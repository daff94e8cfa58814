// The vector row kernels against the plain ones that define them: every
// alpha over every byte value, rows whose length leaves a tail, and runs of
// clear and opaque pixels that the vector code skips or copies whole.
#include "platform/render/Blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zarvo::platform::render {
namespace {

// Long enough for every byte value in every channel and for runs ahead of
// them, with a tail of three pixels past the last group of four.
constexpr std::size_t kPixels = 291;

std::vector<std::uint8_t> everyByte() {
    std::vector<std::uint8_t> row(kPixels * 4);
    for (std::size_t i = 0; i < kPixels; ++i) {
        row[i * 4 + 0] = static_cast<std::uint8_t>(i);
        row[i * 4 + 1] = static_cast<std::uint8_t>(255 - i % 256);
        row[i * 4 + 2] = static_cast<std::uint8_t>(i * 7);
        row[i * 4 + 3] = static_cast<std::uint8_t>(i * 3 + 1);
    }
    return row;
}

TEST(BlendKernels, TranslucentFillsAgreeWithThePlainRow) {
    for (int a = 1; a < 255; ++a) {
        for (int colour : {0, 1, 128, 254, 255}) {
            const std::uint16_t k[4] = {static_cast<std::uint16_t>(colour * a + 127),
                                        static_cast<std::uint16_t>((255 - colour) * a + 127),
                                        static_cast<std::uint16_t>(colour / 3 * a + 127),
                                        static_cast<std::uint16_t>(a * 255 + 127)};
            const auto inv = static_cast<std::uint16_t>(255 - a);
            auto vector = everyByte();
            auto plain = everyByte();
            blend::fillRow(vector.data(), kPixels, k, inv);
            blend::fillRowPlain(plain.data(), kPixels, k, inv);
            ASSERT_EQ(vector, plain) << "alpha " << a << ", colour " << colour;
        }
    }
}

// One pixel over another as the canvas has always blended them.
void referenceOver(const std::uint8_t* s, std::uint8_t* d, int alpha) {
    const int a = alpha < 255 ? (s[3] * alpha + 127) / 255 : s[3];
    if (a == 0) {
        return;
    }
    const int inv = 255 - a;
    for (int c = 0; c < 3; ++c) {
        d[c] = static_cast<std::uint8_t>((s[c] * a + d[c] * inv + 127) / 255);
    }
    d[3] = static_cast<std::uint8_t>(a + (d[3] * inv + 127) / 255);
}

TEST(BlendKernels, PicturesAgreeWithThePlainRowAndTheOnePixelBlend) {
    // A source of 16 opaque pixels, 16 clear ones, then every alpha.
    auto source = everyByte();
    for (std::size_t i = 0; i < kPixels; ++i) {
        source[i * 4 + 3] = i < 16 ? 255 : i < 32 ? 0 : static_cast<std::uint8_t>(i - 32);
    }
    for (int alpha = 0; alpha <= 255; ++alpha) {
        auto vector = everyByte();
        auto plain = everyByte();
        auto expected = everyByte();
        blend::pictureRow(source.data(), vector.data(), kPixels, alpha);
        blend::pictureRowPlain(source.data(), plain.data(), kPixels, alpha);
        for (std::size_t i = 0; i < kPixels; ++i) {
            referenceOver(&source[i * 4], &expected[i * 4], alpha);
        }
        ASSERT_EQ(plain, expected) << "fade " << alpha;
        ASSERT_EQ(vector, plain) << "fade " << alpha;
    }
}

} // namespace
} // namespace zarvo::platform::render
