#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// One offer of the board shop: picture, title, description, the price
// buttons, the new badge, the picker of offers with a choice, the bonus of
// an item by position, the units or time left of a limited edition; or the
// locked teaser that names the level where more offers unlock.
class TableCellDirectiva final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellDirectiva> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellDirectiva"; }

    // What both board shops show of an offer row: its title, description and
    // price (money when it costs money, else crests, also a crest price of
    // 0), the new badge and an item's bonus by position.
    void showOffer(const platform::foundation::Value* row,
                   const platform::foundation::Value& textosDirectiva,
                   const platform::foundation::Value& textosComun);
    // The bonus block, hidden or shown.
    void showBonus(bool shown);

    // The row's ground ("celda_tienda.png", its limited and locked forms).
    platform::ui::ImageViewPtr fondo;
    platform::ui::ImageViewPtr imgJD, imgNuevo, icoP1, icoP2, icoP3, icoP4, icoAtaque, icoDefensa;
    platform::ui::LabelPtr txtTitulo, lblDescripcion, txtComprar, lblLocked, lblAtaque, lblDefensa,
        lblModif, lblAfecta, lblUnidadesEd, txtUnidadesEd, lblTiempoEd, txtTiempoEd;
    platform::ui::ButtonPtr btnEscudos, btnCoste, btnRepesca;

protected:
    using TableViewCell::TableViewCell;
};

// The last of the offer rows whose "id" is `id`; row 0 when there is none.
int rowOfOffer(const platform::foundation::Value& rows, int id);

} // namespace zarvo::club
