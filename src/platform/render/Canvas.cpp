/*
 * Draws rectangles, capsules, pictures and one-colour masks in software into an SDL surface,
 * source over target. Shapes go through the current scale and offset to pixels and are cut to the
 * clip, and their alpha is multiplied by the current one. Pictures are blended here when their
 * layout can be read, else by SDL's blits. A mask is taken from a picture once by coverageOf and
 * then drawn many times by drawCoverage, which keeps finished pixels inside the mask. Those pixels
 * and the scratch rows of scaled drawing change without a lock, so drawing belongs to one thread
 * at a time.
 */
#include "platform/render/Canvas.h"

#include "platform/render/Blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zarvo::platform::render {

namespace {

// Rounds before clamping, so values somewhat outside 0 to 1 end at 0 or 255. 0.5 becomes
// lround(127.5) = 128.
int toByte(float v) {
    return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255);
}

// Halves go up on both sides of zero (-0.5 gives 0, 0.5 gives 1), so a shape keeps its size when
// it moves across the origin. The clamp keeps the conversion to int defined and leaves room to
// subtract two results.
int roundPx(float v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<int>(std::floor(std::clamp(v, -1.0e6f, 1.0e6f) + 0.5f));
}

// Rectangles that do not overlap, empty ones included, give all zeros, so callers need to test
// only w and h.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {0, 0, 0, 0};
    }
    return out;
}

// One pixel copied over the area by doubling copies, so the work is done by
// memcpy (the surface's own fill is about half as fast); rows that follow one
// another in memory are filled as one block.
void fillOpaque(SDL_Surface* s, const SDL_Rect& area, const Uint8 (&pixel)[4]) {
    auto* start = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(area.y) * s->pitch +
                  static_cast<std::ptrdiff_t>(area.x) * 4;
    const auto row = static_cast<std::size_t>(area.w) * 4;
    // Equal only when the area spans full rows without padding; otherwise the bytes between rows
    // must be left alone and each row is copied separately.
    const bool contiguous = row == static_cast<std::size_t>(s->pitch);
    const std::size_t span = contiguous ? row * static_cast<std::size_t>(area.h) : row;
    // Written without a check: the area must be non-empty and inside the surface, which fillPixels
    // makes sure of by clipping first.
    std::memcpy(start, pixel, 4);
    for (std::size_t done = 4; done < span;) {
        // Never more than is already filled, so source and destination do not overlap. A span of
        // 20 bytes grows 4, 8, 16, and then takes the last 4.
        const std::size_t n = std::min(done, span - done);
        std::memcpy(start + done, start, n);
        done += n;
    }
    if (!contiguous) {
        for (int y = 1; y < area.h; ++y) {
            std::memcpy(start + static_cast<std::ptrdiff_t>(y) * s->pitch, start, row);
        }
    }
}

// Byte offsets of R, G, B and A in a 32-bit pixel of 8-bit channels, or
// false for any other layout.
bool byteLayout(const SDL_PixelFormat* f, int (&at)[4]) {
    // A shift tells a byte's place in memory only on little-endian machines, and a loss of 0 means
    // the channel has all eight bits.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || f->BytesPerPixel != 4 || f->Amask == 0 ||
        f->Rloss != 0 || f->Gloss != 0 || f->Bloss != 0 || f->Aloss != 0) {
        return false;
    }
    const Uint8 shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
    for (int i = 0; i < 4; ++i) {
        if (shifts[i] % 8 != 0) {
            return false;
        }
        // Shifts 16, 8, 0, 24 for R, G, B, A, for example, give offsets 2, 1, 0, 3.
        at[i] = shifts[i] / 8;
    }
    return true;
}

// One source pixel over one target pixel, the source's alpha multiplied by `alpha`.
inline void blendOne(const Uint8* s, Uint8* d, const int (&at)[4], int alpha) {
    int a = s[at[3]];
    if (alpha < 255) {
        a = (a * alpha + 127) / 255;
    }
    if (a == 0) {
        return;
    }
    if (a == 255) {
        // The offsets apply to the source alone; the target is written as R, G, B, A, which the
        // callers have made sure of.
        d[0] = s[at[0]];
        d[1] = s[at[1]];
        d[2] = s[at[2]];
        d[3] = 255;
        return;
    }
    const int inv = 255 - a;
    d[0] = static_cast<Uint8>((s[at[0]] * a + d[0] * inv + 127) / 255);
    d[1] = static_cast<Uint8>((s[at[1]] * a + d[1] * inv + 127) / 255);
    d[2] = static_cast<Uint8>((s[at[2]] * a + d[2] * inv + 127) / 255);
    d[3] = static_cast<Uint8>(a + (d[3] * inv + 127) / 255);
}

// A colour key hides pixels whatever their alpha says. The blending here looks at alpha alone, so
// such sources are left to SDL.
bool readable(SDL_Surface* source, SDL_Surface* target, int (&at)[4]) {
    return target->format->format == SDL_PIXELFORMAT_RGBA32 && byteLayout(source->format, at) &&
           SDL_HasColorKey(source) == SDL_FALSE;
}

// Source-over of an unscaled picture at `to`, inside the clip, with its alpha
// multiplied by `alpha`: text and pictures are mostly fully clear or fully
// opaque pixels, which this skips or copies. False when the surfaces are of a
// kind it does not read (SDL blits those).
bool blendUnscaled(SDL_Surface* source, SDL_Rect src, SDL_Surface* target, SDL_Point to,
                   const SDL_Rect& clip, int alpha) {
    int at[4];
    // Decided before anything is written, so after false the target is unchanged and another way
    // of drawing can start afresh.
    if (!readable(source, target, at)) {
        return false;
    }
    // The part inside the source, then inside the clip.
    const int sx0 = std::max(src.x, 0), sy0 = std::max(src.y, 0);
    const int sx1 = std::min(src.x + src.w, source->w), sy1 = std::min(src.y + src.h, source->h);
    // What is cut off the source's left or top moves the target by as much: src.x = -2 gives sx0 =
    // 0, and drawing starts two pixels right of `to`.
    SDL_Rect dst{to.x + sx0 - src.x, to.y + sy0 - src.y, sx1 - sx0, sy1 - sy0};
    SDL_Rect area = intersect(dst, clip);
    if (area.w <= 0 || area.h <= 0) {
        // Nothing visible counts as done; false would send the caller to SDL for no pixels.
        return true;
    }
    // The clip may cut further into dst, and the source start moves along by the same distance.
    const int offX = sx0 + area.x - dst.x, offY = sy0 + area.y - dst.y;
    // Pictures in our own byte order blend a row at a time.
    const bool ownOrder = at[0] == 0 && at[1] == 1 && at[2] == 2 && at[3] == 3;
    SDL_LockSurface(source);
    SDL_LockSurface(target);
    for (int y = 0; y < area.h; ++y) {
        const auto* s = static_cast<const Uint8*>(source->pixels) +
                        static_cast<std::ptrdiff_t>(offY + y) * source->pitch +
                        static_cast<std::ptrdiff_t>(offX) * 4;
        auto* d = static_cast<Uint8*>(target->pixels) +
                  static_cast<std::ptrdiff_t>(area.y + y) * target->pitch +
                  static_cast<std::ptrdiff_t>(area.x) * 4;
        if (ownOrder) {
            blend::pictureRow(s, d, static_cast<std::size_t>(area.w), alpha);
            continue;
        }
        for (int x = 0; x < area.w; ++x, s += 4, d += 4) {
            blendOne(s, d, at, alpha);
        }
    }
    SDL_UnlockSurface(target);
    SDL_UnlockSurface(source);
    return true;
}

// The same stretched over `dst`, each target pixel taking the nearest source
// pixel as SDL's scaled blit samples them; the part must lie in the source.
bool blendScaled(SDL_Surface* source, SDL_Rect src, SDL_Surface* target, SDL_Rect dst,
                 const SDL_Rect& clip, int alpha) {
    int at[4];
    // Unlike the unscaled form, this one does not trim a part that leaves the source: trimming
    // would change the scale. It refuses and SDL takes over.
    if (!readable(source, target, at) || src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 ||
        src.x + src.w > source->w || src.y + src.h > source->h || dst.w <= 0 || dst.h <= 0) {
        return false;
    }
    SDL_Rect area = intersect(dst, clip);
    if (area.w <= 0 || area.h <= 0) {
        return true;
    }
    // Source pixels per target pixel with 16 fraction bits, in 64 bits so that neither the shift
    // nor the later product overflows.
    const std::int64_t incX = (static_cast<std::int64_t>(src.w) << 16) / dst.w;
    const std::int64_t incY = (static_cast<std::int64_t>(src.h) << 16) / dst.h;
    auto sample = [](std::int64_t step, int i, int first, int count) {
        // Half a step is added to sample at the middle of the target pixel. Four columns shrunk to
        // two have step 131,072, which picks columns 1 and 3; two stretched to four pick 0, 0, 1,
        // 1.
        const auto n = static_cast<int>((step * i + step / 2) >> 16);
        return first + std::clamp(n, 0, count - 1);
    };
    // Static so that its memory is reused from call to call; its contents hold for this call only.
    static std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(area.w));
    for (int x = 0; x < area.w; ++x) {
        // Counted from the left edge of dst, not of the clipped area, so a picture cut by the clip
        // shows the same pixels as when drawn whole.
        columns[static_cast<std::size_t>(x)] = sample(incX, area.x - dst.x + x, src.x, src.w);
    }
    // In our own byte order the sampled pixels are gathered into a row and
    // blended as one; a picture stretched only downwards needs no gathering.
    const bool ownOrder = at[0] == 0 && at[1] == 1 && at[2] == 2 && at[3] == 3;
    const bool sameColumns = incX == std::int64_t{1} << 16;
    static std::vector<std::uint32_t> gathered;
    gathered.resize(ownOrder && !sameColumns ? static_cast<std::size_t>(area.w) : 0);
    SDL_LockSurface(source);
    SDL_LockSurface(target);
    for (int y = 0; y < area.h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(source->pixels) +
            static_cast<std::ptrdiff_t>(sample(incY, area.y - dst.y + y, src.y, src.h)) *
                source->pitch;
        auto* d = static_cast<Uint8*>(target->pixels) +
                  static_cast<std::ptrdiff_t>(area.y + y) * target->pitch +
                  static_cast<std::ptrdiff_t>(area.x) * 4;
        // A step of exactly one makes (65,536 * i + 32,768) >> 16 = i, so the columns are
        // consecutive and the source row can be read in place from the first of them.
        if (ownOrder && sameColumns) {
            blend::pictureRow(row + static_cast<std::ptrdiff_t>(columns[0]) * 4, d,
                              static_cast<std::size_t>(area.w), alpha);
            continue;
        }
        if (ownOrder) {
            const int* column = columns.data();
            std::uint32_t* out = gathered.data();
            for (std::size_t x = 0, n = gathered.size(); x < n; ++x) {
                std::memcpy(out + x, row + static_cast<std::ptrdiff_t>(column[x]) * 4, 4);
            }
            blend::pictureRow(reinterpret_cast<const Uint8*>(out), d, gathered.size(), alpha);
            continue;
        }
        for (int x = 0; x < area.w; ++x, d += 4) {
            blendOne(row + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(x)]) * 4, d,
                     at, alpha);
        }
    }
    SDL_UnlockSurface(target);
    SDL_UnlockSurface(source);
    return true;
}

} // namespace

Canvas::Canvas(SDL_Surface* target) : target_(target) {
    if (target_ != nullptr) {
        // The clip starts as the whole surface and clipTo can only shrink it. The pixel loops rely
        // on this: they stay inside the surface by cutting to the clip and check no bounds
        // themselves.
        state_.clip = {0, 0, target_->w, target_->h};
    }
}

void Canvas::restore() {
    // A restore with nothing saved keeps the current state.
    if (!stack_.empty()) {
        state_ = stack_.back();
        stack_.pop_back();
    }
}

SDL_Rect Canvas::toPixels(ui::Rect r) const {
    float x0 = state_.ox + state_.sx * r.x();
    float x1 = state_.ox + state_.sx * r.maxX();
    float y0 = state_.oy + state_.sy * r.y();
    float y1 = state_.oy + state_.sy * r.maxY();
    // A negative scale swaps the edges; putting them back in order keeps width and height from
    // going negative.
    if (x1 < x0) {
        std::swap(x0, x1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
    }
    // Both edges are rounded, not the origin and the size, so shapes that share an edge meet
    // without gap or overlap. At scale 1.5, x from 1 to 2 becomes pixels 2 to 3, and from 2 to 3
    // becomes 3 to 5.
    int ix0 = roundPx(x0);
    int iy0 = roundPx(y0);
    return {ix0, iy0, roundPx(x1) - ix0, roundPx(y1) - iy0};
}

void Canvas::clipTo(ui::Rect local) {
    // The result is never larger than the old clip; only restore widens it again.
    state_.clip = intersect(state_.clip, toPixels(local));
}

// Expects channels from 0 to 255 and the pixel in R, G, B, A order. An a of 0 needs no case of its
// own: (p * 255 + 127) / 255 is p again.
void Canvas::blendPixel(Uint8* p, int r, int g, int b, int a) const {
    if (a >= 255) {
        p[0] = static_cast<Uint8>(r);
        p[1] = static_cast<Uint8>(g);
        p[2] = static_cast<Uint8>(b);
        p[3] = 255;
        return;
    }
    const int inv = 255 - a;
    p[0] = static_cast<Uint8>((r * a + p[0] * inv + 127) / 255);
    p[1] = static_cast<Uint8>((g * a + p[1] * inv + 127) / 255);
    p[2] = static_cast<Uint8>((b * a + p[2] * inv + 127) / 255);
    p[3] = static_cast<Uint8>(a + (p[3] * inv + 127) / 255);
}

void Canvas::fillPixels(SDL_Rect px, ui::Color c) {
    if (target_ == nullptr) {
        return;
    }
    // The product is rounded once, so a faint colour under a faint state can reach 0 and draw
    // nothing.
    const int a = toByte(c.a * state_.alpha);
    if (a == 0) {
        return;
    }
    SDL_Rect area = intersect(px, state_.clip);
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    const int r = toByte(c.r), g = toByte(c.g), b = toByte(c.b);
    if (a >= 255) {
        // Opaque: what blending would write anyway, in bulk.
        const Uint8 pixel[4] = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                                255};
        SDL_LockSurface(target_);
        fillOpaque(target_, area, pixel);
        SDL_UnlockSurface(target_);
        return;
    }
    // Each channel becomes (k + channel * (255 - a)) / 255, alpha included
    // (a + d(255 - a)/255 rounds the same with k = 255a + 127): one formula
    // for all four bytes, in vector lanes.
    const auto inv = static_cast<std::uint16_t>(255 - a);
    // Here a is at most 254, so the largest value is 255 * 254 + 127 = 64,897, which fits 16 bits.
    const std::uint16_t k[4] = {static_cast<std::uint16_t>(r * a + 127),
                                static_cast<std::uint16_t>(g * a + 127),
                                static_cast<std::uint16_t>(b * a + 127),
                                static_cast<std::uint16_t>(a * 255 + 127)};
    SDL_LockSurface(target_);
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint8* row = static_cast<Uint8*>(target_->pixels) +
                     static_cast<std::ptrdiff_t>(y) * target_->pitch +
                     static_cast<std::ptrdiff_t>(area.x) * 4;
        blend::fillRow(row, static_cast<std::size_t>(area.w), k, inv);
    }
    SDL_UnlockSurface(target_);
}

void Canvas::fillRect(ui::Rect local, ui::Color c) {
    fillPixels(toPixels(local), c);
}

void Canvas::strokeRect(ui::Rect local, float lineWidth, ui::Color c) {
    // Half of each side is the limit, so opposite edges cannot cross: a line of 3 on a 10 by 4
    // rectangle becomes 2, and the top and bottom strips fill it all.
    const float w = std::min({lineWidth, local.width() / 2, local.height() / 2});
    if (w <= 0) {
        return;
    }
    fillRect({local.x(), local.y(), local.width(), w}, c);
    fillRect({local.x(), local.maxY() - w, local.width(), w}, c);
    // The sides leave out the corners, which the strips above and below have covered; a
    // translucent colour would otherwise be blended there twice. With no height left they draw
    // nothing.
    fillRect({local.x(), local.y() + w, w, local.height() - 2 * w}, c);
    fillRect({local.maxX() - w, local.y() + w, w, local.height() - 2 * w}, c);
}

void Canvas::drawSurface(SDL_Surface* source, const SDL_Rect* part, ui::Rect local) {
    if (target_ == nullptr || source == nullptr || clipEmpty()) {
        return;
    }
    const int a = toByte(state_.alpha);
    if (a == 0) {
        return;
    }
    SDL_Rect dst = toPixels(local);
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    // Tested here so that a picture wholly outside the clip costs no work on the surfaces.
    SDL_Rect check = intersect(dst, state_.clip);
    if (check.w <= 0 || check.h <= 0) {
        return;
    }
    SDL_Rect src = part != nullptr ? *part : SDL_Rect{0, 0, source->w, source->h};
    // Sizes are compared in pixels, after rounding. Both helpers return false before writing a
    // pixel, so SDL's blit below never blends over a half-drawn picture.
    if (src.w == dst.w && src.h == dst.h
            ? blendUnscaled(source, src, target_, {dst.x, dst.y}, state_.clip, a)
            : blendScaled(source, src, target_, dst, state_.clip, a)) {
        return;
    }
    // SDL knows nothing of the canvas' clip and alpha, so they are lent to the two surfaces for
    // this one blit.
    SDL_SetClipRect(target_, &state_.clip);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(source, static_cast<Uint8>(a));
    if (src.w == dst.w && src.h == dst.h) {
        SDL_BlitSurface(source, &src, target_, &dst);
    } else {
        SDL_BlitScaled(source, &src, target_, &dst);
    }
    // The source may be drawn again elsewhere and the target by other calls, so the alpha and the
    // clip are put back to their full values. The blend mode stays set.
    SDL_SetSurfaceAlphaMod(source, 255);
    SDL_SetClipRect(target_, nullptr);
}

void Canvas::fillCapsule(ui::Point a, ui::Point b, float halfWidth, ui::Color c) {
    if (target_ == nullptr) {
        return;
    }
    const int alpha = toByte(c.a * state_.alpha);
    if (alpha == 0) {
        return;
    }
    const ui::Point pa = toPixels(a);
    const ui::Point pb = toPixels(b);
    // The ends stay round under uneven scales because the smaller one sets the radius for both
    // directions.
    const float rad = halfWidth * std::min(std::fabs(state_.sx), std::fabs(state_.sy));
    // Written as a negation so that a NaN radius is turned away too. One infinite or NaN
    // coordinate makes the whole sum non-finite, so a single test covers all four.
    if (!(rad > 0) || !std::isfinite(pa.x + pa.y + pb.x + pb.y)) {
        return;
    }
    // One pixel more than the radius on each side leaves room for the soft edge, which reaches
    // half a pixel beyond it.
    SDL_Rect box{roundPx(std::min(pa.x, pb.x) - rad - 1), roundPx(std::min(pa.y, pb.y) - rad - 1),
                 0, 0};
    box.w = roundPx(std::max(pa.x, pb.x) + rad + 1) - box.x + 1;
    box.h = roundPx(std::max(pa.y, pb.y) + rad + 1) - box.y + 1;
    SDL_Rect area = intersect(box, state_.clip);
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    const float dx = pb.x - pa.x, dy = pb.y - pa.y;
    const float len2 = dx * dx + dy * dy;
    const int r = toByte(c.r), g = toByte(c.g), bl = toByte(c.b);
    SDL_LockSurface(target_);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row =
            static_cast<Uint8*>(target_->pixels) + static_cast<std::ptrdiff_t>(y) * target_->pitch;
        for (int x = area.x; x < area.x + area.w; ++x) {
            // Distances are measured from the pixel's centre, hence the half.
            const float px = static_cast<float>(x) + 0.5f - pa.x;
            const float py = static_cast<float>(y) + 0.5f - pa.y;
            // How far along the line the nearest point lies, 0 at pa and 1 at pb; the clamp is
            // what makes the round ends. When both points are the same the length is 0, the
            // division is skipped and a disc is drawn.
            const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            const float ex = px - t * dx, ey = py - t * dy;
            // Falls from 1 to 0 over the one pixel around the edge. With rad = 2, a distance of
            // 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
            const float coverage =
                std::clamp(rad + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
            if (coverage > 0) {
                // Each pixel is visited once with its final coverage, so a translucent line does
                // not darken where its ends meet its body.
                blendPixel(row + x * 4, r, g, bl,
                           static_cast<int>(std::lround(static_cast<float>(alpha) * coverage)));
            }
        }
    }
    SDL_UnlockSurface(target_);
}

} // namespace zarvo::platform::render

namespace zarvo::platform::render {

// Reduces a picture to its alpha values and one colour, or gives nothing when its visible pixels
// differ in colour. Surfaces that need locking are refused, because the pixels are read here
// without a lock.
std::optional<Canvas::Coverage> Canvas::coverageOf(SDL_Surface* source) {
    int at[4];
    if (source == nullptr || !byteLayout(source->format, at) || SDL_HasColorKey(source) ||
        SDL_MUSTLOCK(source)) {
        return std::nullopt;
    }
    Coverage c;
    c.w = source->w;
    c.h = source->h;
    c.alpha.resize(static_cast<std::size_t>(c.w) * static_cast<std::size_t>(c.h));
    c.spans.assign(static_cast<std::size_t>(c.h), {0, 0});
    bool coloured = false;
    for (int y = 0; y < c.h; ++y) {
        const auto* s = static_cast<const Uint8*>(source->pixels) +
                        static_cast<std::ptrdiff_t>(y) * source->pitch;
        auto* a = c.alpha.data() + static_cast<std::ptrdiff_t>(y) * c.w;
        // Start values that no inked row keeps: a row without ink ends with last below first, and
        // its span stays {0, 0}.
        int first = c.w, last = 0;
        for (int x = 0; x < c.w; ++x, s += 4) {
            a[x] = s[at[3]];
            // The colour of a clear pixel never shows, so it is neither taken nor compared.
            if (a[x] == 0) {
                continue;
            }
            if (!coloured) {
                c.r = s[at[0]];
                c.g = s[at[1]];
                c.b = s[at[2]];
                coloured = true;
            } else if (s[at[0]] != c.r || s[at[1]] != c.g || s[at[2]] != c.b) {
                return std::nullopt;
            }
            // The span is half open and may hold clear pixels: ink in columns 3 and 7 gives {3,
            // 8}.
            first = std::min(first, x);
            last = x + 1;
        }
        if (last > first) {
            c.spans[static_cast<std::size_t>(y)] = {first, last};
        }
    }
    return c;
}

bool Canvas::drawCoverage(const Coverage& coverage, ui::Rect local) {
    if (target_ == nullptr || target_->format->format != SDL_PIXELFORMAT_RGBA32) {
        return false;
    }
    const SDL_Rect dst = toPixels(local);
    // A mask is never scaled. False comes before any pixel is written, so the caller can still
    // draw the picture another way.
    if (dst.w != coverage.w || dst.h != coverage.h) {
        return false;
    }
    const int alpha = toByte(state_.alpha);
    const SDL_Rect area = intersect(dst, state_.clip);
    if (alpha == 0 || area.w <= 0 || area.h <= 0) {
        return true;
    }
    // blendOne's arithmetic with the one colour, so the pixels match drawSurface's.
    const Uint8 src[4] = {coverage.r, coverage.g, coverage.b, 0};
    const int at[4] = {0, 1, 2, 3};
    SDL_LockSurface(target_);
    // Pixels are handled as whole 32-bit words here, so one comparison or copy takes all four
    // channels.
    const auto pixelAt = [&](int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * target_->pitch) +
               x;
    };
    // The columns of a row that drawing it touches: its inked span, clipped.
    const auto spanOf = [&](int y) {
        // Spans are numbered from the mask's top row, so y must lie inside dst, as the rows of
        // area do. Clipping can leave the end at or before the start, which callers take as an
        // empty row.
        const auto [first, last] = coverage.spans[static_cast<std::size_t>(y - dst.y)];
        return std::pair{std::max(area.x, dst.x + first), std::min(area.x + area.w, dst.x + last)};
    };
    // Over one plain colour the result is the same every time: blended once,
    // then copied. Only the pixels it would touch need be that colour.
    std::optional<std::uint32_t> plainColour;
    bool plain = true;
    for (int y = area.y; y < area.y + area.h && plain; ++y) {
        const auto [x0, x1] = spanOf(y);
        if (x1 <= x0) {
            continue;
        }
        const std::uint32_t* d = pixelAt(0, y);
        // The first inked row sets the colour that all later ones are compared with. x0 is a valid
        // column here because empty rows have been passed over.
        const std::uint32_t want = plainColour.value_or(d[x0]);
        plainColour = want;
        std::uint32_t differ = 0;
        for (int x = x0; x < x1; ++x) {
            // Collects differing bits without a branch for each pixel; the outcome is looked at
            // once a row, and the first mixed row ends the search.
            differ |= d[x] ^ want;
        }
        plain = differ == 0;
    }
    const std::uint32_t under = plainColour.value_or(0);
    // The first inked row sets the colour even when the search then fails, so an empty value can
    // only mean that no row had ink.
    if (!plainColour) {
        SDL_UnlockSurface(target_);
        return true; // nothing inked inside the clip
    }
    if (plain) {
        // Two finished pictures are kept, each for one alpha and one colour beneath, the latest in
        // front. The pointer stays on the front slot, so after the swap it names the other
        // picture.
        auto* kept = &coverage.overPlain[0];
        if (kept->alpha != alpha || kept->under != under) {
            // The other one, or the older one made again.
            std::swap(coverage.overPlain[0], coverage.overPlain[1]);
        }
        // Still no match after the swap, so the front slot holds the older picture and is
        // overwritten. Drawing in turn over two colours therefore builds two pictures and then
        // only copies.
        if (kept->alpha != alpha || kept->under != under) {
            // Built for the whole mask, not just the clipped part, because a later draw with the
            // same key may show other rows and columns. Clear pixels keep the colour beneath.
            kept->pixels.assign(coverage.alpha.size(), under);
            for (std::size_t i = 0; i < coverage.alpha.size(); ++i) {
                Uint8 s[4] = {src[0], src[1], src[2], coverage.alpha[i]};
                blendOne(s, reinterpret_cast<Uint8*>(&kept->pixels[i]), at, alpha);
            }
            kept->under = under;
            kept->alpha = alpha;
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            const int row = y - dst.y;
            const auto [x0, x1] = spanOf(y);
            if (x1 > x0) {
                // Clear pixels inside the span are copied as well. They hold `under`, which the
                // search above found in those very places, so the copy does not change them.
                std::memcpy(pixelAt(x0, y),
                            kept->pixels.data() + static_cast<std::ptrdiff_t>(row) * coverage.w +
                                (x0 - dst.x),
                            static_cast<std::size_t>(x1 - x0) * 4);
            }
        }
        SDL_UnlockSurface(target_);
        return true;
    }
    // The background is mixed, so each inked pixel is blended with what lies under it and the kept
    // pictures are left as they are.
    for (int y = area.y; y < area.y + area.h; ++y) {
        const int row = y - dst.y;
        const auto [first, last] = coverage.spans[static_cast<std::size_t>(row)];
        const int x0 = std::max(area.x, dst.x + first);
        const int x1 = std::min(area.x + area.w, dst.x + last);
        if (x1 <= x0) {
            continue;
        }
        const Uint8* a =
            coverage.alpha.data() + static_cast<std::ptrdiff_t>(row) * coverage.w + (x0 - dst.x);
        auto* d = static_cast<Uint8*>(target_->pixels) +
                  static_cast<std::ptrdiff_t>(y) * target_->pitch +
                  static_cast<std::ptrdiff_t>(x0) * 4;
        for (int x = x0; x < x1; ++x, ++a, d += 4) {
            if (*a == 0) {
                continue;
            }
            // The mask's alpha completes the one colour into a source pixel; blendOne then applies
            // the canvas' alpha, as it does when building a kept picture.
            Uint8 s[4] = {src[0], src[1], src[2], *a};
            blendOne(s, d, at, alpha);
        }
    }
    SDL_UnlockSurface(target_);
    return true;
}

} // namespace zarvo::platform::render
