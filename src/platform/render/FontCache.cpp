/*
 * Resolves fonts to TrueType files and keeps the opened faces for reuse. face() turns a font into
 * a key and looks it up in byFont_; on a miss fileFor() finds the file, and faces_ supplies or
 * gains the open face. faces_ owns the faces and byFont_ only borrows them, so clear() empties
 * both together and moves the generation on.
 */
#include "platform/render/FontCache.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/render/Sdl.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

namespace zarvo::platform::render {

namespace {

// Tried in order, since distributions install the same fonts in different folders.
const char* const kRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
const char* const kBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code form makes an unreadable path count as no file instead of throwing.
    return std::filesystem::is_regular_file(p, ec);
}

template <std::size_t N> std::filesystem::path firstExisting(const char* const (&paths)[N]) {
    for (const char* p : paths) {
        if (isFile(p)) {
            return p;
        }
    }
    return {};
}

} // namespace

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    clear();
}

void FontCache::clear() {
    // After TTF_Quit the faces are gone already; closing them again would crash.
    if (TTF_WasInit() != 0) {
        for (auto& entry : faces_) {
            TTF_CloseFont(entry.second);
        }
    }
    faces_.clear();
    byFont_.clear();
    ++generation_;
}

std::filesystem::path FontCache::fileFor(const ui::Font& font) const {
    if (!font.file.empty()) {
        // Resource names come from code, but still only as one path component.
        if (foundation::Files::isSingleComponentName(font.file)) {
            auto path = foundation::Bundle::main().pathForResource(font.file, "");
            if (path && isFile(*path)) {
                return *path;
            }
        }
    }
    // Also reached when a resource font is missing. A missing bold file falls back to the regular
    // one.
    auto path = font.bold ? firstExisting(kBold) : firstExisting(kRegular);
    if (path.empty()) {
        path = firstExisting(kRegular);
    }
    return path;
}

TTF_Font* FontCache::face(const ui::Font& font) {
    if (!Sdl::init()) {
        return nullptr;
    }
    const float wanted = std::isfinite(font.size) ? font.size : 17.0f;
    // Sizes are rounded and kept within 1 to 512, so 13.5 asks for 14 pixels and 0.2 for 1; a size
    // that is not finite became 17 above.
    Wanted key{font.file, font.bold, std::clamp(static_cast<int>(std::lround(wanted)), 1, 512)};
    if (!font.file.empty()) {
        // The same name may stand for another file once the resources folder moves.
        key.file.insert(0, foundation::Bundle::main().resourcePath().string() + "/");
    }
    if (auto it = byFont_.find(key); it != byFont_.end()) {
        return it->second;
    }
    const auto path = fileFor(font);
    if (path.empty()) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            foundation::log("render: no TrueType font found (install fonts-dejavu-core)");
        }
        // The failure is not cached, so the next call searches again; only the message is limited
        // to one.
        return nullptr;
    }
    auto fileKey = std::make_pair(path.string(), key.px);
    TTF_Font* f = nullptr;
    // Different keys can lead to one file, such as a missing resource font and the plain system
    // font. Sharing the face here means clear() closes it once.
    if (auto it = faces_.find(fileKey); it != faces_.end()) {
        f = it->second;
    } else {
        f = TTF_OpenFont(fileKey.first.c_str(), key.px);
        if (f == nullptr) {
            static std::set<std::string> reported;
            if (reported.insert(fileKey.first).second) {
                foundation::logf("render: cannot open font %s: %s", fileKey.first.c_str(),
                                 TTF_GetError());
            }
            return nullptr;
        }
        faces_.emplace(std::move(fileKey), f);
    }
    byFont_.emplace(std::move(key), f);
    return f;
}

} // namespace zarvo::platform::render
