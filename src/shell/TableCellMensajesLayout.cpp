// The "TableCellMensajes" layout file: one row of the inbox, 70 points high.
#include "common/Look.h"
#include "platform/ui/Layout.h"
#include "shell/MensajesViewController.h"
#include "shell/TableCellMensajes.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

// Builds a new cell on each call, sets its outlets on the way and hands it over last, through
// owner.tblCell.
void buildTableCellMensajesLayout(MensajesViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellMensajes::make("tblCellMensajes"));
    cell->setFrame({0, 0, 320, 70});
    const auto& content = cell->contentView();
    // Centred in height: 15 points above and 15 below the 40-point icon make 70.
    cell->imgNoRead = layout.add(content, "imgNoRead", ui::ImageView::make({8, 15, 40, 40}));
    cell->lblAsunto = layout.add(
        content, "lblAsunto", look::label({56, 6, 180, 18}, ui::Font::boldSystem(14), look::ink()));
    // Shares the top line with the subject, which ends at 56 + 180 = 236, just where the date
    // starts. The date ends at 312, 8 points short of the row's width.
    cell->lblFecha = layout.add(content, "lblFecha",
                                look::label({236, 6, 76, 16}, look::caption(), look::ink()));
    cell->lblFecha->setTextAlignment(ui::TextAlignment::Right);
    cell->lblRemitente = layout.add(
        content, "lblRemitente",
        look::label({56, 25, 256, 16}, ui::Font::system(12), ui::Color::rgb255(16, 40, 72)));
    cell->lblDescCorta = layout.add(
        content, "lblDescCorta", look::label({56, 43, 256, 18}, ui::Font::system(12), look::ink()));
    owner.tblCell = cell;
}

} // namespace zarvo::shell
