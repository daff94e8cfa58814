#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// One stand of the stadium: its picture and name, its seats, the tickets sold
// at the last match-day, the price then and the price set for the next one,
// and the button that opens the change of that price.
class TableCellEntradas final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellEntradas> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellEntradas"; }

    platform::ui::ImageViewPtr imgTipo;
    platform::ui::LabelPtr txtTipo, lblAforoMax, lblVendidas, lblPvpAnterior, lblPvpSiguiente;
    platform::ui::ButtonPtr btnMas;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
