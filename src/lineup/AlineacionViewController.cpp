/*
 * Shows a stored line-up on the pitch and opens the editor on a freshly requested one. On each
 * appearance the record is split into position lists and average labels, and the lists are then
 * placed on the pitch. Two replies are kept apart: dictAlineacion feeds the display, while dict
 * holds the answer to the edit request and goes to the editor. Going back searches the navigation
 * stack, because line-up screens can lie on it several deep.
 */
#include "lineup/AlineacionViewController.h"

#include "common/AppContext.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::lineup {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// A list of the record; JSON null, a missing key or a value of the wrong
// kind give an empty one.
common::PlayerList listOf(const fd::Value* list) {
    // value_or turns an unreadable list into an empty one, so a position missing inside a present
    // group is cleared on the pitch.
    return common::readPlayerList(list).value_or(common::PlayerList{});
}

// The screens of one line-up edit: the view, its two editors and the views
// a save pushes.
bool partOfTheLineUp(const ui::ViewController* vc) {
    // A null pointer fails all three casts and so counts as outside the line-up.
    return dynamic_cast<const AlineacionViewController*>(vc) ||
           dynamic_cast<const AjusteAlineacionViewController*>(vc) ||
           dynamic_cast<const AjusteBanquilloViewController*>(vc);
}

} // namespace

std::shared_ptr<AlineacionViewController> AlineacionViewController::make() {
    return std::shared_ptr<AlineacionViewController>(new AlineacionViewController());
}

void AlineacionViewController::viewDidLoad() {
    // The content is 410 wide in a frame of 320, which leaves 90 points to scroll; the equal
    // height of 50 rules out vertical scrolling.
    scrollBanquillo->setContentSize(ui::Size{410, 50});
    textosAlineacion = Texts::section("alineacion");
    textosComun = Texts::section("comun");
    textosPlantilla = Texts::section("plantilla");

    if (auto* app = common::AppContext::current()) {
        app->showClubHeader();
    }
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ajuste_alineacion",
             .consejos = kConsejos,
             .onBack = [this] { volver(); }});
}

void AlineacionViewController::viewWillAppear(bool) {
    // The lists must be filled before posicionaJugadores, which hands them to the pitch as they
    // stand.
    cargarDatosJugadores();
    posicionaJugadores();
    btnModAlineacion->setHidden(false);
}

void AlineacionViewController::cargarDatosJugadores() {
    // Without an object record the averages and lists keep their former content; the texts are
    // still set below.
    if (dictAlineacion && dictAlineacion->is_object()) {
        const fd::Value& record = *dictAlineacion;
        // An average of 72 with a vg_ataque of "B" is shown as "72 B".
        lblMediaAtaque->setText(std::to_string(fd::intValue(fd::find(record, "media_ataque"))) +
                                " " + fd::describe(fd::find(record, "vg_ataque")));
        lblMediaDefensa->setText(std::to_string(fd::intValue(fd::find(record, "media_defensa"))) +
                                 " " + fd::describe(fd::find(record, "vg_defensa")));
        // Without a key the lists keep what they held.
        if (const fd::Value* titulares = fd::find(record, "titulares")) {
            porterosT = listOf(fd::find(titulares, "porteros"));
            defensasT = listOf(fd::find(titulares, "defensas"));
            mediosT = listOf(fd::find(titulares, "medios"));
            delanterosT = listOf(fd::find(titulares, "delanteros"));
        }
        if (const fd::Value* suplentes = fd::find(record, "suplentes")) {
            suplentesS = listOf(fd::find(suplentes, "jugadores"));
        }
    }
    cargaTextosPantalla();
}

void AlineacionViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosAlineacion.empty()) {
        txtTituloPantalla->setText(Texts::text(textosAlineacion, "titulo_pantalla"));
        btnModAlineacion->setTitle(Texts::text(textosAlineacion, "modificar_alineacion"));
    }
}

void AlineacionViewController::posicionaJugadores() {
    pitch.posicionaJugadores(porterosT, defensasT, mediosT, delanterosT, suplentesS);
}

void AlineacionViewController::modificarAlineacion(ui::Control&) {
    // dict stays empty until the answer arrives, so an earlier reply cannot pass for the new one.
    dict.reset();
    post("modificar_alineacion", "alineacion_jug_iphone.php");
}

void AlineacionViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Stored before the tag is looked at, because modificarAlineacionAction reads dict and gets no
    // argument.
    dict = reply;
    if (tag == "modificar_alineacion") {
        modificarAlineacionAction();
    }
}

void AlineacionViewController::modificarAlineacionAction() {
    // The editor's lists, handed on as they came.
    auto editor = AjusteAlineacionViewController::make();
    editor->setTextosAlineacion(textosAlineacion);
    editor->setTextosComun(textosComun);
    editor->setTextosPlantilla(textosPlantilla);
    editor->setDictAjusteAlineacion(dict);
    if (auto nav = navigationController()) {
        nav->push(editor, true);
    }
}

void AlineacionViewController::volver() {
    auto nav = navigationController();
    if (!nav) {
        return;
    }
    // After saves the stack holds the edited view, its editors and the new
    // views; back leaves all of them for the screen that opened the first.
    const auto& stack = nav->viewControllers();
    // Walks from the top down: with desk, view, editor, view on the stack it passes three screens
    // and pops to the desk.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!partOfTheLineUp(it->get())) {
            // The return has to follow at once, as the pop may change the stack this loop is
            // walking.
            nav->popTo(it->get(), true);
            return;
        }
    }
    // Reached only when every screen on the stack belongs to the line-up; then it goes back a
    // single step.
    nav->pop(true);
}

} // namespace zarvo::lineup
