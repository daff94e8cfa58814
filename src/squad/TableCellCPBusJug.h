#pragma once

#include "squad/ConfPlayerCell.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// One player found by the search: the squad-building row, with the position picture taken from
// the record.
class TableCellCPBusJug final : public ConfPlayerCell {
public:
    static std::shared_ptr<TableCellCPBusJug> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellCPBusJug"; }

protected:
    using ConfPlayerCell::ConfPlayerCell;
};

} // namespace zarvo::squad
