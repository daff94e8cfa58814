// The "AjusteAlineacion" layout file: the starting-eleven editor and its formations panel.
#include "common/GroupToggleLayout.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/PitchSlots.h"
#include "common/ScreenBar.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// The seven formations as small pitches, three to a row, each named by its
// counts ("1-4-4-2"), with the close button at the top right.
ui::ViewPtr buildFormationsPanel(AjusteAlineacionViewController& owner, ui::Layout& layout) {
    auto panel = ui::View::make({0, 0, 320, 460});
    panel->setName("alineacionesView");
    auto ground = layout.add(panel, "fondoAlineaciones", ui::View::make({6, 66, 308, 346}));
    ground->setBackgroundColor(look::panel());
    // kH keeps the proportions of the full-size pitch: 96 times kHeight over kWidth.
    constexpr float kW = 96, kH = kW * common::pitch::kHeight / common::pitch::kWidth;
    for (int i = 0; i < common::pitch::kFormationCount; ++i) {
        const std::string key(common::pitch::kFormationKeys[static_cast<std::size_t>(i)]);
        // The remainder gives the column and the quotient the row: i = 4 lands in column 1, row 1,
        // so x = 8 + 100 = 108 and y = 40 + kH + 22. The third column ends at 208 + 96 = 304,
        // inside the 308-wide ground.
        const float x = 8 + (kW + 4) * static_cast<float>(i % 3);
        const float y = 40 + (kH + 22) * static_cast<float>(i / 3);
        auto pitch = ui::ImageView::make({x, y, kW, kH}, ui::Image::named("campo" + key + ".png"));
        pitch->setContentMode(ui::ContentMode::ScaleToFill);
        layout.add(ground, "formacion" + key, pitch);
        auto name = layout.add(ground, "txtFormacion" + key,
                               look::centredLabel({x, y + kH + 2, kW, 16}, look::caption()));
        // Takes the first four characters of the key, so a key must have at least four: "1442"
        // becomes "1-4-4-2".
        name->setText(std::string{key[0], '-', key[1], '-', key[2], '-', key[3]});
    }
    owner.btnCerrarAlineaciones =
        layout.add(ground, "btnCerrarAlineaciones", ui::Button::make({264, 0, 44, 36}));
    owner.btnCerrarAlineaciones->setImage("boton_cerrar_alineaciones.png");
    // Shares its action with btnAlineaciones; verAlineaciones tells the two apart by the sender,
    // so this button has to pass itself on.
    layout.connect(owner.btnCerrarAlineaciones, owner, "verAlineaciones",
                   [&owner](ui::Control& sender) { owner.verAlineaciones(sender); });
    // The panel goes back without a parent view; it stays off the screen until verAlineaciones
    // adds it, and owner.alineacionesView keeps it alive between openings.
    return panel;
}

} // namespace

void buildAjusteAlineacionLayout(AjusteAlineacionViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "AjusteAlineacion");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Under the club header: the four group toggles, each with its name and ticks.
    common::addGroupToggles(layout, content, 66, owner);

    owner.lblSelec11 = layout.add(content, "lblSelec11",
                                  look::label({8, 98, 252, 22}, look::body(), look::text()));
    owner.btnAlineaciones =
        layout.add(content, "btnAlineaciones", ui::Button::make({268, 96, 44, 26}));
    owner.btnAlineaciones->setImage("boton_alineaciones.png");
    layout.connect(owner.btnAlineaciones, owner, "verAlineaciones",
                   [&owner](ui::Control& sender) { owner.verAlineaciones(sender); });

    // Runs from 124 to 372, two points above the accept button at 374. The height of 248 matches
    // the no-banner height in the controller's kBanner, so the two have to change together.
    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 124, 320, 248}));

    owner.btnAceptarAlineacion = layout.add(content, "btnAceptarAlineacion",
                                            look::filledButton({60, 374, 200, 40}, look::accent()));
    layout.connect(owner.btnAceptarAlineacion, owner, "aceptarAlineacion",
                   [&owner](ui::Control&) { owner.aceptarAlineacion(); });

    // The bar comes first because owner.btnAtras, connected on the next line, is set by handing
    // the bar over.
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    layout.connect(owner.btnAtras, owner, "volver", [&owner](ui::Control&) { owner.volver(); });

    owner.alineacionesView = buildFormationsPanel(owner, layout);
}

} // namespace zarvo::lineup
