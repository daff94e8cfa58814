// The "Partidos" layout file: the player's own team under the club header,
// the stimuli strip, the edition drop-down row (never shown), the rivals
// table, the foot bar and the panels laid over the list.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "matches/PartidosViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Makes an image view that fits its picture inside the frame without stretching it. With no image
// name the view starts empty, which suits pictures that depend on the reply, such as imgRango;
// fixed icons pass a name and their callers drop the returned pointer.
ui::ImageViewPtr icon(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                      ui::Rect frame, const char* image = nullptr) {
    auto v = ui::ImageView::make(frame, image ? ui::Image::named(image) : nullptr);
    v->setContentMode(ui::ContentMode::AspectFit);
    return layout.add(parent, name, v);
}

// Places the player's own team in the band from y 64 to 152. The labels and icons are siblings of
// equipoView, not its children, so their frames use root's coordinates, and the coloured band is
// added first to lie behind them. Texts and the empty pictures are filled by cargarDatos.
void addOwnTeam(PartidosViewController& owner, ui::Layout& layout, const ui::ViewPtr& root) {
    auto team = layout.add(root, "equipoView", ui::View::make({0, 64, 320, 88}));
    team->setBackgroundColor(look::header());
    owner.imgRango = icon(layout, root, "imgRango", {10, 70, 44, 44});
    owner.lblRango =
        layout.add(root, "lblRango", look::label({62, 70, 180, 22}, ui::Font::boldSystem(16)));
    owner.lblNivel = layout.add(root, "lblNivel", look::label({62, 92, 120, 18}, look::body()));
    owner.imgSmile1 = icon(layout, root, "imgSmile1", {248, 70, 26, 26});
    owner.lblEF =
        layout.add(root, "lblEF", look::label({276, 72, 40, 22}, ui::Font::boldSystem(14)));
    icon(layout, root, "icoAtaque", {62, 124, 16, 16}, "ico_ataque_claro.png");
    owner.lblAtaque =
        layout.add(root, "lblAtaque", look::label({82, 122, 96, 20}, ui::Font::boldSystem(14)));
    icon(layout, root, "icoDefensa", {184, 124, 16, 16}, "ico_defensa_claro.png");
    owner.lblDefensa =
        layout.add(root, "lblDefensa", look::label({204, 122, 108, 20}, ui::Font::boldSystem(14)));
}

void addStimuliAndEditions(PartidosViewController& owner, ui::Layout& layout,
                           const ui::ViewPtr& root) {
    // The strip ends at 155 + 28 = 183, just above the table at 184. These y values are the ones
    // placeRows sets while the drop-down row is hidden, so a change here must be repeated there.
    owner.greenFrame = layout.add(root, "greenFrame", ui::View::make({0, 155, 320, 28}));
    owner.greenFrame->setBackgroundColor(ui::Color::rgb255(52, 168, 83));
    owner.lblEstimulos =
        layout.add(root, "lblEstimulos", look::label({8, 158, 214, 22}, ui::Font::boldSystem(13)));
    owner.masEstimulos =
        layout.add(root, "masEstimulos", look::button({226, 158, 88, 22}, look::accent()));
    owner.masEstimulos->setTitleFont(ui::Font::boldSystem(12));
    // The handler keeps the controller by reference, so the button must not fire once the
    // controller is gone. The same holds for the other connections in these builders.
    layout.connect(owner.masEstimulos, owner, "ComprarEstimulos",
                   [&owner](ui::Control&) { owner.ComprarEstimulos(); });

    // This row covers y 184 to 240 and so shares its place with the top of the table. That works
    // because placeRows either hides the row or moves the table down to 242.
    owner.greenFrameDesplegable =
        layout.add(root, "greenFrameDesplegable", ui::View::make({0, 184, 320, 56}));
    owner.greenFrameDesplegable->setBackgroundColor(look::header());
    owner.txtDesplegable =
        layout.add(root, "txtDesplegable", look::label({8, 192, 96, 40}, look::body()));
    owner.btnDesplegable =
        layout.add(root, "btnDesplegable", look::button({108, 192, 204, 40}, look::accent()));
    owner.icoJuego = icon(layout, root, "icoJuego", {290, 204, 16, 16});
    layout.connect(owner.btnDesplegable, owner, "createPicker",
                   [&owner](ui::Control&) { owner.createPicker(); });
}

// The budget or refusal panel: a picture, the server's message and, for the
// budget, a second line and the way to the board shop.
void addAlertView(PartidosViewController& owner, ui::Layout& layout) {
    // The panel is a top-level view outside the screen's tree. The owner's pointer keeps it while
    // it is detached; showAlertView adds it to the screen and cerrarSinX takes it off again.
    owner.AlertView = layout.top(ui::View::make({0, 0, 320, 460}));
    owner.AlertView->setName("AlertView");
    owner.AlertView->setBackgroundColor(look::dim());
    auto box = layout.add(owner.AlertView, "AlertBox", ui::View::make({20, 100, 280, 252}));
    box->setBackgroundColor(look::panel());
    // Positions are relative to the box, which is 280 wide: 108 + 64 / 2 = 140 centres the
    // picture, and 85 + 110 / 2 = 140 does the same for the accept button below.
    owner.imgAlert = icon(layout, box, "imgAlert", {108, 14, 64, 64});
    owner.txtDesc1 =
        layout.add(box, "txtDesc1", look::centredLabel({12, 84, 256, 58}, look::body(), 3));
    owner.txtDesc2 = layout.add(
        box, "txtDesc2", look::centredLabel({12, 144, 256, 40}, ui::Font::boldSystem(14), 2));
    owner.btnAlertAceptar =
        layout.add(box, "btnAlertAceptar", look::button({85, 194, 110, 44}, look::accent()));
    owner.btnAlertCerrrar = layout.add(box, "btnAlertCerrrar", ui::Button::make({236, 0, 44, 44}));
    owner.btnAlertCerrrar->setImage("boton_cerrar_panel.png");
    layout.connect(owner.btnAlertAceptar, owner, "MasX", [&owner](ui::Control&) { owner.MasX(); });
    layout.connect(owner.btnAlertCerrrar, owner, "cerrarSinX",
                   [&owner](ui::Control&) { owner.cerrarSinX(); });
}

} // namespace

// Builds the views and fills the owner's pointers, which viewDidLoad and cargarDatos use without
// checking them, so each pointer they touch has to be set by the time this returns. List content
// goes under contentView, while the bar is attached to root beside it.
void buildPartidosLayout(PartidosViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Partidos");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const ui::ViewPtr content = owner.contentView;
    addOwnTeam(owner, layout, content);
    addStimuliAndEditions(owner, layout, content);
    // The table ends at 184 + 232 = 416. Its height is the same 232 that the controller's
    // constructor gives to BannerHost, so keep the two equal.
    owner.tablaPartidos =
        layout.add(content, "tablaPartidos", ui::TableView::make({0, 184, 320, 232}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    // The panel has to be built before its buttons are copied into the owner. The names can
    // mislead: btnAceptarEsc is the recharge button and btnAceptar is the one that gives up.
    owner.sinEnergia.build(layout, "btnAceptarEsc", "btnAceptar");
    owner.btnAceptarEsc = owner.sinEnergia.recharge;
    owner.btnAceptar = owner.sinEnergia.giveUp;
    layout.connect(owner.btnAceptarEsc, owner, "RecargaEnergia",
                   [&owner](ui::Control&) { owner.RecargaEnergia(); });
    layout.connect(owner.btnAceptar, owner, "closeSinEnergia",
                   [&owner](ui::Control&) { owner.closeSinEnergia(); });
    addAlertView(owner, layout);
    owner.animacion.build(layout);
}

} // namespace zarvo::matches
