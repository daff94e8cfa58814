#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// A row of the team card, one class behind four layout files: the team's
// data and record (top), a section title, a stimuli or equipment row, and a
// squad row. Each file fills only the outlets of its own row.
class TableCellFichaEquipo final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellFichaEquipo> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellFichaEquipo"; }

    // The top row.
    platform::ui::LabelPtr lblNombreEq, lblTit1, lblTit2, lblNivel, lblPresupuesto, txtPresupuesto,
        lblSueldoPlant, txtSueldoPlant, lblCuentaAtras, lblAtaquePlant, txtAtaquePlant,
        lblDefensaPlant, txtDefensaPlant, lblPG, lblPE, lblPP, txtPG, txtPE, txtPP;
    platform::ui::ButtonPtr btnJugar;
    platform::ui::ImageViewPtr icoRango;
    // Section titles.
    platform::ui::LabelPtr lblTitSec;
    // Stimuli and equipment.
    platform::ui::ImageViewPtr icoVG, icoAtaque, icoDefensa, icoP1, icoP2, icoP3, icoP4;
    platform::ui::LabelPtr lblNombreVG, lblAtaque, lblDefensa, lblEstimulos;
    // The squad.
    platform::ui::ImageViewPtr icoRetrato, icoCamiseta, icoPosicion;
    platform::ui::LabelPtr lblNombreJug, lblEquipoReal, lblSueldo;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
