// The "ConfeccionarPlantilla" layout file: the first-squad building screen,
// its wizard panel and its wall-post panel.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/ConfeccionarPlantillaViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// The compact header covers the top of the screen.
constexpr float kTop = 96;

// Builds the wizard panel apart from the screen's own view tree. The owner's viewWizard pointer
// keeps it alive while it is off screen: showWizard adds it to the view and closeWizard takes it
// out again, so the same fields and switch serve each opening.
void wizardLayout(ConfeccionarPlantillaViewController& owner, ui::Layout& layout) {
    // Over the whole screen, the panel high enough to stay clear of the keyboard.
    owner.viewWizard = layout.top(ui::View::make({0, 0, 320, 460}));
    owner.viewWizard->setName("viewWizard");
    owner.viewWizard->setBackgroundColor(look::dim());
    auto box = layout.add(owner.viewWizard, "panelWizard", ui::View::make({16, 24, 288, 222}));
    box->setBackgroundColor(look::panel());

    // Wide enough for the longest placeholder the game's texts give ("Presupuesto (millones)").
    auto field = [&](const char* name, float y) {
        // A field spans x 16 to 206, which leaves 6 points before the label at 212 on the same
        // line. The number pad has no return key, so the keyboard goes away when closeWizard makes
        // both fields resign.
        auto f = ui::TextField::make({16, y, 190, 36});
        f->setKeyboardType(ui::KeyboardType::NumberPad);
        f->setBackgroundColor(ui::Color::whiteColor());
        f->setTextColor(look::ink());
        f->setFont(look::body());
        return layout.add(box, name, f);
    };
    owner.txtFieldPresupuesto = field("txtFieldPresupuesto", 16);
    owner.txtMEuro = layout.add(box, "txtMEuro", look::label({212, 16, 68, 36}, look::body()));
    owner.txtFieldNumJugadores = field("txtFieldNumJugadores", 60);
    owner.txtlimite =
        layout.add(box, "txtlimite", look::label({212, 60, 68, 36}, ui::Font::boldSystem(12)));
    owner.switchMantener = layout.add(box, "switchMantener", ui::Switch::make({16, 108, 52, 32}));
    owner.txtMantener =
        layout.add(box, "txtMantener", look::label({76, 104, 204, 40}, look::body()));
    // The text is 204 points wide and 40 high, so a long translation wraps onto a second line
    // instead of being cut after the first.
    owner.txtMantener->setNumberOfLines(2);
    owner.txtMantener->setLineBreakMode(ui::LineBreak::WordWrap);

    owner.bntCancelar =
        layout.add(box, "bntCancelar", look::filledButton({16, 162, 124, 44}, look::header()));
    owner.btnAceptar =
        layout.add(box, "btnAceptar", look::filledButton({148, 162, 124, 44}, look::accent()));
    layout.connect(owner.bntCancelar, owner, "closeWizard",
                   [&owner](ui::Control&) { owner.closeWizard(); });
    // Accepting asks for the squad and closes the panel.
    layout.connect(owner.btnAceptar, owner, "generaPlantilla", [&owner](ui::Control&) {
        // The field values are read while the request is being built, so the panel can close at
        // once without waiting for the reply. A refusal by the server shows up later as an alert
        // over the squad screen.
        owner.generaPlantilla();
        owner.closeWizard();
    });
}

} // namespace

// Creates the views and fills the owner's outlets. It has to run before viewDidLoad, which uses
// the table, the group buttons and the count labels without testing them.
void buildConfeccionarPlantillaLayout(ConfeccionarPlantillaViewController& owner,
                                      ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "ConfeccionarPlantilla");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // The four group toggles with their counts, then the squad against its limit.
    struct Group {
        const char *button, *count, *title, *image;
        ui::ButtonPtr* btn;
        ui::LabelPtr* lbl;
    } groups[] = {
        {"btnGK", "lblGK", "gk", "portero3.png", &owner.btnGK, &owner.lblGK},
        {"btnDF", "lblDF", "df", "defensa3.png", &owner.btnDF, &owner.lblDF},
        {"btnME", "lblME", "md", "medio3.png", &owner.btnME, &owner.lblME},
        {"btnFW", "lblFW", "fw", "delantero3.png", &owner.btnFW, &owner.lblFW},
    };
    // Groups stand 60 points apart, so x is 4, 64, 124 and 184. The last count label runs from 225
    // to 243, just short of the squad total at 244; a wider step would make them overlap.
    for (int i = 0; i < 4; ++i) {
        const Group& g = groups[i];
        const float x = 4 + 60.0f * static_cast<float>(i);
        auto b = ui::Button::make({x, kTop, 40, 36});
        b->setTitle(g.title);
        // The title is set but drawn in a clear colour, so only the picture is seen.
        b->setTitleColor(ui::Color::clear());
        b->setImage(g.image);
        *g.btn = layout.add(content, g.button, b);
        // One handler serves the four toggles and tells them apart by the sender. The cast holds
        // because it is connected to nothing but the buttons made in this loop.
        layout.connect(*g.btn, owner, "datosJugadores", [&owner](ui::Control& sender) {
            owner.datosJugadores(static_cast<ui::Button&>(sender));
        });
        *g.lbl = layout.add(content, g.count,
                            look::label({x + 41, kTop + 9, 18, 18}, ui::Font::boldSystem(13)));
    }
    owner.lblFichas =
        layout.add(content, "lblFichas", look::label({244, kTop + 4, 30, 26}, look::bigNumber()));
    // Right alignment keeps the total against the slash at 275 whether it has one digit or two.
    owner.lblFichas->setTextAlignment(ui::TextAlignment::Right);
    auto slash =
        layout.add(content, "lblFichasDe", look::label({275, kTop + 4, 9, 26}, look::body()));
    slash->setText("/");
    owner.lblFichasMax =
        layout.add(content, "lblFichasMax",
                   look::label({285, kTop + 4, 32, 26}, look::bigNumber(), look::secondaryText()));

    const float tableHeight = ConfeccionarPlantillaViewController::kBanner.tableHeight;
    // The table is placed from the bottom up: it ends where the foot bar begins, and its top
    // follows from the height in kBanner. Changing that height moves the top edge and the two
    // empty-table labels with it.
    const float tableTop = 460 - look::kBarHeight - tableHeight;
    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, tableTop, 320, tableHeight}));
    // Said over the empty table.
    owner.txtNojugadores1 =
        layout.add(content, "txtNojugadores1",
                   look::centredLabel({24, tableTop + 60, 272, 60}, look::body(), 3));
    owner.txtNojugadores2 =
        layout.add(content, "txtNojugadores2",
                   look::centredLabel({24, tableTop + 124, 272, 40}, look::caption(), 2));

    // The foot: search, wizard, confirm, log out.
    const float y = 460 - look::kBarHeight;
    // Four buttons share the 320 points with gaps of 2: search 2 to 118, wizard 120 to 164,
    // confirm 166 to 276, log out 278 to 318. Widening one means narrowing another.
    auto bar = layout.add(root, "barConfeccionar", ui::View::make({0, y, 320, look::kBarHeight}));
    bar->setBackgroundColor(look::header());
    owner.btnBuscarJugador =
        layout.add(bar, "btnBuscarJugador", look::filledButton({2, 0, 116, 44}, look::header()));
    owner.btnBuscarJugador->setTitleFont(ui::Font::boldSystem(12));
    owner.btnWizard = layout.add(bar, "btnWizard", ui::Button::make({120, 0, 44, 44}));
    owner.btnWizard->setImage("boton_wizard.png");
    owner.btnSiguiente =
        layout.add(bar, "btnSiguiente", look::filledButton({166, 0, 110, 44}, look::accent()));
    owner.btnSiguiente->setTitleFont(ui::Font::boldSystem(12));
    // Log out gets its action in viewDidLoad, not with the other bar buttons below.
    owner.btnLogoff = layout.add(bar, "btnLogoff", ui::Button::make({278, 0, 40, 44}));
    owner.btnLogoff->setImage("boton_logout.png");
    // Kept without size and hidden; cargaTextosPantalla still calls setHidden on it, so the outlet
    // must not be null.
    owner.btnInfoWizard = layout.add(bar, "btnInfoWizard", ui::Button::make({118, 0, 0, 0}));
    owner.btnInfoWizard->setHidden(true);
    layout.connect(owner.btnBuscarJugador, owner, "buscarJugadores",
                   [&owner](ui::Control&) { owner.buscarJugadores(); });
    layout.connect(owner.btnWizard, owner, "showWizard",
                   [&owner](ui::Control&) { owner.showWizard(); });
    layout.connect(owner.btnSiguiente, owner, "crearPlantilla",
                   [&owner](ui::Control&) { owner.crearPlantilla(); });

    wizardLayout(owner, layout);

    owner.publi.build(layout, false);
    // Both skip buttons end in cerrarPubli, which also leaves this screen for the championship.
    for (const auto& b : {owner.publi.btnSkip, owner.publi.btnSkip2}) {
        layout.connect(b, owner, "cerrarPubli", [&owner](ui::Control&) { owner.cerrarPubli(); });
    }
    // Publishing only hands the post over; it neither closes the panel nor leaves the screen by
    // itself.
    layout.connect(owner.publi.btnPublicar, owner, "feedPublish",
                   [&owner](ui::Control&) { owner.feedPublish(); });
}

} // namespace zarvo::squad
