#pragma once

#include "common/PlayerRecord.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TableViewCell.h"

namespace zarvo::squad {

// A player row of first-squad building. Both cells derive from it, the squad-building
// screen's TableCellConfPlantilla and the player search's TableCellCPBusJug: they are built
// by addConfPlayerCellViews and filled by fillConfPlayerCell, the same texts in the same
// place; only imgPosicion is each screen's own.
class ConfPlayerCell : public platform::ui::TableViewCell {
public:
    static constexpr float kHeight = 60;

    platform::ui::LabelPtr lblNombre, lblEquipo, lblPrecio, lblClausula, lblSueldo, txtPrecio,
        txtClausula, txtSueldo;
    platform::ui::ImageViewPtr imgComExt, imgPosicion;

protected:
    using TableViewCell::TableViewCell;
};

// The outlets of the cell file, in the cell's content view (the clause pair is not filled).
void addConfPlayerCellViews(ConfPlayerCell& cell, platform::ui::Layout& layout);

// Name, real club, price from "clausula" and wage per match-day from "sueldo", nationality;
// `plantillaConf` and `comun` are those two sections of the screen texts.
void fillConfPlayerCell(ConfPlayerCell& cell, const common::PlayerRecord& player,
                        const platform::foundation::Value& plantillaConf,
                        const platform::foundation::Value& comun);

} // namespace zarvo::squad
