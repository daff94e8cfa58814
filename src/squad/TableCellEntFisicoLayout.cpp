// The "TableCellEntFisico" layout file: the card's physical training, 89 points high.
#include "common/Look.h"
#include "platform/ui/Layout.h"
#include "squad/FichaJugadorViewController.h"
#include "squad/TableCellFichaJugador.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

// Fills the training outlets of the shared card cell. The dismissal texts and the portrait stay
// unset here, and btnAccion is the one outlet this row has in common with the dismissal row.
void buildTableCellEntFisicoLayout(FichaJugadorViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellFichaJugador::make("tblCellViewEntrenamiento"));
    cell->setFrame({0, 0, 320, 89});
    cell->setBackgroundView(
        ui::ImageView::make({0, 0, 320, 89}, ui::Image::named("fondo_celda_entrenamiento.png")));
    const auto& c = cell->contentView();
    auto lbl = [&](const char* name, ui::Rect f, ui::Font font = ui::Font::system(12)) {
        return layout.add(c, name, look::label(f, std::move(font), look::ink()));
    };
    cell->txtEntFisico = lbl("txtEntFisico", {10, 6, 200, 20}, ui::Font::boldSystem(15));
    cell->txtEstFisico = lbl("txtEstFisico", {10, 32, 104, 16});
    // The fitness line runs without gaps: caption 10 to 114, value 114 to 150, bar 150 to 196,
    // then the face at 200. Widening one part means moving those after it.
    cell->lblEstFisico = lbl("lblEstFisico", {114, 32, 36, 16}, ui::Font::boldSystem(12));
    // The 6-point bar starts at 37 so that its middle, 40, matches that of the 16-point labels
    // starting at 32.
    cell->barraEF = layout.add(c, "barraEF", ui::ProgressView::make({150, 37, 46, 6}));
    cell->icoSmile1 = layout.add(c, "icoSmile1", ui::ImageView::make({200, 30, 20, 20}));
    cell->txtRequiere = lbl("txtRequiere", {10, 58, 130, 16});
    cell->lblEnergia = lbl("lblEnergia", {142, 58, 40, 16}, ui::Font::boldSystem(12));
    cell->btnAccion = layout.add(c, "btnEntrenar", ui::Button::make({228, 22, 84, 44}));
    cell->btnAccion->setImage("boton_entrenar.png");
    layout.connect(cell->btnAccion, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    owner.tblCell = cell;
}

} // namespace zarvo::squad
