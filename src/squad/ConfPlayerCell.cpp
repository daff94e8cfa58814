/*
 * Lays out one 60-point player row and writes a player's data into it. The build step creates the
 * views and stores them in the cell's outlets; the fill step writes through those outlets without
 * checking them, so building has to come first. Filling sets each visible text again, so a cell
 * used for a second player keeps none of the first one's. The position picture is left to the
 * caller.
 */
#include "squad/ConfPlayerCell.h"

#include "common/Look.h"
#include "common/MoneyText.h"
#include "common/Texts.h"
#include "platform/ui/Image.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;
using common::Texts;

void addConfPlayerCellViews(ConfPlayerCell& cell, ui::Layout& layout) {
    cell.setFrame({0, 0, 320, ConfPlayerCell::kHeight});
    auto ground = ui::View::make({0, 0, 320, ConfPlayerCell::kHeight});
    ground->setBackgroundColor(ui::Color::whiteColor());
    // The line takes the last point of the row, y 59, and stops 8 points short of either side.
    auto rule = ui::View::make({8, ConfPlayerCell::kHeight - 1, 304, 1});
    rule->setBackgroundColor(ui::Color::rgb255(220, 222, 230));
    ground->addSubview(rule);
    cell.setBackgroundView(ground);
    const auto& c = cell.contentView();
    const auto text = [&](const char* name, ui::Rect frame, ui::Font font,
                          ui::Color color = look::ink()) {
        return layout.add(c, name, look::label(frame, std::move(font), color));
    };
    const auto secondary = ui::Color::rgb255(90, 96, 112);

    // Columns across 320 points: picture 8 to 44, name and club 52 to 178, money 182 to 316.
    cell.imgPosicion = layout.add(c, "imgPosicion", ui::ImageView::make({8, 12, 36, 36}));
    cell.lblNombre = text("lblNombre", {52, 6, 126, 18}, ui::Font::boldSystem(14));
    cell.lblEquipo = text("lblEquipo", {52, 25, 126, 15}, ui::Font::system(12), secondary);
    cell.imgComExt = layout.add(c, "imgComExt", ui::ImageView::make({52, 43, 20, 12}));

    // Price and wage in a column at the right.
    cell.txtPrecio = text("txtPrecio", {182, 4, 134, 12}, ui::Font::system(10), secondary);
    cell.lblPrecio = text("lblPrecio", {182, 16, 134, 15}, ui::Font::boldSystem(12));
    cell.txtSueldo = text("txtSueldo", {182, 31, 134, 12}, ui::Font::system(10), secondary);
    cell.lblSueldo = text("lblSueldo", {182, 43, 134, 14}, ui::Font::system(11));
    cell.txtClausula = text("txtClausula", {0, 0, 0, 0}, look::caption());
    cell.lblClausula = text("lblClausula", {0, 0, 0, 0}, look::caption());
    // Without size and hidden, the clause pair takes no room, yet both outlets point to real
    // labels.
    cell.txtClausula->setHidden(true);
    cell.lblClausula->setHidden(true);
}

void fillConfPlayerCell(ConfPlayerCell& cell, const common::PlayerRecord& player,
                        const platform::foundation::Value& plantillaConf,
                        const platform::foundation::Value& comun) {
    cell.lblNombre->setText(player.nombre());
    cell.lblEquipo->setText(player.equipoReal());
    cell.txtPrecio->setText(Texts::text(plantillaConf, "precio") + ":");
    cell.lblPrecio->setText(common::getformatedNumber(player.integer("clausula")) + "€");
    cell.txtSueldo->setText(Texts::text(plantillaConf, "sueldo_i") + ":");
    cell.lblSueldo->setText(common::getformatedNumber(player.integer("sueldo")) + "€ / " +
                            Texts::text(comun, "jornada"));
    cell.imgComExt->setImage(ui::Image::named(player.nationalityImage()));
}

} // namespace zarvo::squad
