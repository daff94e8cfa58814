#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// One player of the season squad: portrait, shirt, position, name and club,
// fitness and confidence with their bars and faces, ratings, last update,
// points, line-up marker and nationality; or the incoming or outgoing text.
class TableCellPlantilla final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellPlantilla> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellPlantilla"; }

    platform::ui::LabelPtr lblNombre, lblEquipo, lblEstFisico, lblConfianza, lblPts, lblAtaque,
        lblDefensa, lblEstAtaque, lblEstDefensa, lblActualiza, lblEntSal;
    platform::ui::ImageViewPtr icoRetrato, icoCamiseta, icoPosicion, icoSmile1, icoSmile2,
        icoComExt, icoEF, icoCO, icoPts, icoAtaque, icoDefensa, imgActualiza, marcaAliBan;
    platform::ui::ButtonPtr btnFichaJug, btnRepescar, btnInfo2;
    std::shared_ptr<platform::ui::ProgressView> barraEF, barraCO;
    // The row's ground.
    platform::ui::ImageViewPtr fondo;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::squad
