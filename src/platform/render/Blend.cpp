/*
 * Blends rows of four-byte pixels in place, with one constant colour or with a source row. The
 * vector forms take four pixels a step and hand the zero to three left over to the plain forms, so
 * the two must round alike: 127 is added to the products before a division by 255 that rounds
 * down. Without SSE2 the drawing forms just call the plain ones.
 */
#include "platform/render/Blend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zarvo::platform::render::blend {

void fillRowPlain(std::uint8_t* row, std::size_t pixels, const std::uint16_t (&k)[4],
                  std::uint16_t inv) {
    const std::size_t n = pixels * 4;
    for (std::size_t i = 0; i < n; ++i) {
        // A pixel starts at a multiple of four, so i & 3 is the channel. Red 255 with a = 128 over
        // 100: k = 32,767, inv = 127, and (32,767 + 12,700) / 255 = 178.
        row[i] = static_cast<std::uint8_t>((k[i & 3] + row[i] * unsigned{inv}) / 255);
    }
}

void pictureRowPlain(const std::uint8_t* s, std::uint8_t* d, std::size_t pixels, int alpha) {
    for (std::size_t x = 0; x < pixels; ++x, s += 4, d += 4) {
        int a = s[3];
        if (alpha < 255) {
            a = (a * alpha + 127) / 255;
        }
        if (a == 0) {
            continue;
        }
        // Below alpha 255 even an opaque source fades: (255 * 254 + 127) / 255 = 254. So this
        // branch runs only unfaded, and the source bytes can be copied as they are.
        if (a == 255) {
            // Opaque runs are copied whole.
            std::size_t run = 1;
            while (x + run < pixels && s[run * 4 + 3] == 255) {
                ++run;
            }
            std::memcpy(d, s, run * 4);
            // The loop's own step moves past the last pixel of the run.
            x += run - 1;
            s += (run - 1) * 4;
            d += (run - 1) * 4;
            continue;
        }
        const int inv = 255 - a;
        d[0] = static_cast<std::uint8_t>((s[0] * a + d[0] * inv + 127) / 255);
        d[1] = static_cast<std::uint8_t>((s[1] * a + d[1] * inv + 127) / 255);
        d[2] = static_cast<std::uint8_t>((s[2] * a + d[2] * inv + 127) / 255);
        // The source term 255 * a divides exactly, so it can stand outside: a = 128 over 64 gives
        // 128 + (8,128 + 127) / 255 = 160.
        d[3] = static_cast<std::uint8_t>(a + (d[3] * inv + 127) / 255);
    }
}

#if defined(__SSE2__)

namespace {

// x / 255 rounded down, exact for every 16-bit x: (x * 0x8081) >> 23.
inline __m128i div255(__m128i x) {
    // The high half of the product is a shift by 16; seven more make 23. The cast to short only
    // carries the bits.
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m128i load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void store(std::uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Two pixels in 16-bit lanes: (k + d * inv) / 255 with each pixel's own alpha
// taken from the source's fourth lane, which the result's alpha lane uses as
// 255 so that it comes out a + d(255 - a) / 255 like the colours.
inline __m128i overTwo(__m128i s, __m128i d, __m128i alpha, bool faded) {
    const __m128i c127 = _mm_set1_epi16(127);
    const __m128i c255 = _mm_set1_epi16(255);
    // 0xFF repeats lane 3 across each half, which puts each pixel's alpha beside its own colours.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    if (faded) {
        a = div255(_mm_add_epi16(_mm_mullo_epi16(a, alpha), c127));
    }
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    // Lanes hold at most 255, so or-ing 255 into the alpha lane sets it to exactly 255.
    const __m128i k = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, alphaLanes), a), c127);
    const __m128i inv = _mm_sub_epi16(c255, a);
    // Clear and opaque pixels in a mixed pair need no branch: a = 0 gives (127 + d * 255) / 255 =
    // d, and a = 255 gives s.
    return div255(_mm_add_epi16(k, _mm_mullo_epi16(d, inv)));
}

} // namespace

void fillRow(std::uint8_t* row, std::size_t pixels, const std::uint16_t (&k)[4],
             std::uint16_t inv) {
    // k can exceed what a short holds, but the lanes are added and divided as unsigned 16-bit
    // values, so only the bits matter.
    const auto lane = [&](int i) { return static_cast<short>(k[i]); };
    const __m128i kk = _mm_setr_epi16(lane(0), lane(1), lane(2), lane(3), lane(0), lane(1),
                                      lane(2), lane(3));
    const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i zero = _mm_setzero_si128();
    std::size_t x = 0;
    // k + byte * inv stays below 65,536: 255 * a + 127 + 255 * (255 - a) = 65,152.
    for (; x + 4 <= pixels; x += 4) {
        const __m128i d = load(row + x * 4);
        const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), vinv), kk);
        const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), vinv), kk);
        store(row + x * 4, _mm_packus_epi16(div255(lo), div255(hi)));
    }
    fillRowPlain(row + x * 4, pixels - x, k, inv);
}

void pictureRow(const std::uint8_t* source, std::uint8_t* row, std::size_t pixels, int alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i valpha = _mm_set1_epi16(static_cast<short>(alpha));
    const bool faded = alpha < 255;
    std::size_t x = 0;
    for (; x + 4 <= pixels; x += 4) {
        if (!faded && x + 16 <= pixels) {
            // Sixteen opaque pixels at a time while they last.
            const __m128i s0 = load(source + x * 4), s1 = load(source + x * 4 + 16);
            const __m128i s2 = load(source + x * 4 + 32), s3 = load(source + x * 4 + 48);
            // An alpha byte stays 255 through the and only if it is 255 in all four blocks, so one
            // compare answers for sixteen pixels.
            const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), _mm_and_si128(s2, s3));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(all, alphaBytes), alphaBytes)) ==
                0xFFFF) {
                store(row + x * 4, s0);
                store(row + x * 4 + 16, s1);
                store(row + x * 4 + 32, s2);
                store(row + x * 4 + 48, s3);
                // With the loop's own 4 this makes the sixteen pixels just stored.
                x += 12;
                continue;
            }
        }
        const __m128i s = load(source + x * 4);
        // Pictures are mostly clear or opaque: four such pixels are skipped or copied.
        const __m128i sa = _mm_and_si128(s, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(sa, zero)) == 0xFFFF) {
            continue;
        }
        // Faded opaque pixels have to be blended, so only unfaded ones are copied.
        if (!faded && _mm_movemask_epi8(_mm_cmpeq_epi8(sa, alphaBytes)) == 0xFFFF) {
            store(row + x * 4, s);
            continue;
        }
        const __m128i d = load(row + x * 4);
        const __m128i lo =
            overTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), valpha, faded);
        const __m128i hi =
            overTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), valpha, faded);
        store(row + x * 4, _mm_packus_epi16(lo, hi));
    }
    pictureRowPlain(source + x * 4, row + x * 4, pixels - x, alpha);
}

#else

void fillRow(std::uint8_t* row, std::size_t pixels, const std::uint16_t (&k)[4],
             std::uint16_t inv) {
    fillRowPlain(row, pixels, k, inv);
}

void pictureRow(const std::uint8_t* source, std::uint8_t* row, std::size_t pixels, int alpha) {
    pictureRowPlain(source, row, pixels, alpha);
}

#endif

} // namespace zarvo::platform::render::blend
