// The "TableCellPartidos" layout file: one rival, 135 points high, its two
// buttons (challenge, tag 1; team card, tag 2) at the right.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "matches/PartidosViewController.h"
#include "matches/TableCellPartidos.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

void buildTableCellPartidosLayout(PartidosViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellPartidos::make("tblCellPartidosView"));
    cell->setFrame({0, 0, 320, 135});
    cell->setBackgroundColor(ui::Color::whiteColor());
    const auto& c = cell->contentView();
    // The picture keeps the left 52 points; the texts start at 60 and have to end before 256,
    // where the two buttons begin.
    cell->imgNivel = row::icon(layout, c, "imgNivel", {8, 10, 44, 44});
    cell->lblNombre = row::text(layout, c, "lblNombre", {60, 8, 188, 22}, ui::Font::boldSystem(15));
    cell->txtNivel = row::text(layout, c, "txtNivel", {60, 30, 120, 18}, look::body());
    cell->lblNivel = row::text(layout, c, "lblNivel", {180, 30, 60, 18});
    cell->lblPresupuesto =
        row::text(layout, c, "lblPresupuesto", {60, 52, 128, 20}, ui::Font::boldSystem(14));
    // The result is dropped because this picture is the same in each row. The attack, defence and
    // energy icons below are treated alike, so the cell has no outlet for changing them.
    row::icon(layout, c, "icoPG", {190, 53, 24, 18}, "youwin.png");
    cell->lblPG = row::text(layout, c, "lblPG", {216, 52, 40, 20}, ui::Font::boldSystem(14));
    row::icon(layout, c, "icoAtaque", {60, 80, 14, 14}, "ico_ataque.png");
    cell->lblAtaque = row::text(layout, c, "lblAtaque", {78, 78, 50, 18}, ui::Font::boldSystem(13));
    row::icon(layout, c, "icoDefensa", {136, 80, 14, 14}, "ico_defensa.png");
    cell->lblDefensa =
        row::text(layout, c, "lblDefensa", {154, 78, 50, 18}, ui::Font::boldSystem(13));
    cell->txtCoste = row::text(layout, c, "txtCoste", {60, 104, 70, 18}, look::body());
    row::icon(layout, c, "icoEnergia", {132, 105, 16, 16}, "ico_energia.png");
    cell->lblEnergia =
        row::text(layout, c, "lblEnergia", {150, 104, 50, 18}, ui::Font::boldSystem(14));

    cell->btnPartido = layout.add(c, "btnPartido", ui::Button::make({256, 10, 56, 54}));
    cell->btnPartido->setImage("boton_retar.png");
    // Both buttons call the same owner method, and the tag is what tells them apart there: 1 for
    // the challenge, 2 for the team card. Changing a number here means changing the handler too.
    cell->btnPartido->setTag(1);
    // The buttons stack with 8 points between them: the first runs from 10 to 64, this one from 72
    // to 126.
    cell->btnFicha = layout.add(c, "btnFicha", ui::Button::make({256, 72, 56, 54}));
    cell->btnFicha->setImage("boton_ficha_equipo.png");
    cell->btnFicha->setTag(2);
    for (const auto& b : {cell->btnPartido, cell->btnFicha}) {
        // The handler captures the owner by reference, so the controller must outlive the use of
        // the buttons.
        layout.connect(b, owner, "buttonMethod",
                       [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    }
    // Takes the last point of the row, 134 to 135, so it separates one rival from the next; it has
    // to move if the height changes.
    auto rule = layout.add(c, "linea", ui::View::make({0, 134, 320, 1}));
    rule->setBackgroundColor(ui::Color::white(0.0f, 0.15f));
    owner.tblCell = cell;
}

} // namespace zarvo::matches
