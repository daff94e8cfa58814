// The "TableCellModSuplentes" layout file: one player of the bench order, 60
// points high. The row ground is the cell's standard image view, which the
// screen sets; the bench place stands at the left.
#include "common/RowLayout.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "lineup/TableCellModAlineacion.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace row = common::row;

void buildTableCellModSuplentesLayout(AjusteBanquilloViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellModAlineacion::make(TableCellModAlineacion::kReuseIdentifier));
    cell->setFrame({0, 0, 320, 60});
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    const auto& c = cell->contentView();
    // The row ground goes first, under everything else.
    cell->imageView();
    // The same ground, stretched under the reorder control, so the row reaches the edge.
    auto ground = ui::ImageView::make({0, 0, 320, 60});
    ground->setName("fondoFila");
    cell->setBackgroundView(ground);

    cell->lblOrden_banquillo =
        row::text(layout, c, "lblOrden_banquillo", {4, 20, 30, 20}, ui::Font::boldSystem(14));
    cell->lblOrden_banquillo->setTextAlignment(ui::TextAlignment::Center);
    cell->icoRetrato = row::icon(layout, c, "icoRetrato", {36, 6, 48, 48});
    cell->icoCamiseta = row::icon(layout, c, "icoCamiseta", {88, 6, 22, 22});
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {88, 32, 22, 22});
    cell->lblNombre =
        row::text(layout, c, "lblNombre", {114, 5, 164, 18}, ui::Font::boldSystem(14));

    // Fitness: figure, face and bar.
    row::icon(layout, c, "icoEF", {114, 25, 14, 14}, "ico_ef.png");
    cell->lblEstFisico = row::text(layout, c, "lblEstFisico", {130, 24, 40, 16});
    cell->icoSmile1 = row::icon(layout, c, "icoSmile1", {170, 23, 18, 18});
    cell->barraEF = layout.add(c, "barraEF", ui::ProgressView::make({192, 30, 84, 6}));
    // The editor leaves confidence out of the bench order.
    cell->icoSmile2 = row::icon(layout, c, "icoSmile2", {256, 40, 18, 18});
    cell->icoSmile2->setHidden(true);
    cell->barraCO = layout.add(c, "barraCO", ui::ProgressView::make({192, 52, 84, 4}));
    cell->barraCO->setHidden(true);

    // Ratings.
    row::icon(layout, c, "icoAtaque", {114, 42, 14, 14}, "ico_ataque.png");
    cell->lblAtaque = row::text(layout, c, "lblAtaque", {130, 41, 40, 16});
    row::icon(layout, c, "icoDefensa", {172, 42, 14, 14}, "ico_defensa.png");
    cell->lblDefensa = row::text(layout, c, "lblDefensa", {188, 41, 40, 16});
    owner.tblCell = cell;
}

} // namespace zarvo::lineup
