#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// One player of the first squad: position, name and club, price and wage,
// nationality.
class TableCellConfPlantilla final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellConfPlantilla> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellConfPlantilla"; }

    platform::ui::LabelPtr lblNombre, lblEquipo, lblPrecio, lblClausula, lblSueldo, txtPrecio,
        txtClausula, txtSueldo;
    platform::ui::ImageViewPtr imgComExt, imgPosicion;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::squad
