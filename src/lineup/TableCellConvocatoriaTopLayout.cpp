// The "TableCellConvocatoriaTop" layout file: the first goalkeeper, 134 points
// high, under a band that names the columns by their icons.
#include "common/Look.h"
#include "lineup/ConvocatoriaRowLayout.h"
#include "lineup/ConvocatoriaViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;

void buildTableCellConvocatoriaTopLayout(ConvocatoriaViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellConvocatoria::make("tblCellConvocatoriaTopView"));
    cell->setFrame({0, 0, 320, 134});
    cell->setBackgroundColor(ui::Color::whiteColor());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    const auto& c = cell->contentView();

    auto band = layout.add(c, "cabeceraConvocatoria", ui::ImageView::make({0, 0, 320, 69}));
    band->setImage(ui::Image::named("cabecera_convocatoria.png"));
    struct Column {
        const char *name, *image;
        float x;
    } columns[] = {
        {"icoColumnaEF", "ico_ef.png", 100}, // above the fitness figures
        {"icoColumnaCO", "ico_co.png", 182}, // above the confidence
        {"icoColumnaPts", "ico_pts.png", 298},
    };
    for (const auto& col : columns) {
        auto v = layout.add(c, col.name, ui::ImageView::make({col.x, 46, 16, 16}));
        v->setImage(ui::Image::named(col.image));
    }
    addConvocatoriaRow(layout, *cell, 69, 226, 88);
    owner.tblCell = cell;
}

} // namespace zarvo::lineup
