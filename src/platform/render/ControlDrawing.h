#pragma once

#include "platform/render/Canvas.h"
#include "platform/ui/Geometry.h"

namespace zarvo::platform::ui {
class View;
}

namespace zarvo::platform::render {

class Renderer;

// The content of controls drawn in files of their own. Each returns true when
// it drew the view (its subviews are drawn by the renderer afterwards).
// Scroll views, tables and their cells.
bool drawScrollingParts(Renderer& renderer, const ui::View& view, Canvas& canvas, ui::Rect bounds);
// Segmented controls, switches, pickers, toolbars.
bool drawChoiceParts(Renderer& renderer, const ui::View& view, Canvas& canvas, ui::Rect bounds);
// Web views.
bool drawWebParts(Renderer& renderer, const ui::View& view, Canvas& canvas, ui::Rect bounds);

} // namespace zarvo::platform::render
