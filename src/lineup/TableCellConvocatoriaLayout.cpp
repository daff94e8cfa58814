// The "TableCellConvocatoria" layout file: one called-up player, 65 points high.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "lineup/ConvocatoriaRowLayout.h"
#include "lineup/ConvocatoriaViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

// Adds a label in the ink colour under the given name; the caller picks the font, and the text is
// left-aligned unless asked otherwise.
ui::LabelPtr text(ui::Layout& layout, const ui::ViewPtr& parent, const char* name, ui::Rect frame,
                  ui::Font font, ui::TextAlignment align = ui::TextAlignment::Left) {
    auto l = layout.add(parent, name, look::label(frame, std::move(font), look::ink()));
    l->setTextAlignment(align);
    return l;
}

// A figure out of 100: its face, the value, "/100" and its bar below.
void figure(ui::Layout& layout, const ui::ViewPtr& c, float x, float top, const char* face,
            const char* value, const char* max, const char* bar, ui::ImageViewPtr& faceOut,
            ui::LabelPtr& valueOut, ui::LabelPtr& maxOut,
            std::shared_ptr<ui::ProgressView>& barOut) {
    // Heights are offsets from the row's top: at top 0 the face spans y 32 to 50 and the bar below
    // spans 51 to 57, inside the 65-point row.
    faceOut = row::icon(layout, c, face, {x, top + 32, 18, 18});
    // Right-aligned and ending at x + 44, one point before the maximum starts, so value and "/100"
    // read as one figure whatever the number of digits.
    valueOut = text(layout, c, value, {x + 20, top + 33, 24, 16}, ui::Font::boldSystem(12),
                    ui::TextAlignment::Right);
    maxOut = text(layout, c, max, {x + 45, top + 34, 30, 15}, look::caption());
    barOut = layout.add(c, bar, ui::ProgressView::make({x + 20, top + 51, 56, 6}));
}

} // namespace

// Callers share this row: top shifts every view down, and pointsX with pointsWidth places the
// points column. It fills the cell's outlets but leaves the frame and any tick to the caller.
void addConvocatoriaRow(ui::Layout& layout, TableCellConvocatoria& cell, float top, float pointsX,
                        float pointsWidth) {
    const auto& c = cell.contentView();
    // The dividing line takes the row's last point: y 64 to 65 at top 0, 133 to 134 at top 69.
    auto rule = layout.add(c, "raya", ui::View::make({0, top + 64, 320, 1}));
    rule->setBackgroundColor(ui::Color::rgb255(16, 40, 72, 0.15f));
    cell.icoRetrato = row::icon(layout, c, "icoRetrato", {4, top + 6, 52, 52});
    cell.icoPosicion = row::icon(layout, c, "icoPosicion", {60, top + 6, 22, 22});
    // The name stops four points before the points column: with pointsX 226 it is 136 wide and
    // ends at 222.
    cell.lblNombre =
        text(layout, c, "lblNombre", {86, top + 7, pointsX - 90, 20}, ui::Font::boldSystem(14));
    figure(layout, c, 60, top, "icoSmile1", "lblEstFisico", "txtEstFisico_max", "barraEF",
           cell.icoSmile1, cell.lblEstFisico, cell.txtEstFisico_max, cell.barraEF);
    // The first figure's bar ends at 60 + 20 + 56 = 136, so starting at 142 leaves six points
    // between the two.
    figure(layout, c, 142, top, "icoSmile2", "lblConfianza", "txtConfianza_max", "barraCO",
           cell.icoSmile2, cell.lblConfianza, cell.txtConfianza_max, cell.barraCO);
    // The match-day's points large, the season's below them.
    cell.lblPtsJornada = text(layout, c, "lblPtsJornada", {pointsX, top + 6, pointsWidth, 24},
                              ui::Font::boldSystem(18), ui::TextAlignment::Right);
    cell.lblPtsTotales = text(layout, c, "lblPtsTotales", {pointsX, top + 34, pointsWidth, 18},
                              ui::Font::system(12), ui::TextAlignment::Right);
}

void buildTableCellConvocatoriaLayout(ConvocatoriaViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellConvocatoria::make("tblCellConvocatoriaView"));
    cell->setFrame({0, 0, 320, 65});
    cell->setBackgroundColor(ui::Color::whiteColor());
    // Its rows open nothing.
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // With no tick to make room for, the points column runs from 226 to 314.
    addConvocatoriaRow(layout, *cell, 0, 226, 88);
    owner.tblCell = cell;
}

} // namespace zarvo::lineup
