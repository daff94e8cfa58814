// The "TableCellInfoJugador" layout file: the card's values, 160 points high.
#include "common/Look.h"
#include "platform/ui/Layout.h"
#include "squad/FichaJugadorViewController.h"
#include "squad/TableCellFichaJugador.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

// Fills the value outlets of the shared card cell. This row has no action, so btnAccion stays
// unset here, as do the training and dismissal texts; the owner is needed only to receive the
// cell.
void buildTableCellInfoJugadorLayout(FichaJugadorViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellFichaJugador::make("tblCellViewInfoJugador"));
    cell->setFrame({0, 0, 320, 160});
    cell->setBackgroundView(
        ui::ImageView::make({0, 0, 320, 160}, ui::Image::named("fondo_ficha.png")));
    const auto& c = cell->contentView();
    // Makes an empty picture view, because the portrait, position, shirt, marker and faces differ
    // from player to player.
    auto img = [&](const char* name, ui::Rect f) {
        return layout.add(c, name, ui::ImageView::make(f));
    };
    auto lbl = [&](const char* name, ui::Rect f, ui::Font font = ui::Font::system(12)) {
        return layout.add(c, name, look::label(f, std::move(font), look::ink()));
    };
    cell->icoRetrato = img("icoRetrato", {8, 8, 72, 72});
    cell->icoPosicion = img("icoPosicion", {8, 86, 32, 32});
    cell->icoCamiseta = img("icoCamiseta", {46, 86, 32, 32});
    // The marker lies over the portrait's top right corner: both end at 80 across and start at 8
    // down. It is added after the portrait for that reason.
    cell->marcaAliBan = img("marcaAliBan", {64, 8, 16, 16});
    cell->lblNombre = lbl("lblNombre", {88, 6, 224, 20}, ui::Font::boldSystem(16));
    cell->lblEquipo = lbl("lblEquipo", {88, 26, 224, 16}, look::caption());

    cell->txtEstFisico = lbl("txtEstFisico", {88, 46, 96, 16});
    cell->lblEstFisico = lbl("lblEstFisico", {184, 46, 40, 16}, ui::Font::boldSystem(12));
    cell->icoSmile1 = img("icoSmile1", {290, 44, 20, 20});
    // Fitness and confidence use the same columns 20 points apart: value to 224, bar 226 to 286,
    // face from 290. Each bar starts 5 points below its label's top, which centres 6 points within
    // 16.
    cell->barraEF = layout.add(c, "barraEF", ui::ProgressView::make({226, 51, 60, 6}));
    cell->txtConfianza = lbl("txtConfianza", {88, 66, 96, 16});
    cell->lblConfianza = lbl("lblConfianza", {184, 66, 40, 16}, ui::Font::boldSystem(12));
    cell->icoSmile2 = img("icoSmile2", {290, 64, 20, 20});
    cell->barraCO = layout.add(c, "barraCO", ui::ProgressView::make({226, 71, 60, 6}));

    cell->lblAtaque = lbl("lblAtaque", {88, 88, 60, 16});
    cell->lblEstAtaque = lbl("lblEstAtaque", {148, 88, 30, 16}, ui::Font::boldSystem(12));
    cell->lblDefensa = lbl("lblDefensa", {190, 88, 64, 16});
    cell->lblEstDefensa = lbl("lblEstDefensa", {256, 88, 30, 16}, ui::Font::boldSystem(12));
    cell->txtPtsJornada = lbl("txtPtsJornada", {88, 108, 120, 16});
    cell->lblPtsJornada = lbl("lblPtsJornada", {210, 108, 40, 16}, ui::Font::boldSystem(12));
    cell->txtPtsTotales = lbl("txtPtsTotales", {88, 126, 120, 16});
    cell->lblPtsTotales = lbl("lblPtsTotales", {210, 126, 40, 16}, ui::Font::boldSystem(12));
    // The last line starts at 142, exactly where the total points end, and stops at 157 of the
    // row's 160 points, so another line would need a higher row.
    cell->lblActualiza = lbl("lblActualiza", {8, 142, 304, 15}, look::caption());
    owner.tblCell = cell;
}

} // namespace zarvo::squad
