#pragma once

#include "platform/ui/Font.h"

#include <SDL_ttf.h>

#include <compare>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace zarvo::platform::render {

// TrueType faces by file and pixel size. Every family maps to DejaVu Sans
// (bold when asked); a resource font is taken from the resources folder when
// it is there, so headless runs and the desktop measure alike.
class FontCache {
public:
    static FontCache& shared();
    ~FontCache();

    // The open face for the font, or null when no font file could be opened.
    TTF_Font* face(const ui::Font& font);
    // The file a font resolves to (empty when none exists).
    std::filesystem::path fileFor(const ui::Font& font) const;

    // Closes every face (tests switching resources folders).
    void clear();
    // Moves on with every clear(), so holders of face pointers know to drop them.
    unsigned generation() const { return generation_; }

private:
    // What a font asks for: its resource file (with the folder it came from),
    // weight and pixel size. Looked up before any file-system call.
    struct Wanted {
        std::string file;
        bool bold = false;
        int px = 0;
        auto operator<=>(const Wanted&) const = default;
    };

    FontCache() = default;
    unsigned generation_ = 0;
    std::map<Wanted, TTF_Font*> byFont_;
    // The open faces by resolved file and size; several fonts may share one.
    std::map<std::pair<std::string, int>, TTF_Font*> faces_;
};

} // namespace zarvo::platform::render
