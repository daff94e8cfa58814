#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// One event of a match: the player's name, then the minute and the icon on
// the side of the team it belongs to.
class TableCellAcciones final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellAcciones> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellAcciones"; }

    platform::ui::LabelPtr lblNombre, lblAccion1, lblAccion2;
    platform::ui::ImageViewPtr icoAccion1, icoAccion2;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
