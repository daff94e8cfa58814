// The "TableCellModAlineacion" layout file: one player of the starting-eleven
// editor, 60 points high, with his tick at the right.
#include "common/RowLayout.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/TableCellModAlineacion.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace row = common::row;

void buildTableCellModAlineacionLayout(AjusteAlineacionViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellModAlineacion::make(TableCellModAlineacion::kReuseIdentifier));
    cell->setFrame({0, 0, 320, 60});
    auto ground = ui::View::make({0, 0, 320, 60});
    ground->setBackgroundColor(ui::Color::rgb255(244, 246, 250));
    cell->setBackgroundView(ground);
    const auto& c = cell->contentView();

    cell->icoRetrato = row::icon(layout, c, "icoRetrato", {4, 4, 52, 52});
    cell->icoCamiseta = row::icon(layout, c, "icoCamiseta", {60, 6, 22, 22});
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {60, 32, 22, 22});
    cell->lblNombre = row::text(layout, c, "lblNombre", {88, 4, 176, 18}, ui::Font::boldSystem(14));

    // Fitness with its face and bar, the confidence face and bar beside it.
    row::icon(layout, c, "icoEF", {88, 25, 14, 14}, "ico_ef.png");
    cell->lblEstFisico = row::text(layout, c, "lblEstFisico", {104, 24, 38, 16});
    cell->icoSmile1 = row::icon(layout, c, "icoSmile1", {142, 22, 18, 18});
    cell->barraEF = layout.add(c, "barraEF", ui::ProgressView::make({88, 46, 72, 6}));
    row::icon(layout, c, "icoCO", {166, 25, 14, 14}, "ico_co.png");
    cell->icoSmile2 = row::icon(layout, c, "icoSmile2", {182, 22, 18, 18});
    cell->barraCO = layout.add(c, "barraCO", ui::ProgressView::make({166, 46, 34, 6}));

    // Attack and defence ratings.
    row::icon(layout, c, "icoAtaque", {208, 25, 12, 12}, "ico_ataque.png");
    cell->lblAtaque =
        row::text(layout, c, "lblAtaque", {222, 23, 34, 16}, ui::Font::boldSystem(12));
    row::icon(layout, c, "icoDefensa", {208, 41, 12, 12}, "ico_defensa.png");
    cell->lblDefensa =
        row::text(layout, c, "lblDefensa", {222, 39, 34, 16}, ui::Font::boldSystem(12));

    // The bench place is the bench-order editor's; here it stays empty.
    cell->lblOrden_banquillo = row::text(layout, c, "lblOrden_banquillo", {256, 4, 24, 16});
    cell->selectionImage = row::icon(layout, c, "selectionImage", {274, 14, 32, 32});
    owner.tblCell = cell;
}

} // namespace zarvo::lineup
