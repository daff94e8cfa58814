#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// A row of the gate receipts: the header with the columns' captions, one
// stand type's seats, tickets sold, price and takings, or the totals. Each
// file fills the outlets of its kind of row.
class TableCellRecaudaciones final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellRecaudaciones> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellRecaudaciones"; }

    // The header.
    platform::ui::LabelPtr txtCabecera, txtAforo, txtVendidas, txtPrecio, txtReca;
    // A stand type.
    platform::ui::LabelPtr lblNombreTipo, lblAforo, lblVendidas, lblPrecio, lblReca;
    // The totals.
    platform::ui::LabelPtr lblTotAforo, lblTotVendidas, lblTotReca;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
