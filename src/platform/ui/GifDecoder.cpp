/*
 * Decodes the first frame of a GIF into RGBA. findGifFrame walks the blocks and notes offsets,
 * size and transparency without touching pixels; decodeGif checks those values, then pulls
 * variable-width LZW codes from a CodeReader, expands each into palette indexes and paints them on
 * the canvas. Offsets from the walk may point past the end of the bytes, so they must go through
 * decodeGif's checks before use.
 */
#include "platform/ui/GifDecoder.h"

#include <array>
#include <cstdint>

namespace zarvo::platform::ui {

namespace {

unsigned at(std::string_view b, std::size_t i) {
    // Reading past the end gives 0, so callers may look ahead without a check of their own, but
    // they cannot tell a missing byte from a zero one.
    return i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
}

unsigned le16(std::string_view b, std::size_t i) {
    return at(b, i) | (at(b, i + 1) << 8);
}

// Skips sub-blocks up to the empty one; false when the bytes end first.
bool skipSubBlocks(std::string_view b, std::size_t& i) {
    while (i < b.size()) {
        const unsigned n = at(b, i++);
        if (n == 0) {
            return true;
        }
        // May jump past the end; the loop condition then fails and the block counts as cut short.
        i += n;
    }
    return false;
}

// Reads the codes of the frame's sub-blocks, least significant bit first.
class CodeReader {
public:
    CodeReader(std::string_view b, std::size_t start) : b_(b), next_(start) {}

    // -1 when the data ends.
    int read(unsigned width) {
        // Codes do not line up with bytes or sub-blocks, so whole bytes are added until there are
        // enough bits. The widest code is 12 bits, so at most 11 + 8 = 19 bits are held and the
        // 32-bit accumulator cannot overflow.
        while (bits_ < width) {
            if (left_ == 0) {
                if (next_ >= b_.size()) {
                    return -1;
                }
                left_ = at(b_, next_++);
                if (left_ == 0) {
                    next_ = b_.size(); // the block terminator: no more data
                    return -1;
                }
            }
            if (next_ >= b_.size()) {
                return -1;
            }
            acc_ |= static_cast<std::uint32_t>(at(b_, next_++)) << bits_;
            bits_ += 8;
            --left_;
        }
        const int code = static_cast<int>(acc_ & ((1u << width) - 1));
        acc_ >>= width;
        bits_ -= width;
        return code;
    }

private:
    std::string_view b_;
    std::size_t next_;
    unsigned left_ = 0; // bytes left in the current sub-block
    std::uint32_t acc_ = 0;
    unsigned bits_ = 0;
};

// The row of the frame the n-th decoded row lands on.
unsigned frameRow(unsigned n, unsigned height, bool interlaced) {
    if (!interlaced) {
        return n;
    }
    constexpr unsigned start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // Rows in this pass, rounded up. For a height of 10 the passes hold 2, 1, 2 and 5 rows,
        // landing on 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        const unsigned rows =
            height > start[pass] ? (height - start[pass] + step[pass] - 1) / step[pass] : 0;
        if (n < rows) {
            return start[pass] + n * step[pass];
        }
        n -= rows;
    }
    return height; // past the frame
}

} // namespace

std::optional<GifFrame> findGifFrame(std::string_view b) {
    if (b.size() < 13 || (b.substr(0, 6) != "GIF87a" && b.substr(0, 6) != "GIF89a")) {
        return std::nullopt;
    }
    GifFrame f;
    f.screenWidth = le16(b, 6);
    f.screenHeight = le16(b, 8);
    std::size_t i = 13;
    if ((at(b, 10) & 0x80) != 0) {
        f.palette = i;
        // The low three bits give 2 to 256 entries, each of three bytes.
        f.paletteSize = 2u << (at(b, 10) & 7);
        i += 3 * std::size_t{f.paletteSize};
    }
    while (i < b.size()) {
        const unsigned c = at(b, i++);
        if (c == 0x3B) {
            return std::nullopt;
        }
        if (c == 0x21) {
            const unsigned label = at(b, i++);
            // The graphic control block: size 4, flags, delay, transparent index.
            if (label == 0xF9 && at(b, i) == 4 && i + 4 < b.size()) {
                // Only peeked at: i stays on the size byte so that skipSubBlocks can pass over the
                // block as usual. A later control block replaces the value, also back to -1.
                f.transparent = (at(b, i + 1) & 1) != 0 ? static_cast<int>(at(b, i + 4)) : -1;
            }
            if (!skipSubBlocks(b, i)) {
                return std::nullopt;
            }
            continue;
        }
        if (c != 0x2C) {
            continue; // stray bytes between blocks are passed over
        }
        if (i + 9 > b.size()) {
            return std::nullopt;
        }
        f.left = le16(b, i);
        f.top = le16(b, i + 2);
        f.width = le16(b, i + 4);
        f.height = le16(b, i + 6);
        const unsigned flags = at(b, i + 8);
        f.interlaced = (flags & 0x40) != 0;
        i += 9;
        if ((flags & 0x80) != 0) {
            // A frame's own table takes the place of the global one.
            f.palette = i;
            f.paletteSize = 2u << (flags & 7);
            i += 3 * std::size_t{f.paletteSize};
        }
        f.data = i;
        return f;
    }
    return std::nullopt;
}

std::optional<Image::Decoded> decodeGif(std::string_view b) {
    const auto f = findGifFrame(b);
    // A palette offset of 0 can stand for none because a table starts after the 13-byte header at
    // the earliest. The whole table must lie within the bytes, which lets emit look up an index
    // below paletteSize without a further check.
    if (!f || f->width == 0 || f->height == 0 || f->palette == 0 ||
        f->palette + 3 * std::size_t{f->paletteSize} > b.size() || f->data >= b.size()) {
        return std::nullopt;
    }
    const unsigned cw = f->canvasWidth(), ch = f->canvasHeight();
    // Checked before the pixel buffer is allocated, so the header's sizes alone cannot ask for a
    // huge one.
    if (cw > static_cast<unsigned>(Image::kMaxDimension) ||
        ch > static_cast<unsigned>(Image::kMaxDimension)) {
        return std::nullopt;
    }
    const unsigned minSize = at(b, f->data);
    if (minSize < 2 || minSize > 8) {
        return std::nullopt;
    }

    Image::Decoded out;
    out.width = static_cast<int>(cw);
    out.height = static_cast<int>(ch);
    // All zero, so pixels that are never painted stay transparent.
    out.rgba.assign(std::size_t{cw} * ch * 4, 0);

    const std::size_t total = std::size_t{f->width} * f->height;
    std::size_t written = 0;
    auto emit = [&](unsigned index) {
        // The last string may run past the frame; the surplus is dropped.
        if (written >= total) {
            return;
        }
        // Always within the canvas width, since canvasWidth() is at least left + width.
        const unsigned x = f->left + static_cast<unsigned>(written % f->width);
        const unsigned y =
            f->top + frameRow(static_cast<unsigned>(written / f->width), f->height, f->interlaced);
        ++written;
        if (y >= ch) {
            return;
        }
        std::uint8_t* p = out.rgba.data() + (std::size_t{y} * cw + x) * 4;
        if (index < f->paletteSize) {
            const std::size_t c = f->palette + 3 * std::size_t{index};
            p[0] = static_cast<std::uint8_t>(at(b, c));
            p[1] = static_cast<std::uint8_t>(at(b, c + 1));
            p[2] = static_cast<std::uint8_t>(at(b, c + 2));
        }
        // An index past the table is black, as a decoder with a full table shows it.
        p[3] = static_cast<int>(index) == f->transparent ? 0 : 255;
    };

    constexpr unsigned kMaxCodes = 4096;
    // Codes below clear stand for single palette indexes, and the table's own entries start at
    // clear + 2. For a code size of 2, clear is 4, end is 5 and the first entry is 6.
    const unsigned clear = 1u << minSize, end = clear + 1;
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{};
    // Each step of a walk goes to a lower code, so a string cannot outgrow the table; the extra
    // place is for the index pushed when code equals next.
    std::array<std::uint8_t, kMaxCodes + 1> stack{};
    for (unsigned c = 0; c < clear; ++c) {
        suffix[c] = static_cast<std::uint8_t>(c);
    }
    unsigned width = minSize + 1, next = clear + 2;
    int previous = -1;
    std::uint8_t first = 0; // first index of the previous string
    CodeReader reader(b, f->data + 1);
    while (written < total) {
        // Codes are at most 12 bits wide, so read stays below kMaxCodes.
        const int read = reader.read(width);
        if (read < 0 || static_cast<unsigned>(read) == end) {
            break;
        }
        const auto code = static_cast<unsigned>(read);
        if (code == clear) {
            width = minSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            // After a clear the table has no strings yet, so the first code must be a single
            // index. It adds no entry either, having no previous string to extend.
            if (code >= clear) {
                return std::nullopt;
            }
            emit(code);
            previous = static_cast<int>(code);
            first = static_cast<std::uint8_t>(code);
            continue;
        }
        if (code > next || (code == next && next >= kMaxCodes)) {
            return std::nullopt; // not yet in the table
        }
        // Walk the string back to front onto the stack; a code equal to the
        // next entry is the previous string plus its own first index.
        std::size_t depth = 0;
        unsigned walk = code;
        // With a code size of 2, take the codes 4, 1, 6. At 6 next is also 6, so first (1) is
        // pushed and the walk goes on from previous (1), giving the indexes 1, 1. Entry 6 is then
        // stored with prefix 1 and suffix 1.
        if (code == next) {
            stack[depth++] = first;
            walk = static_cast<unsigned>(previous);
        }
        // Ends because a prefix is always a lower code than its entry, until a single index is
        // reached.
        while (walk >= clear) {
            stack[depth++] = suffix[walk];
            walk = prefix[walk];
        }
        stack[depth++] = static_cast<std::uint8_t>(walk);
        first = static_cast<std::uint8_t>(walk);
        while (depth > 0) {
            emit(stack[--depth]);
        }
        // A full table takes no more entries, but decoding goes on with those it has until a clear
        // code.
        if (next < kMaxCodes) {
            prefix[next] = static_cast<std::uint16_t>(previous);
            suffix[next] = first;
            ++next;
            // Widens as soon as the next free code needs another bit: when next goes from 7 to 8,
            // reading moves from 3 to 4 bits. The width stops at 12 even when next reaches 4096.
            if (next == (1u << width) && width < 12) {
                ++width;
            }
        }
        previous = static_cast<int>(code);
    }
    return out;
}

} // namespace zarvo::platform::ui
