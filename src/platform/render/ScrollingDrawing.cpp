#include "platform/render/ControlDrawing.h"

#include "platform/ui/TableViewCell.h"

#include <algorithm>

namespace zarvo::platform::render {

namespace {

void drawCell(const ui::TableViewCell& cell, Canvas& canvas, ui::Rect bounds) {
    const float line = cell.showsSeparator() ? 1.0f : 0.0f;
    const float h = std::max(0.0f, bounds.height() - line);
    if (cell.showsSelection() && !cell.selectedBackgroundView()) {
        // Under the content view, like the phone's selection colour.
        const ui::Color fill = cell.selectionStyle() == ui::TableViewCellSelectionStyle::Gray
                                   ? ui::Color::white(0.85f)
                                   : ui::Color::rgb255(5, 140, 245);
        canvas.fillRect({0, 0, bounds.width(), h}, fill);
    }
    if (cell.showsSeparator()) {
        canvas.fillRect({0, h, bounds.width(), line}, cell.separatorColor());
    }
    if (cell.showsReorderControl()) {
        // Three short bars in the strip the content view leaves at the right.
        const float w = ui::TableViewCell::kReorderControlWidth;
        const float x = bounds.width() - w + 10;
        const float mid = h / 2;
        for (int i = -1; i <= 1; ++i) {
            canvas.fillRect({x, mid + static_cast<float>(i) * 5 - 1, w - 20, 2},
                            ui::Color::white(0.6f));
        }
    }
}

} // namespace

// Scroll views and tables need nothing beyond the renderer's bounds origin and
// clip; rows, headers and separators are views or drawn by their cells.
bool drawScrollingParts(Renderer&, const ui::View& view, Canvas& canvas, ui::Rect bounds) {
    if (const auto* cell = dynamic_cast<const ui::TableViewCell*>(&view)) {
        drawCell(*cell, canvas, bounds);
        return true;
    }
    return false;
}

} // namespace zarvo::platform::render
