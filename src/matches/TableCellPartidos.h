#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// One rival: name, level, budget, share of matches won, attack and defence,
// the energy a challenge costs and the logo of the rival's edition, with the
// challenge button (tag 1) and the team card button (tag 2).
class TableCellPartidos final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellPartidos> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellPartidos"; }

    platform::ui::LabelPtr lblNombre, txtNivel, lblNivel, lblPresupuesto, lblPG, lblAtaque,
        lblDefensa, lblEnergia, txtCoste;
    platform::ui::ImageViewPtr imgNivel;
    platform::ui::ButtonPtr btnPartido, btnFicha;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
