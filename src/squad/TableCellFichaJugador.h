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

// The rows of the player card: his values, the physical training and the
// dismissal, each from its own layout file.
class TableCellFichaJugador final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellFichaJugador> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellFichaJugador"; }

    platform::ui::LabelPtr lblNombre, lblEquipo, txtEstFisico, lblEstFisico, txtConfianza,
        lblConfianza, lblAtaque, lblDefensa, lblEstAtaque, lblEstDefensa, lblActualiza,
        txtPtsJornada, lblPtsJornada, txtPtsTotales, lblPtsTotales, txtEntFisico, txtRequiere,
        lblEnergia, txtDespedirJugador, txtFormula;
    platform::ui::ImageViewPtr icoRetrato, icoCamiseta, icoPosicion, icoSmile1, icoSmile2,
        marcaAliBan;
    std::shared_ptr<platform::ui::ProgressView> barraEF, barraCO;
    // The row's action (training or dismissal).
    platform::ui::ButtonPtr btnAccion;
    // Kept, never drawn.
    platform::ui::ImagePtr selectionBackground;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::squad
