#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// One player of the training screen, from either of its two layout files:
// physical training ("TableCellEntrenamiento") or psychologist
// ("TableCellPsicologo").
class TableCellEntrenamiento final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellEntrenamiento> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellEntrenamiento"; }

    platform::ui::LabelPtr lblNombre, lblEquipo, lblEstFisico, txtEstFisico, txtEstFisico_max,
        lblConfianza, txtConfianza, txtConfianza_max, lblEnergiaCell, txtObjetivos, txtRequiere,
        txtObjExpe, txtObjEF_CO;
    platform::ui::ImageViewPtr icoRetrato, icoCamiseta, icoPosicion, icoSmile1, icoSmile2,
        icoComExt, marcaAliBan;
    std::shared_ptr<platform::ui::ProgressView> barraEF, barraCO;
    // The row's train button.
    platform::ui::ButtonPtr btnEntrenar;
    // Kept, never drawn.
    platform::ui::ImagePtr selectionBackground;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::squad
