#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// One piece of equipment a team played with: its picture and description,
// its attack and defence bonus, and the lines it boosts lit among four icons.
class TableCellVG final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellVG> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellVG"; }

    platform::ui::LabelPtr lblDesc, lblAtaque, lblDefensa, lblEF, txtPosicion;
    platform::ui::ImageViewPtr imgVG, icoP1, icoP2, icoP3, icoP4;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
