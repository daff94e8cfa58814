#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::render {

struct TextLine {
    std::string text;
    int width = 0;
};

// Line breaking shared by measurement and drawing, so a label draws exactly
// the lines its measured size promised.
class TextLayout {
public:
    // Lines split at "\n"; with wrap and a width above zero, greedy word wrap
    // (a word wider than the line breaks between characters).
    static std::vector<TextLine> lines(TTF_Font* face, std::string_view text, float maxWidth,
                                       bool wrap);
    static int width(TTF_Font* face, std::string_view text);
    static int lineHeight(TTF_Font* face);
    // The line cut so that it and a trailing ellipsis fit the width.
    static std::string truncateTail(TTF_Font* face, std::string_view line, float maxWidth);

    // The Font measurer: falls back to the estimate when no face can be opened.
    static ui::Size measure(const ui::Font& font, std::string_view text, float maxWidth,
                            ui::LineBreak mode);
};

} // namespace zarvo::platform::render
