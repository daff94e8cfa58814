/*
 * Builds font descriptions and measures text with them. sizeForText asks the installed measurer,
 * or estimate when there is none, and then caps the result to the constraint; lineHeight goes
 * through the same path. The measurer is a single process-wide slot, so installing another changes
 * the later measurements of every font.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

namespace {

Font::Measurer& measurer() {
    static Font::Measurer m;
    return m;
}

std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
        // characters: "é" is two bytes but one code point.
        if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

// Byte length of the first n code points of s.
std::size_t prefixBytes(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of code point n, so a cut here never splits a character. With
            // n at or above the count, the whole length comes back.
            if (seen == n) {
                break;
            }
            ++seen;
        }
    }
    return i;
}

} // namespace

Font Font::system(float size) {
    Font f;
    f.size = size;
    return f;
}

Font Font::boldSystem(float size) {
    Font f = system(size);
    f.bold = true;
    return f;
}

Font Font::named(std::string family, float size) {
    Font f;
    // Read before family is moved from on the next line.
    f.bold = family.find("Bold") != std::string::npos;
    f.family = std::move(family);
    f.size = size;
    return f;
}

Font Font::fromResource(std::string file, float size) {
    Font f;
    auto dot = file.rfind('.');
    // Only the last extension goes: "a.b.ttf" gives the family "a.b", and a name without a dot is
    // kept whole.
    f.family = dot == std::string::npos ? file : file.substr(0, dot);
    f.file = std::move(file);
    f.size = size;
    return f;
}

void Font::setMeasurer(Measurer m) {
    measurer() = std::move(m);
}

bool Font::hasMeasurer() {
    return static_cast<bool>(measurer());
}

Size Font::estimate(const Font& font, std::string_view text, float maxWidth, LineBreak mode) {
    if (text.empty()) {
        return {};
    }
    const float advance = 0.6f * font.size;
    const float lineHeight = 1.2f * font.size;
    const bool wrap = mode == LineBreak::WordWrap && maxWidth > 0;
    // Code points that fit in a line; at least one, so wrapping always progresses.
    const std::size_t perLine =
        wrap ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(maxWidth / advance)))
             : 0;

    float widest = 0;
    std::size_t lines = 0;
    auto addLine = [&](std::size_t cps) {
        widest = std::max(widest, static_cast<float>(cps) * advance);
        ++lines;
    };

    std::size_t start = 0;
    // The test is <= so that text ending in a newline still gets its last, empty line.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        std::string_view para = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!wrap) {
            addLine(codePoints(para));
        } else {
            // Greedy word wrap; a word longer than the line breaks by characters.
            std::size_t used = 0;
            bool any = false;
            std::size_t pos = 0;
            while (pos < para.size()) {
                auto space = para.find(' ', pos);
                std::string_view word = para.substr(
                    pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
                std::size_t len = codePoints(word);
                // The 1 is the space before the word. With 5 a line, "ab cd efghijk" puts "ab cd"
                // (2 + 1 + 2) on the first line, breaks the long word into "efghi" and "jk", and
                // so takes three lines.
                std::size_t need = used == 0 ? len : used + 1 + len;
                if (need <= perLine) {
                    used = need;
                } else {
                    if (used > 0) {
                        addLine(used);
                        any = true;
                    }
                    while (len > perLine) {
                        addLine(perLine);
                        any = true;
                        word.remove_prefix(prefixBytes(word, perLine));
                        len -= perLine;
                    }
                    used = len;
                }
                if (space == std::string_view::npos) {
                    break;
                }
                pos = space + 1;
            }
            // The second test gives an empty paragraph its line, while one whose text has already
            // been added gets no extra blank line.
            if (used > 0 || !any) {
                addLine(used);
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (wrap) {
        widest = std::min(widest, maxWidth);
    }
    return {widest, static_cast<float>(lines) * lineHeight};
}

Size Font::sizeForText(std::string_view text, Size constraint, LineBreak mode) const {
    // Zero or less means no limit.
    float maxWidth = constraint.width > 0 ? constraint.width : 0;
    Size s = measurer() ? measurer()(*this, text, maxWidth, mode)
                        : estimate(*this, text, maxWidth, mode);
    if (maxWidth > 0) {
        // Still needed after estimate, which leaves unwrapped lines at their full width.
        s.width = std::min(s.width, maxWidth);
    }
    if (constraint.height > 0) {
        s.height = std::min(s.height, constraint.height);
    }
    return s;
}

float Font::lineHeight() const {
    return sizeForText("X", {}, LineBreak::Clip).height;
}

Rect Font::areaForCentredText(Rect box) const {
    // Bounded without measuring: marking a label must not load its face.
    const float line = kTallestLine * size;
    if (box.height() >= line) {
        return box;
    }
    // A pixel more either way for the rounding of the line's place.
    const float over = (line - box.height()) / 2 + 1;
    // For size 17 and a box 20 high, line is 25.5 and over is 2.75 + 1 = 3.75, so the area starts
    // 3.75 above the box and is 27.5 high.
    return Rect(box.x(), box.y() - over, box.width(), box.height() + 2 * over);
}

} // namespace zarvo::platform::ui
