#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace zarvo::platform::ui {

enum class LineBreak { WordWrap, TailTruncation, Clip };

// A font by description; the renderer resolves it to a TrueType file.
struct Font {
    std::string family = "System"; // "System" means the default sans face
    std::string file;              // a resource file, for fromResource
    float size = 17.0f;
    bool bold = false;

    static Font system(float size);
    static Font boldSystem(float size);
    static Font named(std::string family, float size);
    static Font fromResource(std::string file, float size);

    bool isSystem() const { return file.empty() && family == "System"; }

    // The size the text takes: lines split at "\n"; with WordWrap and a width
    // above zero, lines wrap at that width. A height above zero caps the result.
    Size sizeForText(std::string_view text, Size constraint, LineBreak mode) const;
    // Height of one line.
    float lineHeight() const;
    // Where text centred vertically in the box may paint: a line taller than
    // the box shows whole, above and below it.
    Rect areaForCentredText(Rect box) const;
    // No face the renderer uses has a line taller than this many times its size.
    static constexpr float kTallestLine = 1.5f;

    // The renderer installs its own metrics; without them a fixed-width
    // estimate keeps measurement deterministic.
    using Measurer = std::function<Size(const Font&, std::string_view, float maxWidth, LineBreak)>;
    static void setMeasurer(Measurer m);
    static bool hasMeasurer();

    // The estimate used without a measurer (public so the renderer can fall back).
    static Size estimate(const Font& font, std::string_view text, float maxWidth, LineBreak mode);

    bool operator==(const Font&) const = default;
};

} // namespace zarvo::platform::ui
