#pragma once

#include "squad/ConfPlayerCell.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// One player of the first squad: position, name and club, price and wage,
// nationality.
class TableCellConfPlantilla final : public ConfPlayerCell {
public:
    static std::shared_ptr<TableCellConfPlantilla> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellConfPlantilla"; }

protected:
    using ConfPlayerCell::ConfPlayerCell;
};

} // namespace zarvo::squad
