#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <array>
#include <memory>
#include <string>

namespace zarvo::club {

// A job's row: its name, description and the level it needs, the button
// that does it (with the recharge time of a job done), and the cost and
// reward slots: labels and images in the content view tagged 1 to 3 (costs)
// and 4 to 6 (rewards), filled in order. A seventh pair is in the file too,
// which no row fills.
class TableCellTrabajos final : public platform::ui::TableViewCell {
public:
    static constexpr int kSlotCount = 7;

    static std::shared_ptr<TableCellTrabajos> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellTrabajos"; }

    platform::ui::LabelPtr lblTitTrabajo, lblDesc, lblNivelNec, txtRequiere, txtConsigues, lblTemp;
    platform::ui::ButtonPtr btnDoJob;
    // img1..img7 and lbl1..lbl7, tagged 1 to 7.
    std::array<platform::ui::ImageViewPtr, kSlotCount> img;
    std::array<platform::ui::LabelPtr, kSlotCount> lbl;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
