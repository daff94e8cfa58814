// The receipts table's three cell files: "TableCellRecaTop", the 88-high
// header with the columns' captions; "TableCellRecaudaciones", a stand type
// 38 high; "TableCellRecaTotal", the totals, 38 high.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/RowLayout.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/TableCellRecaudaciones.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

// The columns after the stand's name: seats, sold, price, takings.
constexpr float kAforoX = 96, kVendidasX = 152, kPrecioX = 208, kRecaX = 256;
// The columns touch: 96 + 56 = 152, 152 + 56 = 208, 208 + 48 = 256, and 256 + 60 = 316, which
// leaves 4 points at the right. A width cannot change without moving the starts after it. All
// three rows use these values, which keeps captions, figures and totals aligned.
constexpr float kAforoW = 56, kVendidasW = 56, kPrecioW = 48, kRecaW = 60;

// One centred figure of a stand or totals row. It is as high as those rows, 38, so the text needs
// no vertical offset; a change of row height has to be made here as well.
ui::LabelPtr figure(ui::Layout& layout, const ui::ViewPtr& parent, const char* name, float x,
                    float w, ui::Font font, ui::Color color) {
    auto l = layout.add(parent, name, look::label({x, 0, w, 38}, std::move(font), color));
    l->setTextAlignment(ui::TextAlignment::Center);
    return l;
}

} // namespace

void buildTableCellRecaTopLayout(EnfrentamientoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellRecaudaciones::make("tblCellRecaTop"));
    cell->setFrame({0, 0, 320, 88});
    cell->setBackgroundColor(look::header());
    const auto& c = cell->contentView();
    cell->txtCabecera =
        layout.add(c, "txtCabecera", look::label({8, 4, 304, 40}, ui::Font::boldSystem(14)));
    cell->txtCabecera->setNumberOfLines(2);
    cell->txtCabecera->setLineBreakMode(ui::LineBreak::WordWrap);
    // Places the four captions on one line, from 48 to 84, under the heading, which ends at 44.
    // The lambda captures by reference, which is fine because it is called just within this
    // function.
    auto caption = [&](const char* name, float x, float w) {
        auto l = layout.add(c, name, look::centredLabel({x, 48, w, 36}, look::caption(), 2));
        // Set after the label is built, so it replaces whatever colour the label came with.
        l->setTextColor(look::secondaryText());
        return l;
    };
    cell->txtAforo = caption("txtAforo", kAforoX, kAforoW);
    cell->txtVendidas = caption("txtVendidas", kVendidasX, kVendidasW);
    cell->txtPrecio = caption("txtPrecio", kPrecioX, kPrecioW);
    cell->txtReca = caption("txtReca", kRecaX, kRecaW);
    // Receipts rows go out through a field of their own, apart from the squad table's `tblCell` on
    // the same controller. The three receipts builders still share it, so each build replaces the
    // last.
    owner.tblCellReca = cell;
}

void buildTableCellRecaudacionesLayout(EnfrentamientoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellRecaudaciones::make("tblCellReca"));
    cell->setFrame({0, 0, 320, 38});
    const auto& c = cell->contentView();
    // Ends at 96, exactly where the seats column starts, so a long stand name wraps to a second
    // line instead of running into the figures.
    cell->lblNombreTipo =
        row::text(layout, c, "lblNombreTipo", {8, 0, 88, 38}, ui::Font::boldSystem(12));
    cell->lblNombreTipo->setNumberOfLines(2);
    cell->lblNombreTipo->setLineBreakMode(ui::LineBreak::WordWrap);
    const ui::Color ink = look::ink();
    cell->lblAforo = figure(layout, c, "lblAforo", kAforoX, kAforoW, ui::Font::system(12), ink);
    cell->lblVendidas =
        figure(layout, c, "lblVendidas", kVendidasX, kVendidasW, ui::Font::system(12), ink);
    cell->lblPrecio = figure(layout, c, "lblPrecio", kPrecioX, kPrecioW, ui::Font::system(12), ink);
    // The takings are the one bold figure among the four, matching the bold totals below them.
    cell->lblReca = figure(layout, c, "lblReca", kRecaX, kRecaW, ui::Font::boldSystem(12), ink);
    owner.tblCellReca = cell;
}

void buildTableCellRecaTotalLayout(EnfrentamientoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellRecaudaciones::make("tblCellRecaTot"));
    cell->setFrame({0, 0, 320, 38});
    cell->setBackgroundColor(look::header());
    const auto& c = cell->contentView();
    // `figure` takes its font by value and moves from its own copy, so this one can serve all
    // three calls.
    const ui::Font bold = ui::Font::boldSystem(12);
    cell->lblTotAforo = figure(layout, c, "lblTotAforo", kAforoX, kAforoW, bold, look::text());
    cell->lblTotVendidas =
        figure(layout, c, "lblTotVendidas", kVendidasX, kVendidasW, bold, look::text());
    // No price is totalled, so the column from 208 to 256 stays empty and the takings keep their
    // place under the stands' takings.
    cell->lblTotReca = figure(layout, c, "lblTotReca", kRecaX, kRecaW, bold, look::text());
    owner.tblCellReca = cell;
}

} // namespace zarvo::matches
