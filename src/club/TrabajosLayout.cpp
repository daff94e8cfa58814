// The "Trabajos" layout file: the rank bar under the club header, the jobs
// table over the rank's picture, the foot bar, and the panels laid over the
// screen: not enough energy, not enough money or members, the job's
// animation and its result.
#include "club/TrabajosViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Must agree with the controller's own width, from which it sets the bar's content size and scroll
// target. Three ranks take 315 of the 320 points on show.
constexpr float kRangoWidth = 105;
// The bar covers 62 to 107; the picture begins right below it at 107 and the table at 110.
constexpr float kBarTop = 62;

// One rank of the bar: its button, its name and levels over it, the marker below.
void addRango(ui::Layout& layout, TrabajosViewController& owner, std::size_t i) {
    // The bar must already exist when this runs, as the rank's views are added to it.
    const auto& bar = owner.scrollNiveles;
    const float x = kRangoWidth * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    auto& button = owner.btnLvl[i];
    // The button is one point narrower than its column, so the bar's ground shows as a line
    // between ranks.
    button = layout.add(bar, "btnLvl" + n, ui::Button::make({x, 0, kRangoWidth - 1, 45}));
    button->setBackgroundColor(look::header());
    // The ranks share one action: cambiarTrabajos finds the sender's place in btnLvl, and index 2
    // means rank 3. The array order is therefore the rank order.
    layout.connect(button, owner, "cambiarTrabajos",
                   [&owner](ui::Control& sender) { owner.cambiarTrabajos(sender); });
    owner.lblLvl[i] =
        layout.add(bar, "lblLvl" + n, look::label({x + 6, 4, 72, 18}, ui::Font::boldSystem(12)));
    owner.lblNiv[i] =
        layout.add(bar, "lblNiv" + n,
                   look::label({x + 6, 22, 72, 16}, look::caption(), look::secondaryText()));
    // The marker covers the lowest 4 points of the 45-point button, from 41 to 45. It is hidden
    // until showRango picks the rank.
    owner.imgLvl[i] =
        layout.add(bar, "imgLvl" + n, ui::ImageView::make({x, 41, kRangoWidth - 1, 4}));
    owner.imgLvl[i]->setBackgroundColor(look::accent());
    owner.imgLvl[i]->setHidden(true);
}

// The result panel's gains: a picture and its figure, tagged alike, in two rows.
void addResultSlots(ui::Layout& layout, TrabajosViewController& owner) {
    const auto& panel = owner.TrabajoFinView;
    // The index gives the place in the panel, while the tag comes from kSlots. The controller
    // fills the tags in that same order, so gains run left to right and then down.
    for (std::size_t i = 0; i < TrabajosViewController::kSlots.size(); ++i) {
        const int tag = TrabajosViewController::kSlots[i];
        // Index 3 stands in the second column of the second row: x = 36 + 130 = 166, y = 246 + 44
        // = 290.
        const float x = 36 + 130 * static_cast<float>(i % 2);
        const float y = 246 + 44 * static_cast<float>(i / 2);
        const std::string n = std::to_string(tag);
        auto image = layout.add(panel, "imgSlot" + n, ui::ImageView::make({x, y, 32, 32}));
        image->setTag(tag);
        // Picture and figure stay hidden until trabajoFin has a gain for them; an unused slot
        // shows nothing.
        image->setHidden(true);
        auto figure =
            layout.add(panel, "lblSlot" + n, look::label({x + 38, y, 92, 32}, look::title()));
        figure->setTag(tag);
        figure->setHidden(true);
    }
}

} // namespace

// Builds from back to front, since a view added later lies over the earlier ones. The animation
// and result panels are top views of their own: they are not placed in the root, and the
// controller adds and removes them as a job runs.
void buildTrabajosLayout(TrabajosViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Trabajos");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;
    owner.imgFondo =
        layout.add(content, "imgFondo", ui::ImageView::make({0, kBarTop + 45, 320, 309}));
    // Aspect fill enlarges the picture until it covers the frame, so what spills over has to be
    // clipped or it would show under the bar and beyond.
    owner.imgFondo->setContentMode(ui::ContentMode::AspectFill);
    owner.imgFondo->setClipsToBounds(true);
    owner.scrollNiveles =
        layout.add(content, "scrollNiveles", ui::ScrollView::make({0, kBarTop, 320, 45}));
    owner.scrollNiveles->setShowsHorizontalScrollIndicator(false);
    owner.scrollNiveles->setBackgroundColor(look::pitch());
    // The buttons go into scrollNiveles, which is why it is made before this loop.
    for (std::size_t i = 0; i < owner.btnLvl.size(); ++i) {
        addRango(layout, owner, i);
    }
    owner.tablaTrabajos =
        layout.add(content, "tablaTrabajos", ui::TableView::make({0, kBarTop + 48, 320, 279}));
    // Takes the place of the rows when the reply brings a message instead of jobs; cargarDatos
    // shows and hides it.
    owner.lblNoTrabajos = layout.add(content, "lblNoTrabajos",
                                     look::centredLabel({20, 200, 280, 66}, look::title(), 3));
    owner.lblNoTrabajos->setHidden(true);
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    // The panel is built before its two buttons are connected, as the connections need them in
    // place.
    owner.sinEnergia.build(layout, "btnMasEscudos", "btnSinAceptar");
    layout.connect(owner.sinEnergia.recharge, owner, "RecargaEnergia",
                   [&owner](ui::Control&) { owner.RecargaEnergia(); });
    layout.connect(owner.sinEnergia.giveUp, owner, "cerrarSin",
                   [&owner](ui::Control&) { owner.cerrarSin(); });
    owner.sinX.build(layout);
    layout.connect(owner.sinX.btnMasX, owner, "MasX", [&owner](ui::Control&) { owner.MasX(); });
    layout.connect(owner.sinX.btnCancelX, owner, "cerrarSinX",
                   [&owner](ui::Control&) { owner.cerrarSinX(); });

    // Holds no picture here: animacionTrabajos puts a new image view in for each job.
    owner.AnimacionView = layout.top(ui::View::make({0, 0, 320, 460}));
    owner.AnimacionView->setName("AnimacionView");
    owner.AnimacionView->setBackgroundColor(look::dim());

    // The result: its controls sit directly in the panel, where the slots are looked up.
    owner.TrabajoFinView = layout.top(ui::View::make({0, 0, 320, 460}));
    owner.TrabajoFinView->setName("TrabajoFinView");
    owner.TrabajoFinView->setBackgroundColor(look::dim());
    const auto& panel = owner.TrabajoFinView;
    // The box is just the ground, added first so that the rest lies over it. The positions below
    // count from the whole panel, not from the box.
    layout.add(panel, "TrabajoFinBox", ui::View::make({20, 70, 280, 330}))
        ->setBackgroundColor(look::panel());
    owner.imgOk_wrong = layout.add(panel, "imgOk_wrong", ui::ImageView::make({128, 80, 64, 64}));
    owner.txtOk_wrong =
        layout.add(panel, "txtOk_wrong", look::centredLabel({30, 148, 260, 40}, look::body(), 2));
    owner.txtRequerido =
        layout.add(panel, "txtRequerido",
                   look::label({30, 192, 260, 18}, look::caption(), look::secondaryText()));
    owner.txtRequerido->setTextAlignment(ui::TextAlignment::Center);
    owner.txtConseguido =
        layout.add(panel, "txtConseguido", look::centredLabel({30, 214, 260, 24}, look::title()));
    addResultSlots(layout, owner);
    // Two rows of slots end at 322, above this button at 344. A third row would run from 334 to
    // 366 and be covered by it.
    owner.btnFinAceptar =
        layout.add(panel, "btnFinAceptar", look::button({70, 344, 180, 44}, look::accent()));
    owner.btnFinAceptar->setTitleFont(look::title());
    layout.connect(owner.btnFinAceptar, owner, "cerrarTrabajoFin",
                   [&owner](ui::Control&) { owner.cerrarTrabajoFin(); });
}

} // namespace zarvo::club
