// The four layout files of the team card's rows, one cell class behind them:
// "TableCellFichaEquipoTop" (the team, 355 points), "TableCellFichaEquipoTit"
// (a section title, 42), "TableCellFichaEquipoVG" (stimuli or equipment, 70)
// and "TableCellFichaEquipo" (a player of the squad, 70).
#include "common/Look.h"
#include "common/RowLayout.h"
#include "matches/Challenge.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/TableCellFichaEquipo.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

// The common start of the four rows: a top-level cell 320 wide on white, which differs in its
// reuse identifier and height. The caller adds the content and hands the cell to the owner.
std::shared_ptr<TableCellFichaEquipo> lightCell(ui::Layout& layout, const char* reuse,
                                                float height) {
    auto cell = layout.top(TableCellFichaEquipo::make(reuse));
    cell->setFrame({0, 0, 320, height});
    cell->setBackgroundColor(ui::Color::whiteColor());
    return cell;
}

// A band in the header's colour with a white title.
ui::LabelPtr band(ui::Layout& layout, const ui::ViewPtr& parent, const char* name, float y,
                  float height) {
    // The coloured ground is a view of its own, named after the label with "Band" added, so
    // "lblTit1" sits in "lblTit1Band" and the two names stay distinct.
    auto ground =
        layout.add(parent, std::string(name) + "Band", ui::View::make({0, y, 320, height}));
    ground->setBackgroundColor(look::header());
    // The label is a child of the ground, so its origin is counted from the band: y stays 0
    // wherever the band lies in the row. The label is what gets returned, so the outlet reaches
    // the title and not the ground.
    return layout.add(ground, name,
                      look::label({12, 0, 296, height}, ui::Font::boldSystem(14), look::text()));
}

// A caption at the left and its figure at the right of one line of the top row.
void figureLine(ui::Layout& layout, const ui::ViewPtr& c, float y, const char* caption,
                ui::LabelPtr& txt, const char* figure, ui::LabelPtr& lbl) {
    // `caption` and `figure` are the names given to the two labels, not the words they show. The
    // labels meet at x 152 and leave 12 points at each side, as 152 + 156 = 308 of 320.
    txt = row::text(layout, c, caption, {12, y, 140, 30}, look::body());
    lbl = row::text(layout, c, figure, {152, y, 156, 30}, ui::Font::boldSystem(15));
    lbl->setTextAlignment(ui::TextAlignment::Right);
}

// One of the record's three columns: its caption over "count (share%)".
void recordColumn(ui::Layout& layout, const ui::ViewPtr& c, int column, const char* caption,
                  ui::LabelPtr& txt, const char* figure, ui::LabelPtr& lbl) {
    // Columns are 100 wide with 2 points between them: 0 starts at 8, 1 at 110 and 2 at 212, which
    // ends at 312 and leaves 8 at the right as at the left. A fourth column would not fit.
    const float x = 8 + 102 * static_cast<float>(column);
    // The heights are fixed for the top row: the caption takes 276 to 294, below the second band,
    // which ends at 268, and the figure takes 296 to 322.
    txt = row::text(layout, c, caption, {x, 276, 100, 18}, look::caption());
    txt->setTextAlignment(ui::TextAlignment::Center);
    lbl = row::text(layout, c, figure, {x, 296, 100, 26}, ui::Font::boldSystem(15));
    lbl->setTextAlignment(ui::TextAlignment::Center);
}

} // namespace

// The row is stacked by hand: team and button down to 58, first band 66 to 94, four lines starting
// at 98, 132, 166 and 200, second band 240 to 268, record down to 322. Making one part taller
// means shifting everything under it, and the heights inside recordColumn too.
void buildTableCellFichaEquipoTopLayout(FichaEquipoViewController& owner, ui::Layout& layout) {
    auto cell = lightCell(layout, "tblCellFETopView", 355);
    const auto& c = cell->contentView();
    cell->icoRango = row::icon(layout, c, "icoRango", {12, 10, 48, 48});
    cell->lblNombreEq =
        row::text(layout, c, "lblNombreEq", {68, 10, 162, 24}, ui::Font::boldSystem(17));
    cell->lblNivel = row::text(layout, c, "lblNivel", {68, 36, 162, 18}, look::body());
    cell->btnJugar = layout.add(c, "btnJugar", look::button({232, 12, 80, 44}, look::accent()));
    cell->btnJugar->setTitleFont(ui::Font::boldSystem(14));
    // The handler refers to the owner without keeping it alive, so the controller must outlast the
    // button's use.
    layout.connect(cell->btnJugar, owner, "Jugar",
                   [&owner](ui::Control& sender) { owner.Jugar(sender); });

    cell->lblTit1 = band(layout, c, "lblTit1", 66, 28);
    figureLine(layout, c, 98, "txtPresupuesto", cell->txtPresupuesto, "lblPresupuesto",
               cell->lblPresupuesto);
    // Written out instead of using figureLine, because the right side holds two labels: the figure
    // from 130 to 148 and the small countdown line directly under it, to 164. The next line starts
    // at 166, so neither can grow.
    cell->txtSueldoPlant = row::text(layout, c, "txtSueldoPlant", {12, 132, 140, 30}, look::body());
    cell->lblSueldoPlant =
        row::text(layout, c, "lblSueldoPlant", {152, 130, 156, 18}, ui::Font::boldSystem(15));
    cell->lblSueldoPlant->setTextAlignment(ui::TextAlignment::Right);
    cell->lblCuentaAtras =
        row::text(layout, c, "lblCuentaAtras", {152, 148, 156, 16}, look::caption());
    cell->lblCuentaAtras->setTextAlignment(ui::TextAlignment::Right);
    figureLine(layout, c, 166, "txtAtaquePlant", cell->txtAtaquePlant, "lblAtaquePlant",
               cell->lblAtaquePlant);
    figureLine(layout, c, 200, "txtDefensaPlant", cell->txtDefensaPlant, "lblDefensaPlant",
               cell->lblDefensaPlant);

    cell->lblTit2 = band(layout, c, "lblTit2", 240, 28);
    recordColumn(layout, c, 0, "txtPG", cell->txtPG, "lblPG", cell->lblPG);
    recordColumn(layout, c, 1, "txtPE", cell->txtPE, "lblPE", cell->lblPE);
    recordColumn(layout, c, 2, "txtPP", cell->txtPP, "lblPP", cell->lblPP);
    // The four builders of this card all deliver through this field; each build replaces the cell
    // before it, so the owner has to take one before the next is built.
    owner.tblCell = cell;
}

void buildTableCellFichaEquipoTitLayout(FichaEquipoViewController& owner, ui::Layout& layout) {
    auto cell = lightCell(layout, "tblCellFETitView", 42);
    // The band is as high as the cell, 42, so it covers the white ground completely.
    cell->lblTitSec = band(layout, cell->contentView(), "lblTitSec", 0, 42);
    owner.tblCell = cell;
}

void buildTableCellFichaEquipoVGLayout(FichaEquipoViewController& owner, ui::Layout& layout) {
    auto cell = lightCell(layout, "tblCellFEVGView", 70);
    const auto& c = cell->contentView();
    cell->icoVG = row::icon(layout, c, "icoVG", {10, 11, 48, 48});
    cell->lblNombreVG =
        row::text(layout, c, "lblNombreVG", {68, 8, 240, 18}, ui::Font::boldSystem(14));
    // Each bonus is an icon and a figure 4 points apart: the icon ends at 82 and the figure starts
    // at 86, then 156 and 160 for defence. Both are centred on y 38, since 31 + 7 = 29 + 9.
    cell->icoAtaque = row::icon(layout, c, "icoAtaque", {68, 31, 14, 14}, "ico_ataque.png");
    cell->lblAtaque = row::text(layout, c, "lblAtaque", {86, 29, 50, 18}, ui::Font::boldSystem(12));
    cell->icoDefensa = row::icon(layout, c, "icoDefensa", {142, 31, 14, 14}, "ico_defensa.png");
    cell->lblDefensa =
        row::text(layout, c, "lblDefensa", {160, 29, 50, 18}, ui::Font::boldSystem(12));
    // Takes the addresses of the four outlets so that it can set them itself; their order here is
    // the order of the lines they stand for.
    addLineIcons(layout, c, 68, 50, {&cell->icoP1, &cell->icoP2, &cell->icoP3, &cell->icoP4});
    // Covers the full height to the right of the picture, over the name, the bonuses and the line
    // icons. A row can therefore show this text or those, but not both legibly.
    cell->lblEstimulos =
        row::text(layout, c, "lblEstimulos", {68, 0, 240, 70}, ui::Font::boldSystem(14));
    cell->lblEstimulos->setNumberOfLines(2);
    cell->lblEstimulos->setLineBreakMode(ui::LineBreak::WordWrap);
    owner.tblCell = cell;
}

void buildTableCellFichaEquipoLayout(FichaEquipoViewController& owner, ui::Layout& layout) {
    auto cell = lightCell(layout, "tblCellFEView", 70);
    const auto& c = cell->contentView();
    // The portrait is centred, with 7 points above and below its 56. The other columns start at
    // 70, 6 points after its right edge.
    cell->icoRetrato = row::icon(layout, c, "icoRetrato", {8, 7, 56, 56});
    cell->icoCamiseta =
        row::icon(layout, c, "icoCamiseta", {70, 38, 28, 28}, "camiseta_oficial.png");
    // Centred on y 52 like the shirt beside it: 40 + 12 against 38 + 14.
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {102, 40, 24, 24});
    cell->lblNombreJug =
        row::text(layout, c, "lblNombreJug", {70, 8, 242, 18}, ui::Font::boldSystem(14));
    cell->lblEquipoReal = row::text(layout, c, "lblEquipoReal", {70, 26, 160, 14}, look::caption());
    // Right-aligned to x 312, where the name above also ends; it starts at 176, well clear of the
    // position icon, which ends at 126.
    cell->lblSueldo = row::text(layout, c, "lblSueldo", {176, 44, 136, 18});
    cell->lblSueldo->setTextAlignment(ui::TextAlignment::Right);
    owner.tblCell = cell;
}

} // namespace zarvo::matches
