/*
 * Measures, wraps and shortens text in whole pixels for a given font face. The other functions
 * rest on width(), which remembers its results, so repeated layout of the same words is cheap.
 * lines() splits text into paragraphs and then into lines, and measure() reduces those lines to a
 * size. Text is UTF-8, and cuts are made between code points.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/FontCache.h"
#include "platform/render/RecentCache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zarvo::platform::render {

namespace {

const char* const kEllipsis = "\xE2\x80\xA6";

// Byte length of the first n code points.
std::size_t prefixBytes(std::string_view s, int n) {
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. The scan
    // stops at the lead byte after the nth character: for "aéb" and n = 2 it passes one byte, then
    // two, and returns 3.
    std::size_t i = 0;
    int seen = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == n) {
                break;
            }
            ++seen;
        }
    }
    return i;
}

// Byte length of the first code point (at least one byte).
std::size_t firstCodePoint(std::string_view s) {
    return std::max<std::size_t>(1, prefixBytes(s, 1));
}

void stripTrailingSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
}

} // namespace

int TextLayout::width(TTF_Font* face, std::string_view text) {
    if (face == nullptr || text.empty()) {
        return 0;
    }
    // Shaping a line costs more than drawing it: every frame measures the same
    // labels again, so widths are kept by face and text, the least recently
    // used going first. Faces close only with a new font generation, which
    // drops them all.
    struct Widths {
        unsigned generation = 0;
        RecentCache<int> byText{4096};
        std::string key; // kept, so a lookup allocates nothing
    };
    static Widths memo;
    // Must run before the lookup: keys hold the face's address, which a newly opened face could
    // reuse after the old one closes.
    if (memo.generation != FontCache::shared().generation()) {
        memo.generation = FontCache::shared().generation();
        memo.byText.clear();
    }
    std::string& key = memo.key;
    // The pointer's bytes have a fixed length, so face and text cannot run into each other in the
    // key.
    key.assign(reinterpret_cast<const char*>(&face), sizeof face);
    key.append(text);
    if (const int* known = memo.byText.find(key)) {
        return *known;
    }
    // A string_view need not end in a zero byte, which SDL_ttf relies on.
    const std::string s(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(face, s.c_str(), &w, &h) != 0) {
        // A failure is not remembered, so the next call measures again.
        return 0;
    }
    memo.byText.insert(key, w);
    return w;
}

int TextLayout::lineHeight(TTF_Font* face) {
    return face == nullptr ? 0 : TTF_FontLineSkip(face);
}

std::vector<TextLine> TextLayout::lines(TTF_Font* face, std::string_view text, float maxWidth,
                                        bool wrap) {
    std::vector<TextLine> out;
    if (text.empty()) {
        return out;
    }
    const bool wrapping = wrap && maxWidth > 0;
    // The small allowance keeps a width such as 99.995, just short through float arithmetic, at
    // 100 instead of 99.
    const int limit = static_cast<int>(std::floor(maxWidth + 0.01f));
    auto push = [&](std::string s) {
        // Measured before the string is moved away, and as a whole line, not taken from the
        // running sum used for wrapping.
        int w = width(face, s);
        out.push_back({std::move(s), w});
    };

    // One pass per paragraph. A newline at the end leaves an empty last paragraph, so "a\n" gives
    // two lines, "a" and "".
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\n', start);
        std::string_view para = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!para.empty() && para.back() == '\r') {
            para.remove_suffix(1);
        }
        if (!wrapping) {
            push(std::string(para));
        } else {
            std::string current;
            int currentWidth = 0;
            bool hasCurrent = false;
            std::size_t pos = 0;
            while (true) {
                // Two spaces in a row yield an empty word between them, which keeps the extra
                // space in the line.
                auto space = para.find(' ', pos);
                std::string_view word = para.substr(
                    pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
                // Widths add up word by word (with the space before each), so a
                // long paragraph costs one measurement per word, not per line.
                const int wordWidth =
                    hasCurrent ? width(face, " " + std::string(word)) : width(face, word);
                // With a limit of 100, a first word of 40 and a second of 45 with its space make
                // 85; a third of 30 would make 115, so it starts a new line.
                if (currentWidth + wordWidth <= limit) {
                    if (hasCurrent) {
                        current += ' ';
                    }
                    current += word;
                    currentWidth += wordWidth;
                    hasCurrent = true;
                } else {
                    if (hasCurrent) {
                        stripTrailingSpaces(current);
                        push(std::move(current));
                    }
                    current.clear();
                    // A word longer than the line breaks between characters.
                    std::string_view rest = word;
                    // Each turn pushes the characters that fit, or one character if none does, so
                    // the loop moves forward. With a limit of 5 and letters 10 wide, "abc" pushes
                    // "a" and "b", then breaks off and leaves "c" as the current line, though it
                    // is too wide.
                    while (width(face, rest) > limit) {
                        int count = 0;
                        int extent = 0;
                        std::string s(rest);
                        TTF_MeasureUTF8(face, s.c_str(), limit, &extent, &count);
                        std::size_t cut =
                            count > 0 ? prefixBytes(rest, count) : firstCodePoint(rest);
                        if (cut == 0 || cut >= rest.size()) {
                            break;
                        }
                        push(std::string(rest.substr(0, cut)));
                        rest.remove_prefix(cut);
                    }
                    // Measured afresh, since wordWidth may include a leading space that a new line
                    // does not have.
                    currentWidth = width(face, rest);
                    current = std::string(rest);
                    hasCurrent = true;
                }
                if (space == std::string_view::npos) {
                    break;
                }
                pos = space + 1;
            }
            // The paragraph's last line keeps its trailing spaces, and an empty paragraph still
            // gives one empty line.
            push(std::move(current));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return out;
}

std::string TextLayout::truncateTail(TTF_Font* face, std::string_view line, float maxWidth) {
    const int limit = static_cast<int>(std::floor(maxWidth + 0.01f));
    if (width(face, line) <= limit) {
        return std::string(line);
    }
    // Start from the code points that fit without the ellipsis and shorten.
    std::string whole(line);
    int fits = 0;
    int extent = 0;
    TTF_MeasureUTF8(face, whole.c_str(), std::max(limit, 0), &extent, &fits);
    // Drops one code point at a time until the ellipsis fits too. With letters and ellipsis 10
    // wide and a limit of 45, "abcdefg" starts at four letters (50 in all) and settles on three
    // (40).
    for (int n = fits; n > 0; --n) {
        std::string s(line.substr(0, prefixBytes(line, n)));
        stripTrailingSpaces(s);
        s += kEllipsis;
        if (width(face, s) <= limit) {
            return s;
        }
    }
    // Returned even when the ellipsis alone is wider than the limit.
    return kEllipsis;
}

ui::Size TextLayout::measure(const ui::Font& font, std::string_view text, float maxWidth,
                             ui::LineBreak mode) {
    TTF_Font* face = FontCache::shared().face(font);
    if (face == nullptr) {
        return ui::Font::estimate(font, text, maxWidth, mode);
    }
    // Only WordWrap breaks at the width; in other modes a long line counts at its full length.
    auto ls = lines(face, text, maxWidth, mode == ui::LineBreak::WordWrap);
    int widest = 0;
    for (const auto& l : ls) {
        widest = std::max(widest, l.width);
    }
    // The width is that of the widest line, not maxWidth, and three lines with a skip of 20 are 60
    // high.
    return {static_cast<float>(widest),
            static_cast<float>(ls.size() * static_cast<std::size_t>(lineHeight(face)))};
}

} // namespace zarvo::platform::render
