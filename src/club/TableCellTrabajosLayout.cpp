// The "TableCellTrabajos" layout file: a job's row, 130 points, its ground
// the cell's image view. The cost and reward slots are a picture and a
// figure tagged alike in the content view: costs 1 to 3 on the first line,
// rewards 4 to 6 on the second.
#include "club/TableCellTrabajos.h"
#include "club/TrabajosViewController.h"
#include "common/Look.h"
#include "common/RowLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

// The step from one slot to the next: three slots from x 76 end at 76 + 3 * 78 = 310, inside the
// 320-point row.
constexpr float kSlotWidth = 78;

// Makes one hidden slot from a zero-based index; names and tags count from 1, so index 3 gives
// img4 and lbl4, both tagged 4.
void addSlot(ui::Layout& layout, TableCellTrabajos& cell, std::size_t i, ui::Rect icon) {
    const auto& c = cell.contentView();
    const std::string n = std::to_string(i + 1);
    cell.img[i] = layout.add(c, "img" + n, ui::ImageView::make(icon));
    // The figure takes what the picture leaves of the slot: with a 20-point picture it is 78 - 20
    // - 6 = 52 wide and ends 3 points before the next slot.
    cell.lbl[i] = row::text(layout, c, ("lbl" + n).c_str(),
                            {icon.maxX() + 3, icon.y(), kSlotWidth - icon.width() - 6, 20},
                            ui::Font::boldSystem(13));
    // Picture and figure share a tag because fillSlot looks both up with one number.
    cell.img[i]->setTag(static_cast<int>(i) + 1);
    cell.lbl[i]->setTag(static_cast<int>(i) + 1);
    // A slot stays hidden until a row fills it. The controller hides tags 1 to 6 again on each
    // fill but leaves 7 alone, so this is what keeps the seventh pair out of sight.
    cell.img[i]->setHidden(true);
    cell.lbl[i]->setHidden(true);
}

} // namespace

void buildTableCellTrabajosLayout(TrabajosViewController& owner, ui::Layout& layout) {
    // The identifier must stay the one cellForRow asks the table for.
    auto cell = layout.top(TableCellTrabajos::make("tblCellTrabajos"));
    cell->setFrame({0, 0, 320, 130});
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->imageView()->setImage(ui::Image::named("celda_trabajos_new.png"));
    const auto& c = cell->contentView();
    cell->lblTitTrabajo =
        row::text(layout, c, "lblTitTrabajo", {12, 8, 218, 20}, ui::Font::boldSystem(14));
    cell->lblDesc = row::text(layout, c, "lblDesc", {12, 28, 218, 30}, look::caption());
    cell->lblDesc->setNumberOfLines(2);
    cell->lblNivelNec = row::text(layout, c, "lblNivelNec", {12, 58, 218, 16}, look::caption());
    cell->lblNivelNec->setTextColor(ui::Color::rgb255(190, 30, 30));
    cell->btnDoJob = layout.add(c, "btnDoJob", ui::Button::make({236, 8, 76, 56}));
    cell->btnDoJob->setBackgroundImage("realizar_trabajo.png");
    // The button passes itself as the sender, from which buttonMethod finds the row.
    layout.connect(cell->btnDoJob, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    cell->lblTemp = row::text(layout, c, "lblTemp", {236, 64, 76, 14}, ui::Font::boldSystem(11));
    cell->lblTemp->setTextAlignment(ui::TextAlignment::Center);

    cell->txtRequiere = row::text(layout, c, "txtRequiere", {12, 80, 64, 20}, look::caption());
    cell->txtConsigues = row::text(layout, c, "txtConsigues", {12, 104, 64, 20}, look::caption());
    for (std::size_t i = 0; i < 6; ++i) {
        // Index 4, the second reward, lands in column 1 of the second line: x = 76 + 78 = 154, y =
        // 104.
        const float x = 76 + kSlotWidth * static_cast<float>(i % 3);
        const float y = i < 3 ? 80 : 104;
        addSlot(layout, *cell, i, {x, y, 20, 20});
    }
    // The seventh pair no row fills.
    addSlot(layout, *cell, 6, {236, 80, 20, 20});
    owner.tblCell = cell;
}

} // namespace zarvo::club
