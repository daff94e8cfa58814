#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::platform::ui {

class Image;

// What a view draws itself with (View::draw). The renderer implements it over
// its canvas, so the view layer needs nothing of SDL. Coordinates are the
// view's own bounds; one point is one pixel.
class Painter {
public:
    struct TextOptions {
        TextAlignment alignment = TextAlignment::Left;
        int numberOfLines = 1;
        LineBreak mode = LineBreak::TailTruncation;
        bool centreVertically = true;
        float scrollY = 0;
    };

    virtual ~Painter() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void clipTo(Rect r) = 0;

    virtual void fillRect(Rect r, Color c) = 0;
    virtual void strokeRect(Rect r, float lineWidth, Color c) = 0;
    // A round-ended stroke from a to b.
    virtual void fillCapsule(Point a, Point b, float halfWidth, Color c) = 0;
    virtual void drawImage(const Image& image, Rect box, ContentMode mode) = 0;
    virtual void drawText(const Font& font, const std::string& text, Color color, Rect box,
                          const TextOptions& options) = 0;
    virtual void drawSpinner(Rect bounds, double phase, Color color) = 0;

    // Measures with the renderer's own font files.
    virtual float textWidth(const Font& font, const std::string& text) = 0;
    virtual float lineHeight(const Font& font) = 0;
};

} // namespace zarvo::platform::ui
