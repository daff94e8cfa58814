// The "TableCellMercado2" layout file: one player of the shop, 108 points
// high: portrait and shirt at the left, who he is and what he earns, then the
// crest and money buttons; a limited edition's note takes the money button's place.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "market/Mercado2ViewController.h"
#include "market/TableCellMercado2.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Adds each view through the layout under its outlet name and keeps the pointer in the cell, so
// that row-filling code can reach it without a lookup. The finished cell goes to the owner in the
// last step.
void buildTableCellMercado2Layout(Mercado2ViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellMercado2::make("tblCellMercado2View"));
    // The row height belongs to the controller, but the ground image and the positions below are
    // fixed for 108 points, so a new height means moving them too.
    cell->setFrame({0, 0, 320, Mercado2ViewController::kRowHeight});
    const auto& c = cell->contentView();
    cell->imgCelda = row::icon(layout, c, "imgCelda", {0, 0, 320, 108}, "celda_mercado.png");
    cell->icoRetrato = row::icon(layout, c, "icoRetrato", {8, 8, 60, 60});
    cell->icoCamiseta = row::icon(layout, c, "icoCamiseta", {8, 72, 28, 28});
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {42, 74, 24, 24});

    cell->lblNombre = row::text(layout, c, "lblNombre", {76, 6, 236, 20}, ui::Font::boldSystem(14));
    cell->lblEquipo = row::text(layout, c, "lblEquipo", {76, 26, 200, 16});
    cell->icoExtraCom = row::icon(layout, c, "icoExtraCom", {288, 26, 24, 16});
    // The rating symbols are the same in every row, so the cell keeps no pointer to them, only to
    // the numbers beside them.
    row::icon(layout, c, "icoAtaque", {76, 45, 14, 14}, "ico_ataque.png");
    cell->lblAtaque = row::text(layout, c, "lblAtaque", {92, 43, 30, 18}, ui::Font::boldSystem(13));
    row::icon(layout, c, "icoDefensa", {124, 45, 14, 14}, "ico_defensa.png");
    cell->lblDefensa =
        row::text(layout, c, "lblDefensa", {140, 43, 30, 18}, ui::Font::boldSystem(13));
    cell->lblSueldos =
        row::text(layout, c, "lblSueldos", {172, 43, 100, 18}, ui::Font::boldSystem(13));
    cell->lblSueldos->setTextAlignment(ui::TextAlignment::Right);
    cell->txtSemana = row::text(layout, c, "txtSemana", {274, 44, 38, 16}, look::caption());

    cell->btnComprarEscudos =
        layout.add(c, "btnComprarEscudos", look::button({76, 62, 114, 40}, look::accent()));
    // Both buttons call the same handler, which gets only the sender; the tag tells crests (1)
    // from money (2).
    cell->btnComprarEscudos->setTag(1);
    cell->btnComprarDinero =
        layout.add(c, "btnComprarDinero", look::button({198, 62, 114, 40}, look::header()));
    cell->btnComprarDinero->setTag(2);
    // The handler holds the owner by reference, so the owner has to outlive these buttons.
    for (const auto& b : {cell->btnComprarEscudos, cell->btnComprarDinero}) {
        b->setTitleFont(ui::Font::boldSystem(13));
        layout.connect(b, owner, "buttonMethod",
                       [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    }
    // Takes exactly the money button's rectangle, so a row should show only one of the two. The
    // crest button ends at 76 + 114 = 190, 8 points before it.
    cell->lblLimitedEdition =
        row::text(layout, c, "lblLimitedEdition", {198, 62, 114, 40}, ui::Font::boldSystem(13));
    cell->lblLimitedEdition->setTextAlignment(ui::TextAlignment::Center);
    cell->lblLimitedEdition->setNumberOfLines(2);
    owner.tblCell = cell;
}

} // namespace zarvo::market
