#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// One item of the club's income or expenses (its concept and amount), or the
// total under them, on the row's picture.
class TableCellFinanzas final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellFinanzas> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellFinanzas"; }

    platform::ui::ImageViewPtr imgFondo;
    platform::ui::LabelPtr txtTipoIngGas, lblIngGas;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
