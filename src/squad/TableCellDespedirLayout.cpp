// The "TableCellDespedir" layout file: the card's dismissal, 89 points high.
#include "common/Look.h"
#include "platform/ui/Layout.h"
#include "squad/FichaJugadorViewController.h"
#include "squad/TableCellFichaJugador.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

// Fills only the dismissal outlets of the shared card cell; the portrait, value and training
// outlets stay unset, so code that handles a card row must know which kind it holds.
void buildTableCellDespedirLayout(FichaJugadorViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellFichaJugador::make("tblCellViewDespedir"));
    cell->setFrame({0, 0, 320, 89});
    cell->setBackgroundView(
        ui::ImageView::make({0, 0, 320, 89}, ui::Image::named("celda_jugador_saliente.png")));
    const auto& c = cell->contentView();
    cell->txtDespedirJugador =
        layout.add(c, "txtDespedirJugador",
                   look::label({10, 6, 210, 20}, ui::Font::boldSystem(15), look::ink()));
    cell->txtFormula = layout.add(
        c, "txtFormula", look::label({10, 28, 210, 56}, ui::Font::system(12), look::ink()));
    cell->txtFormula->setNumberOfLines(3);
    // The outlet is btnAccion, as in the training row, while the view itself is named btnDespedir.
    cell->btnAccion = layout.add(c, "btnDespedir", ui::Button::make({228, 22, 84, 44}));
    cell->btnAccion->setImage("boton_despedir.png");
    // The lambda keeps a reference to the owner, so the owner must outlive the button's
    // connection.
    layout.connect(cell->btnAccion, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    owner.tblCell = cell;
}

} // namespace zarvo::squad
