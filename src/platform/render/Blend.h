#pragma once

#include <cstddef>
#include <cstdint>

namespace zarvo::platform::render::blend {

// Row kernels of the canvas' source-over blending, on pixels of R, G, B, A
// bytes. Each has a plain form, the definition, and the form drawing uses:
// 16-bit lanes of SSE2 where the machine has it (always on x86-64), else the
// plain one. Both give the same bytes, rounding included.

// A translucent fill: each byte of the row becomes (k[channel] + byte * inv) / 255,
// with k = colour * a + 127 (alpha: a * 255 + 127) and inv = 255 - a.
void fillRow(std::uint8_t* row, std::size_t pixels, const std::uint16_t (&k)[4],
             std::uint16_t inv);
void fillRowPlain(std::uint8_t* row, std::size_t pixels, const std::uint16_t (&k)[4],
                  std::uint16_t inv);

// Source pixels over the row, each source alpha first multiplied by alpha / 255.
void pictureRow(const std::uint8_t* source, std::uint8_t* row, std::size_t pixels, int alpha);
void pictureRowPlain(const std::uint8_t* source, std::uint8_t* row, std::size_t pixels, int alpha);

// Whether fillRow and pictureRow use vector code on this machine.
constexpr bool kVectorised =
#if defined(__SSE2__)
    true;
#else
    false;
#endif

} // namespace zarvo::platform::render::blend
