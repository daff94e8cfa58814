// The "AjusteBanquillo" layout file: the hint, the table of substitutes in
// reorder mode and the accept button, under the club header.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;

void buildAjusteBanquilloLayout(AjusteBanquilloViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "AjusteBanquillo");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    owner.txtSelecBanq =
        layout.add(content, "txtSelecBanq", look::label({8, 66, 304, 52}, look::body()));
    owner.txtSelecBanq->setNumberOfLines(3);
    owner.txtSelecBanq->setLineBreakMode(ui::LineBreak::WordWrap);

    // 248 points high without the banner, which takes 50 of them when it shows.
    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 123, 320, 248}));

    owner.btnAceptarAlineacion = layout.add(content, "btnAceptarAlineacion",
                                            look::button({164, 375, 148, 38}, look::accent()));
    layout.connect(owner.btnAceptarAlineacion, owner, "aceptarBanquillo",
                   [&owner](ui::Control& sender) { owner.aceptarBanquillo(sender); });

    const common::ScreenBar bar = common::addScreenBar(layout, root, true);
    common::takeScreenBar(bar, owner);
    layout.connect(owner.btnAtras, owner, "volver",
                   [&owner](ui::Control& sender) { owner.volver(sender); });
}

} // namespace zarvo::lineup
