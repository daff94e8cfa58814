// The "TableCellDirectiva" layout file: one offer, 176 points high, loaded by
// both board shops.
#include "club/Directiva2ViewController.h"
#include "club/DirectivaViewController.h"
#include "club/TableCellDirectiva.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/PositionGroups.h"
#include "common/RowLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Owner is a template parameter because the two board shops are separate classes; each has to
// offer createPicker, buttonMethod and a tblCell that can take the cell.
template <typename Owner> void buildTableCellDirectivaLayout(Owner& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellDirectiva::make("tblCellDirectiva"));
    cell->setFrame({0, 0, 320, 176});
    cell->fondo = ui::ImageView::make({0, 0, 320, 176});
    // As the background view, fondo lies behind the content view and so behind everything added to
    // it below. Its picture isn't set here.
    cell->setBackgroundView(cell->fondo);
    const auto& c = cell->contentView();

    cell->imgJD = row::icon(layout, c, "imgJD", {10, 10, 96, 96});
    cell->imgNuevo = row::icon(layout, c, "imgNuevo", {6, 6, 44, 22}, "ico_nuevo.png");
    cell->txtTitulo =
        row::text(layout, c, "txtTitulo", {116, 8, 196, 20}, ui::Font::boldSystem(14));
    cell->lblDescripcion = row::text(layout, c, "lblDescripcion", {116, 30, 196, 46});
    cell->lblDescripcion->setNumberOfLines(3);
    cell->lblDescripcion->setLineBreakMode(ui::LineBreak::WordWrap);

    // An item's bonus: attack and defence, and the positions it works on.
    cell->lblModif = row::text(layout, c, "lblModif", {116, 80, 100, 14}, look::caption());
    // The bonus and btnRepesca share one area: the block runs from y 80 to 116, the button from 78
    // to 118. A row can show only one of them legibly.
    cell->icoAtaque = row::icon(layout, c, "icoAtaque", {116, 99, 14, 14}, "ico_ataque.png");
    cell->lblAtaque =
        row::text(layout, c, "lblAtaque", {132, 97, 34, 18}, ui::Font::boldSystem(13));
    cell->icoDefensa = row::icon(layout, c, "icoDefensa", {168, 99, 14, 14}, "ico_defensa.png");
    cell->lblDefensa =
        row::text(layout, c, "lblDefensa", {184, 97, 34, 18}, ui::Font::boldSystem(13));
    cell->lblAfecta = row::text(layout, c, "lblAfecta", {220, 80, 92, 14}, look::caption());
    // Pointers to the cell's members, so that the loop stores each new icon in the cell itself; an
    // array of copies would leave icoP1 to icoP4 unset.
    ui::ImageViewPtr* icons[] = {&cell->icoP1, &cell->icoP2, &cell->icoP3, &cell->icoP4};
    const char* names[] = {"icoP1", "icoP2", "icoP3", "icoP4"};
    for (int i = 0; i < 4; ++i) {
        // Positions count from 1, as showOffer reads them from "posicion", while the loop counts
        // from 0. The icons start at x 220, 243, 266 and 289, so the last one ends at 309, inside
        // the 320 points of the cell.
        const auto* pos = common::positionFor(i + 1);
        *icons[i] = row::icon(layout, c, names[i], {220.0f + 23 * i, 96, 20, 20});
        // Without an entry for the position the icon is still made, just without a picture, so
        // showOffer can set its alpha.
        if (pos) {
            (*icons[i])->setImage(ui::Image::named(pos->smallIcon));
        }
    }

    // The choice some offers need: the player, the country or the land.
    cell->btnRepesca =
        layout.add(c, "btnRepesca", look::filledButton({116, 78, 196, 40}, look::header()));
    cell->btnRepesca->setTitleFont(ui::Font::boldSystem(13));
    // The handler holds a reference to the owner, so the owner has to live as long as the button
    // can be pressed.
    layout.connect(cell->btnRepesca, owner, "createPicker",
                   [&owner](ui::Control& sender) { owner.createPicker(sender); });

    // A limited edition's units or time left, under its picture.
    cell->txtUnidadesEd =
        row::text(layout, c, "txtUnidadesEd", {10, 116, 104, 14}, look::caption());
    // Units and time share this place: their captions have the same frame and their values both
    // start at 10, 134. Only one pair may be visible at a time.
    cell->lblUnidadesEd =
        row::text(layout, c, "lblUnidadesEd", {10, 134, 104, 20}, ui::Font::boldSystem(14));
    cell->txtTiempoEd = row::text(layout, c, "txtTiempoEd", {10, 116, 104, 14}, look::caption());
    cell->lblTiempoEd =
        row::text(layout, c, "lblTiempoEd", {10, 134, 128, 20}, ui::Font::boldSystem(12));

    // The price: money or crests, whichever the offer asks.
    cell->txtComprar = row::text(layout, c, "txtComprar", {140, 124, 78, 44}, ui::Font::system(12));
    // Right-aligned and ending at x 218, the text stays 4 points from the price buttons, which
    // start at 222.
    cell->txtComprar->setNumberOfLines(2);
    cell->txtComprar->setLineBreakMode(ui::LineBreak::WordWrap);
    cell->txtComprar->setTextAlignment(ui::TextAlignment::Right);
    cell->btnEscudos =
        layout.add(c, "btnEscudos", look::filledButton({222, 124, 90, 44}, look::accent()));
    // Same frame as btnEscudos, which works because showOffer hides both and then shows at most
    // one.
    cell->btnCoste = layout.add(
        c, "btnCoste", look::filledButton({222, 124, 90, 44}, ui::Color::rgb255(52, 140, 70)));
    cell->btnCoste->setTitleFont(ui::Font::boldSystem(13));
    // Both buttons reach the same method, which gets the pressed one as its sender.
    for (const auto& b : {cell->btnEscudos, cell->btnCoste}) {
        layout.connect(b, owner, "buttonMethod",
                       [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    }

    // The last row when more offers unlock at a later level.
    cell->lblLocked = layout.add(
        c, "lblLocked", look::centredLabel({10, 60, 300, 56}, ui::Font::boldSystem(16), 2));
    // The label lies across the picture and the description, so it reads clearly only while those
    // are hidden.
    cell->lblLocked->setTextColor(look::ink());
    owner.tblCell = cell;
}

// The template's body is in this source file alone, so each owner needs its instantiation here.
// Another screen that loads this layout would fail to link without a line of its own.
template void buildTableCellDirectivaLayout(DirectivaViewController&, ui::Layout&);
template void buildTableCellDirectivaLayout(Directiva2ViewController&, ui::Layout&);

} // namespace zarvo::club
