#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// One player of the two line-up editors: portrait, shirt, position, name,
// fitness and confidence with their bars and faces, ratings, the tick of the
// starting-eleven editor and the bench place of the bench-order editor.
class TableCellModAlineacion final : public platform::ui::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "tblCellModAlineacionView";

    static std::shared_ptr<TableCellModAlineacion> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellModAlineacion"; }

    platform::ui::LabelPtr lblNombre, lblEstFisico, lblAtaque, lblDefensa, lblOrden_banquillo;
    platform::ui::ImageViewPtr icoRetrato, icoCamiseta, icoPosicion, icoSmile1, icoSmile2,
        selectionImage;
    std::shared_ptr<platform::ui::ProgressView> barraEF, barraCO;
    // Set by the editors; the cell does not draw it.
    platform::ui::ImagePtr selectionBackground;
    // Captions of the cell files; never written.
    platform::ui::LabelPtr txtEstFisico, txtEstFisico_max, lblConfianza, txtConfianza,
        txtConfianza_max;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::lineup
