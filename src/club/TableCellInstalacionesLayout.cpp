// The four layout files of the facilities screen's rows, one cell class
// behind them: "TableCellInstalaciones" (a built facility, 143 points),
// "TableCellConstruir" (a free plot), "TableCellMasTerrenos" (more land) and
// "TableCellItems" (an item of the catalogue, 100). Each row's ground is the
// cell's image view.
#include "club/InstalacionesViewController.h"
#include "club/TableCellInstalaciones.h"
#include "common/Look.h"
#include "common/RowLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

// Common start of the four rows: makes the cell under its reuse identifier, sizes it and sets its
// ground. A null ground leaves the image view without a picture, for a caller that sets it later.
std::shared_ptr<TableCellInstalaciones> groundCell(ui::Layout& layout, const char* reuse,
                                                   float height, const char* ground) {
    auto cell = layout.top(TableCellInstalaciones::make(reuse));
    cell->setFrame({0, 0, 320, height});
    // The row's actions are on its buttons, so a tap on the row itself gives no highlight.
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    if (ground) {
        cell->imageView()->setImage(ui::Image::named(ground));
    }
    return cell;
}

// A cell button that tells buttonMethod: what it is by its tag.
ui::ButtonPtr facilityButton(ui::Layout& layout, InstalacionesViewController& owner,
                             const ui::ViewPtr& parent, const char* name, ui::Rect frame, int tag,
                             ui::Color ground) {
    auto b = layout.add(parent, name, look::button(frame, ground));
    // Collect, sell, build and more land all arrive at the one buttonMethod, so a new button made
    // here needs a tag of its own.
    b->setTag(tag);
    b->setTitleFont(ui::Font::boldSystem(13));
    // The owner is captured by reference, so it has to outlive the button.
    layout.connect(b, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    return b;
}

} // namespace

// Builds the row of a built facility. Its lower part serves two states, waiting and ready to
// collect, which share the same space.
void buildTableCellInstalacionesLayout(InstalacionesViewController& owner, ui::Layout& layout) {
    auto cell = groundCell(layout, "tblCellInstalaciones", 143, "celda_instalaciones1.png");
    const auto& c = cell->contentView();
    cell->imgInst = row::icon(layout, c, "imgInst", {14, 14, 96, 72});
    // AspectFill covers the whole 96 by 72 frame and lets the longer side run over it; the
    // clipping below keeps that excess from being drawn over the texts beside it.
    cell->imgInst->setContentMode(ui::ContentMode::AspectFill);
    cell->imgInst->setClipsToBounds(true);
    cell->lblNombre =
        row::text(layout, c, "lblNombre", {120, 10, 190, 22}, ui::Font::boldSystem(15));
    cell->lblRecibes = row::text(layout, c, "lblRecibes", {120, 34, 190, 32});
    cell->lblRecibes->setNumberOfLines(2);
    cell->lblPrecioVenta =
        row::text(layout, c, "lblPrecioVenta", {120, 68, 190, 18}, look::caption());
    // The chronometer and the countdown text belong together: the text starts at x 46, 4 points
    // after the icon ends.
    cell->imgChrono = row::icon(layout, c, "imgChrono", {14, 100, 28, 28}, "ico_crono.png");
    cell->lblCuentaAtras =
        row::text(layout, c, "lblCuentaAtras", {46, 96, 168, 36}, ui::Font::boldSystem(12));
    // Covers the place of imgChrono and nearly all of lblCuentaAtras (x 14 to 210, y 94 to 134),
    // so the button and the countdown have to be shown in turn.
    cell->btnRecoger = facilityButton(layout, owner, c, "btnRecoger", {14, 94, 196, 40},
                                      InstalacionesViewController::kRecoger, look::accent());
    // Starts at x 218, clear of both the collect button (to 210) and the countdown (to 214), so it
    // can show beside either.
    cell->btnVender = facilityButton(layout, owner, c, "btnVender", {218, 94, 92, 40},
                                     InstalacionesViewController::kVender, look::header());
    // Each of the four builders fills a different member of the owner, so loading one layout
    // doesn't replace the cell of another.
    owner.tblCell = cell;
}

void buildTableCellConstruirLayout(InstalacionesViewController& owner, ui::Layout& layout) {
    auto cell = groundCell(layout, "tblCellConstruir", 143, "celda_instalaciones2.png");
    // Centred in the row: 70 points at each side of a width of 180. It is the only outlet of this
    // row; the others stay null.
    cell->btnConstruir =
        facilityButton(layout, owner, cell->contentView(), "btnConstruir", {70, 80, 180, 44},
                       InstalacionesViewController::kConstruir, look::accent());
    owner.tblCell2 = cell;
}

void buildTableCellMasTerrenosLayout(InstalacionesViewController& owner, ui::Layout& layout) {
    auto cell = groundCell(layout, "tblCellMasTerrenos", 143, "celda_instalaciones3.png");
    // Centred as well, with 60 points at each side of a width of 200.
    cell->btnMasTerrenos =
        facilityButton(layout, owner, cell->contentView(), "btnMasTerrenos", {60, 80, 200, 44},
                       InstalacionesViewController::kMasTerrenos, look::accent());
    owner.tblCell3 = cell;
}

// Builds a catalogue row, which sells through a separate method of the owner instead of the tagged
// buttonMethod.
void buildTableCellItemsLayout(InstalacionesViewController& owner, ui::Layout& layout) {
    // The ground depends on the item: the screen sets it per row.
    auto cell = groundCell(layout, "tblCellItems", 100, nullptr);
    const auto& c = cell->contentView();
    // At 80 by 60 the picture keeps the 4 to 3 shape of the built facility's 96 by 72.
    cell->imgInst = row::icon(layout, c, "imgInst", {12, 10, 80, 60});
    cell->imgInst->setContentMode(ui::ContentMode::AspectFill);
    cell->imgInst->setClipsToBounds(true);
    // Overlaps the picture's top left corner and is made after it, so that the badge lies on top.
    cell->imgNuevo = row::icon(layout, c, "imgNuevo", {8, 6, 44, 22}, "ico_nuevo.png");
    cell->lblLimitedEdition =
        layout.add(c, "lblLimitedEdition",
                   look::label({102, 42, 208, 16}, ui::Font::boldSystem(11), look::text()));
    cell->lblNombre =
        layout.add(c, "lblNombre", look::label({102, 6, 208, 20}, ui::Font::boldSystem(14)));
    cell->lblRecibes = layout.add(
        c, "lblRecibes", look::label({102, 26, 208, 16}, look::caption(), look::secondaryText()));
    // No picture is given here, unlike the badge above, so the icon stays empty until one is set.
    cell->icoCompra = row::icon(layout, c, "icoCompra", {102, 62, 24, 24});
    cell->lblPrecioVenta =
        layout.add(c, "lblPrecioVenta", look::label({130, 60, 92, 28}, ui::Font::boldSystem(14)));
    // Spans y 30 to 70 and so crosses the lines for lblRecibes, the limited edition, the price and
    // the buy button; a locked row needs those hidden to be readable.
    cell->lblLocked = layout.add(c, "lblLocked", look::label({102, 30, 208, 40}, look::body()));
    cell->lblLocked->setNumberOfLines(2);
    cell->btnComprar = layout.add(c, "btnComprar", look::button({226, 56, 86, 36}, look::accent()));
    cell->btnComprar->setTitleFont(ui::Font::boldSystem(13));
    // This button gets no tag: buttonMethod2 receives it directly, apart from the four tagged
    // actions.
    layout.connect(cell->btnComprar, owner, "buttonMethod2",
                   [&owner](ui::Control& sender) { owner.buttonMethod2(sender); });
    owner.tblCellItems = cell;
}

} // namespace zarvo::club
