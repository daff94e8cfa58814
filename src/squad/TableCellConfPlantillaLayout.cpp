// The "TableCellConfPlantilla" layout file: one player of the first squad, 60 points high.
#include "common/Look.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "squad/TableCellConfPlantilla.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

void buildTableCellConfPlantillaLayout(ConfeccionarPlantillaViewController& owner,
                                       ui::Layout& layout) {
    auto cell = layout.top(TableCellConfPlantilla::make("tblCellConfPlantilla"));
    cell->setFrame({0, 0, 320, 60});
    const auto& c = cell->contentView();
    c->setBackgroundColor(ui::Color::whiteColor());
    auto text = [&](const char* name, ui::Rect frame, ui::Font font) {
        return layout.add(c, name, look::label(frame, std::move(font), look::ink()));
    };
    cell->imgPosicion = layout.add(c, "imgPosicion", ui::ImageView::make({6, 10, 40, 40}));
    cell->lblNombre = text("lblNombre", {54, 4, 226, 18}, ui::Font::boldSystem(14));
    cell->lblEquipo = text("lblEquipo", {54, 22, 226, 15}, ui::Font::system(12));
    cell->txtPrecio = text("txtPrecio", {54, 40, 32, 14}, ui::Font::system(10));
    cell->lblPrecio = text("lblPrecio", {86, 40, 66, 14}, ui::Font::boldSystem(10));
    cell->txtSueldo = text("txtSueldo", {154, 40, 32, 14}, ui::Font::system(10));
    cell->lblSueldo = text("lblSueldo", {186, 40, 132, 14}, ui::Font::boldSystem(10));
    // The release clause is the price shown; these two stay empty.
    cell->txtClausula = text("txtClausula", {0, 0, 0, 0}, look::caption());
    cell->lblClausula = text("lblClausula", {0, 0, 0, 0}, look::caption());
    cell->imgComExt = layout.add(c, "imgComExt", ui::ImageView::make({290, 8, 24, 16}));
    // A thin line between rows.
    auto line = layout.add(c, "lineaCelda", ui::View::make({0, 59, 320, 1}));
    line->setBackgroundColor(ui::Color::rgb255(220, 220, 228));
    owner.tblCell = cell;
}

} // namespace zarvo::squad
