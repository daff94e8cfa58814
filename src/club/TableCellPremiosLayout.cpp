// The "TableCellPremios" layout file: two cells, the list's header (70
// points) and a prize (190 points) with its page and rules buttons.
#include "club/PremiosListaViewController.h"
#include "club/TableCellPremios.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Builds both rows of the list in one go: the header goes to owner.tblCell2, the prize to
// owner.tblCell.
void buildTableCellPremiosLayout(PremiosListaViewController& owner, ui::Layout& layout) {
    // The two cells share a class but not a reuse identifier; with the same one, a table could
    // hand a header, whose prize outlets are null, to a prize row.
    auto cab = layout.top(TableCellPremios::make("tblCellCabPremios"));
    cab->setFrame({0, 0, 320, TableCellPremios::kHeaderHeight});
    cab->setBackgroundColor(look::header());
    const auto& h = cab->contentView();
    // The header and the prize each have their own imgPremio. This one is 56 points high with 7
    // above and below, which fills the header's 70.
    cab->imgPremio = row::icon(layout, h, "imgPremio", {10, 7, 56, 56});
    cab->txtCabPremios =
        layout.add(h, "txtCabPremios", look::label({74, 7, 238, 56}, ui::Font::boldSystem(16)));
    cab->txtCabPremios->setNumberOfLines(2);
    cab->txtCabPremios->setLineBreakMode(ui::LineBreak::WordWrap);
    owner.tblCell2 = cab;

    auto cell = layout.top(TableCellPremios::make("tblCellPremios"));
    cell->setFrame({0, 0, 320, TableCellPremios::kPrizeHeight});
    cell->setBackgroundColor(ui::Color::whiteColor());
    const auto& c = cell->contentView();
    cell->imgPremio = row::icon(layout, c, "imgPremio", {10, 10, 80, 80});
    cell->txtTitulo =
        row::text(layout, c, "txtTitulo", {100, 10, 212, 20}, ui::Font::boldSystem(14));
    cell->lblSubTit = row::text(layout, c, "lblSubTit", {100, 32, 212, 18}, look::caption());
    cell->lblDescripcion = row::text(layout, c, "lblDescripcion", {100, 52, 212, 74});
    // Five lines have to fit in 74 points, as the description ends at y 126, 10 above the buttons.
    cell->lblDescripcion->setNumberOfLines(5);
    cell->lblDescripcion->setLineBreakMode(ui::LineBreak::WordWrap);
    // The prize's own page, and the rules of the contest.
    cell->btnInfo = layout.add(c, "btnInfo", look::filledButton({10, 136, 80, 44}, look::header()));
    // This button carries a picture instead of a title, so it needs no title font.
    cell->btnInfo->setImage("boton_info_fila.png");
    cell->btnBases =
        layout.add(c, "btnBases", look::filledButton({100, 136, 212, 44}, look::accent()));
    cell->btnBases->setTitleFont(ui::Font::boldSystem(13));
    // btnInfo is passed on as the sender, so the owner can work out from it which prize was
    // pressed.
    layout.connect(cell->btnInfo, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    // showBases gets no sender, so what it shows can't depend on which row's button was pressed.
    // Both handlers hold the owner by reference, and it has to outlive them.
    layout.connect(cell->btnBases, owner, "showBases",
                   [&owner](ui::Control&) { owner.showBases(); });
    owner.tblCell = cell;
}

} // namespace zarvo::club
