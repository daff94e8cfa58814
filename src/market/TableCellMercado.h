#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::market {

// One player on the market: who he is, what his agent asks (and the button
// that signs through him, tag 1), and the lowest price of the managers who own
// him (and the button that opens the talks with them, tag 2).
class TableCellMercado final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellMercado> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellMercado"; }

    platform::ui::LabelPtr lblNombre, lblEquipo, lblPtsTotales, txtPtsTotales;
    platform::ui::ImageViewPtr icoRetrato, icoPosicion;
    // The agent.
    platform::ui::LabelPtr txtRepresentante, txtEstadoRep;
    platform::ui::ImageViewPtr icoRepresentante;
    platform::ui::ButtonPtr btnNeg1Cell;
    // The managers who own him.
    platform::ui::LabelPtr txtOtrosJug, lblClausula;
    platform::ui::ImageViewPtr icoOtrosJug, icoClausula;
    platform::ui::ButtonPtr btnNeg2Cell;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::market
