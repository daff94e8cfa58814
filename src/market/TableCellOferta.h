#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::market {

// One transfer offer of the offer lists: the player and the other manager, the
// amount offered, the date, the position and the state. The files
// "TableCellOferRea" (offers made, with the wage) and "TableCellOferRec"
// (offers received, without it) both make it.
class TableCellOferta final : public platform::ui::TableViewCell {
public:
    static constexpr float kHeight = 50;
    static std::shared_ptr<TableCellOferta> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellOferta"; }

    platform::ui::LabelPtr lblNomJug, lblNomUsu, lblOferta, lblFecha;
    // Offers made only; null in the received ones' file.
    platform::ui::LabelPtr lblSueldo;
    platform::ui::ImageViewPtr icoPosicion, icoEstado;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::market
