// The "TableCellSocios" layout file: a kind of member and its count, 50
// points high, on the row's picture.
#include "club/SociosViewController.h"
#include "club/TableCellSocios.h"
#include "common/Look.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace row = common::row;

void buildTableCellSociosLayout(SociosViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellSocios::make("tblCellSocios"));
    cell->setFrame({0, 0, 304, SociosViewController::kRowHeight});
    const auto& c = cell->contentView();
    cell->lblTipo = row::text(layout, c, "lblTipo", {56, 6, 240, 20}, ui::Font::boldSystem(14));
    cell->lblSocios = row::text(layout, c, "lblSocios", {56, 26, 240, 18});
    owner.tblCell = cell;
}

} // namespace zarvo::club
