// The "TableCellPlantilla" layout file: one player of the squad, 111 points high.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"
#include "squad/PlantillaViewController.h"
#include "squad/TableCellPlantilla.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Lays two alternative contents into one cell: the values of a player in the squad, and the text
// and button of an incoming or outgoing one. Both are created here and nothing is hidden, so the
// code that fills a row has to show one set and hide the other, also when a cell is reused.
void buildTableCellPlantillaLayout(PlantillaViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellPlantilla::make("tblCellView"));
    cell->setFrame({0, 0, 320, 111});
    // The ground is made without a picture and kept as an outlet, so that it can be changed from
    // row to row.
    cell->fondo = ui::ImageView::make({0, 0, 320, 111});
    cell->setBackgroundView(cell->fondo);
    const auto& c = cell->contentView();

    cell->icoRetrato = row::icon(layout, c, "icoRetrato", {6, 6, 56, 56});
    cell->icoCamiseta = row::icon(layout, c, "icoCamiseta", {6, 68, 28, 28});
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {38, 70, 24, 24});
    cell->lblNombre = row::text(layout, c, "lblNombre", {68, 5, 190, 18}, ui::Font::boldSystem(14));
    cell->lblEquipo = row::text(layout, c, "lblEquipo", {68, 23, 190, 15}, look::caption());
    cell->icoComExt = row::icon(layout, c, "icoComExt", {262, 6, 24, 16});
    cell->marcaAliBan = row::icon(layout, c, "marcaAliBan", {294, 6, 16, 16});

    // Fitness and confidence.
    cell->icoEF = row::icon(layout, c, "icoEF", {68, 42, 16, 16}, "ico_ef.png");
    cell->lblEstFisico = row::text(layout, c, "lblEstFisico", {86, 42, 40, 16});
    cell->icoSmile1 = row::icon(layout, c, "icoSmile1", {126, 40, 20, 20});
    // Each bar runs from its icon's left edge to its face's right edge: 68 + 78 = 126 + 20 = 146
    // here, and 156 + 154 = 290 + 20 = 310 for the confidence.
    cell->barraEF = layout.add(c, "barraEF", ui::ProgressView::make({68, 62, 78, 6}));
    cell->icoCO = row::icon(layout, c, "icoCO", {156, 42, 16, 16}, "ico_co.png");
    cell->lblConfianza = row::text(layout, c, "lblConfianza", {174, 42, 112, 16});
    cell->icoSmile2 = row::icon(layout, c, "icoSmile2", {290, 40, 20, 20});
    cell->barraCO = layout.add(c, "barraCO", ui::ProgressView::make({156, 62, 154, 6}));

    // Ratings and points.
    cell->icoAtaque = row::icon(layout, c, "icoAtaque", {68, 74, 14, 14}, "ico_ataque.png");
    // The ratings fill one line from left to right: the attack name ends at 136 where its value
    // starts, the defence name at 238 likewise, and the points end at 314 of 320. A wider label
    // pushes into its neighbour.
    cell->lblAtaque = row::text(layout, c, "lblAtaque", {84, 73, 52, 16});
    cell->lblEstAtaque =
        row::text(layout, c, "lblEstAtaque", {136, 73, 26, 16}, ui::Font::boldSystem(12));
    cell->icoDefensa = row::icon(layout, c, "icoDefensa", {166, 74, 14, 14}, "ico_defensa.png");
    cell->lblDefensa = row::text(layout, c, "lblDefensa", {182, 73, 56, 16});
    cell->lblEstDefensa =
        row::text(layout, c, "lblEstDefensa", {238, 73, 26, 16}, ui::Font::boldSystem(12));
    cell->icoPts = row::icon(layout, c, "icoPts", {266, 74, 14, 14}, "ico_pts.png");
    cell->lblPts = row::text(layout, c, "lblPts", {282, 73, 32, 16}, ui::Font::boldSystem(12));
    cell->imgActualiza =
        row::icon(layout, c, "imgActualiza", {68, 93, 12, 12}, "ico_actualiza.png");
    cell->lblActualiza = row::text(layout, c, "lblActualiza", {84, 91, 160, 15}, look::caption());

    // The card's arrow (the row's tap opens it) and the help button.
    cell->btnFichaJug = layout.add(c, "btnFichaJug", ui::Button::make({250, 88, 22, 20}));
    cell->btnFichaJug->setImage("flecha_ficha.png");
    // Touches must pass through to the row. An enabled button would catch them itself, and it has
    // no action connected here.
    cell->btnFichaJug->setUserInteractionEnabled(false);
    cell->btnInfo2 = layout.add(c, "btnInfo2", ui::Button::make({276, 84, 36, 26}));
    cell->btnInfo2->setImage("boton_info_fila.png");
    // The help action takes no sender, so it cannot tell which row was tapped.
    layout.connect(cell->btnInfo2, owner, "showHelp2",
                   [&owner](ui::Control&) { owner.showHelp2(); });

    // Incoming and outgoing players.
    cell->lblEntSal =
        row::text(layout, c, "lblEntSal", {68, 44, 170, 54}, ui::Font::boldSystem(12));
    // The text lies over the fitness, confidence and rating views, 68 to 238 across and 44 to 98
    // down, which is why the two sets cannot be shown together.
    cell->lblEntSal->setNumberOfLines(3);
    cell->btnRepescar = layout.add(c, "btnRepescar", ui::Button::make({242, 52, 70, 44}));
    cell->btnRepescar->setImage("boton_repescar.png");
    // Here the button itself is passed on, so the owner can work out which player's row it belongs
    // to.
    layout.connect(cell->btnRepescar, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    owner.tblCell = cell;
}

} // namespace zarvo::squad
