// The "Entradas" layout file: the date of the prices and the stands under the
// club header, the foot bar (help, no tips) and the change panel.
#include "club/EntradasViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Without an image the view starts empty, as imgTipoMod does until a stand's picture is set on
// opening the panel. AspectFit keeps a picture's proportions whatever the frame.
ui::ImageViewPtr icon(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                      ui::Rect frame, const char* image = nullptr) {
    auto v = ui::ImageView::make(frame, image ? ui::Image::named(image) : nullptr);
    v->setContentMode(ui::ContentMode::AspectFit);
    return layout.add(parent, name, v);
}

// The label is made without text; buttonMethod fills it each time the panel opens.
ui::LabelPtr figure(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                    ui::Rect frame) {
    return layout.add(parent, name, look::label(frame, ui::Font::boldSystem(14)));
}

// The stepper's buttons stand out from the panel's ground.
const ui::Color kStepper = ui::Color::rgb255(60, 84, 140);

// One line of the panel: its picture, the last match-day's figure and the second one.
void addFigureLine(ui::Layout& layout, const ui::ViewPtr& box, float y, const char* image,
                   const char* iconName, ui::LabelPtr& left, const char* leftName,
                   ui::LabelPtr& right, const char* rightName) {
    // The 20-point picture sits 2 points below y, which centres it on the 24-point labels: for y =
    // 70 it spans 72 to 92 and the labels 70 to 94.
    icon(layout, box, iconName, {12, y + 2, 20, 20}, image);
    left = figure(layout, box, leftName, {40, y, 130, 24});
    right = figure(layout, box, rightName, {176, y, 112, 24});
}

// Fills the owner's panel fields, which buttonMethod and MasMenos write to without a null check,
// so the layout must be built before either runs. The button handlers keep a reference to the
// owner, which therefore has to outlive them.
void addModEntradasView(EntradasViewController& owner, ui::Layout& layout) {
    auto box =
        look::overlayPanel(layout, "ModEntradasView", owner.ModEntradasView, {12, 72, 296, 336});
    owner.imgTipoMod = icon(layout, box, "imgTipoMod", {8, 8, 48, 48});
    owner.txtTipoMod = layout.add(box, "txtTipoMod", look::label({64, 8, 224, 22}, look::title()));
    owner.txtAforoTotalMod =
        layout.add(box, "txtAforoTotalMod",
                   look::label({64, 35, 70, 16}, look::caption(), look::secondaryText()));
    owner.lblAforoTotalMod = layout.add(box, "lblAforoTotalMod",
                                        look::label({136, 33, 156, 20}, ui::Font::boldSystem(12)));
    addFigureLine(layout, box, 70, "ico_asistencia.png", "icoAsistencia", owner.lblAsisMod,
                  "lblAsisMod", owner.lblAsisMedia, "lblAsisMedia");
    addFigureLine(layout, box, 100, "ico_recaudacion.png", "icoRecaudacion", owner.lblRecaMod,
                  "lblRecaMod", owner.lblRecaMedia, "lblRecaMedia");
    // lblPrecio is this line's second column, where the controller puts a dash; the price being
    // set is shown by lblPrecioProx below.
    addFigureLine(layout, box, 130, "ico_precio.png", "icoPrecio", owner.lblPrecioMod,
                  "lblPrecioMod", owner.lblPrecio, "lblPrecio");

    owner.txtPrecioProxMod =
        layout.add(box, "txtPrecioProxMod",
                   look::label({12, 170, 272, 18}, look::body(), look::secondaryText()));
    owner.btnPrecioMenos =
        layout.add(box, "btnPrecioMenos", look::filledButton({12, 194, 44, 44}, kStepper));
    owner.btnPrecioMenos->setTitle("−");
    // The stepper row runs from minus (12 to 56) through the price (60 to 180) and the change (180
    // to 240) to plus (240 to 284). Widening one of them means moving its neighbours.
    owner.lblPrecioProx =
        layout.add(box, "lblPrecioProx", look::centredLabel({60, 194, 120, 44}, look::bigNumber()));
    owner.lblPrecioInc = layout.add(
        box, "lblPrecioInc", look::centredLabel({180, 194, 60, 44}, ui::Font::boldSystem(13)));
    owner.btnPrecioMas =
        layout.add(box, "btnPrecioMas", look::filledButton({240, 194, 44, 44}, kStepper));
    owner.btnPrecioMas->setTitle("+");
    // Both buttons share one handler, which tells them apart by comparing the sender with these
    // two fields, so the fields must hold the very buttons connected here.
    for (const auto& b : {owner.btnPrecioMenos, owner.btnPrecioMas}) {
        layout.connect(b, owner, "MasMenos",
                       [&owner](ui::Control& sender) { owner.MasMenos(sender); });
    }

    owner.btnAceptarMod =
        layout.add(box, "btnAceptarMod", look::filledButton({12, 276, 132, 44}, look::accent()));
    owner.btnCancelarMod =
        layout.add(box, "btnCancelarMod", look::filledButton({152, 276, 132, 44}, look::header()));
    // Accept only sends the request and leaves the panel up until a reply arrives; cancel takes it
    // down at once.
    layout.connect(owner.btnAceptarMod, owner, "cerrarEntradasFin",
                   [&owner](ui::Control&) { owner.cerrarEntradasFin(); });
    layout.connect(owner.btnCancelarMod, owner, "cerrarEntradasMod",
                   [&owner](ui::Control&) { owner.cerrarEntradasMod(); });
}

} // namespace

void buildEntradasLayout(EntradasViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Entradas");
    owner.txtFecha = layout.add(root, "txtFecha", look::label({8, 66, 184, 20}, look::body()));
    owner.txtPrecioProx =
        layout.add(root, "txtPrecioProx",
                   look::label({192, 66, 120, 20}, look::caption(), look::secondaryText()));
    owner.txtPrecioProx->setTextAlignment(ui::TextAlignment::Right);
    // The table ends at 416. With rows of kRowHeight (70), its 328 points show four full stands
    // and part of a fifth.
    owner.tablaEntradas = layout.add(root, "tablaEntradas", ui::TableView::make({0, 88, 320, 328}));
    const auto bar = common::addScreenBar(layout, root, true);
    // The ticket prices have help but no tips.
    bar.btnConsejos->removeFromSuperview();
    // Gives the owner the bar buttons that viewDidLoad wires and cargaTextosPantalla titles.
    common::takeScreenBar(bar, owner);
    addModEntradasView(owner, layout);
}

} // namespace zarvo::club
