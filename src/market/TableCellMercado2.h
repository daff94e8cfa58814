#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::market {

// One player the shop sells: who he is, his ratings and wage, the note of a
// limited edition, and his two buy buttons, crests (tag 1) and money (tag 2).
class TableCellMercado2 final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellMercado2> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellMercado2"; }

    // The row's ground: a limited edition's or an ordinary one's.
    platform::ui::ImageViewPtr imgCelda;
    platform::ui::LabelPtr lblNombre, lblEquipo, lblAtaque, lblDefensa, lblSueldos, txtSemana,
        lblLimitedEdition;
    platform::ui::ImageViewPtr icoRetrato, icoCamiseta, icoPosicion, icoExtraCom;
    platform::ui::ButtonPtr btnComprarEscudos, btnComprarDinero;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::market
