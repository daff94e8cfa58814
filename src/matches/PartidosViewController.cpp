/*
 * Runs the list of rivals: it shows a stored server reply, lets a row start a challenge or open a
 * team card, and leads to the board shop. Actions post a request under a tag, and requestFinished
 * stores the reply in a member by that tag before opening the next screen or a panel. The list
 * itself is drawn by cargarDatos from dictPartidos, both when the screen appears and when a reload
 * answers. juego_listado holds the chosen edition and goes out with the next reload. Texts are
 * loaded in viewDidLoad and must be there before the first cargarDatos.
 */
#include "matches/PartidosViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/Mood.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// The two offers are positions passed to the board shop through setIndScroll, and the third value
// goes to setIndScrollVolver. openBoardShop treats a return value of 0 as none, so
// kVolverAPartidos must not become 0.
constexpr int kOfertaEnergia = 2;
constexpr int kOfertaPresupuesto = 3;
constexpr int kVolverAPartidos = 4;
// buttonMethod tells a row's two buttons apart by these tags, so the cell's buttons have to carry
// the same numbers. A button with another tag does nothing.
constexpr int kTagReto = 1;
constexpr int kTagFicha = 2;
// The drop-down row takes this much of the list's height when it is shown.
constexpr float kDesplegable = 58;

// Changes the vertical position alone; x, width and height keep what the layout or the banner code
// gave them.
void moveTo(const ui::ViewPtr& view, float y) {
    ui::Rect frame = view->frame();
    frame.origin.y = y;
    view->setFrame(frame);
}

// Gives null when there is no application context, so callers pass on an image that may be
// missing.
ui::ImagePtr lookup(const std::string& name, const char* extension) {
    auto* app = common::AppContext::current();
    return app ? app->getImageNaty(name, extension) : nullptr;
}

} // namespace

std::shared_ptr<PartidosViewController> PartidosViewController::make() {
    return std::shared_ptr<PartidosViewController>(new PartidosViewController());
}

// The challenge tag is named as the exception to the request overlay, since LanzarReto puts its
// own animation over the screen. It must stay the same string that LanzarReto posts. The name
// "Partidos" selects the registered layout.
PartidosViewController::PartidosViewController()
    : Screen("Partidos", common::RequestOptions{common::OverlayPolicy::AllButTags,
                                                {"lanzar_reto"},
                                                true,
                                                common::BodyLog::PhpUrlPost}),
      BannerHost(*this, {44, 232}) {}

// Accepts just the reply meant for this list and answers false for other kinds. It stores the
// reply without drawing it; viewWillAppear does that when the shop is left and this screen comes
// back.
bool PartidosViewController::takeFromBoardShop(common::BoardHandBack kind,
                                               const common::Reply& reply) {
    if (kind != common::BoardHandBack::Partidos) {
        return false;
    }
    setDictPartidos(reply);
    return true;
}

void PartidosViewController::viewDidLoad() {
    // The table gets this object as its source before any rivals are loaded. That is harmless
    // because numberOfRows counts arrayPartidos, which starts empty.
    common::setUpScreenTable(*tablaPartidos, *this, 135);
    textosPartidos = Texts::section("partidos");
    textosEnfrentamientos = Texts::section("enfrentamientos");
    textosComun = Texts::section("comun");
    textosPlantillaEntrena = Texts::section("plantilla");
    if (auto* app = common::AppContext::current()) {
        app->showClubHeader();
    }
    // Back leaves for the home desk too: the list is the desk's first step.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "partidos",
             .consejos = "partidos",
             .onBack = [] {
                 if (auto* app = common::AppContext::current()) {
                     app->goHome();
                 }
             }});
    // The flag keeps a second run of viewDidLoad from adding another observer, which would make
    // one shake call recargaListado twice. The handler captures this, so it is tied to lifetime()
    // and its token is kept in a member.
    if (shakeReg == 0) {
        shakeObserver_ = fd::NotificationCenter::defaultCenter().observe(
            "shake", nullptr, lifetime(), [this](const fd::Notification&) { recargaListado(); });
        shakeReg = 1;
    }
    juego_listado = 0;
    desplegable_activo = 0;
    bannerTable = tablaPartidos;
}

// Redraws from the stored reply on each appearance and sends no request. This is how data left by
// setDictPartidos or takeFromBoardShop gets on screen.
void PartidosViewController::viewWillAppear(bool) {
    resetDesplegable();
    cargarDatos();
    if (auto* app = common::AppContext::current()) {
        app->setSeccion("partidos");
    }
    attachBannerIfAllowed();
}

// Puts the button back to "any edition" but leaves juego_listado alone; a caller that wants the
// choice itself cleared has to set it to 0.
void PartidosViewController::resetDesplegable() {
    btnDesplegable->setImage(nullptr);
    btnDesplegable->setTitle(Texts::text(textosComun, "cualquiera"));
}

// Copies dictPartidos into the members and labels. Without a reply the team labels and the rivals
// stay as they were, but the table and the fixed texts are still refreshed.
void PartidosViewController::cargarDatos() {
    if (dictPartidos) {
        const fd::Value* salida = fd::lookup(dictPartidos, "salida");
        const fd::Value empty = fd::Value::object();
        // A missing or malformed "salida" is read as an empty object, so the lines below need no
        // checks of their own. s refers to one of the two values without copying, so empty has to
        // live as long as s does.
        const fd::Value& s = salida && salida->is_object() ? *salida : empty;
        // Error 2 raises the budget panel but does not stop the method: the rivals that came with
        // it are still shown. As the reply stays stored, a later run over it raises the panel
        // again.
        if (integer(s, "error") == 2) {
            showAlertView(true, text(s, "error_txt"));
        }
        arrayPartidos = listOf(fd::find(s, "rivales"));
        // With an edition chosen, the button keeps the name and logo that the picker gave it.
        if (juego_listado == 0) {
            resetDesplegable();
        }
        // A reply without editions keeps the earlier list, so the picker still has something to
        // offer.
        if (const fd::Value* juegos = fd::find(s, "array_juegos"); !fd::isNull(juegos)) {
            arrayJuegos = listOf(juegos);
        }
        placeRows();
        mi_rango = integer(s, "mi_rango");
        // There are pictures for ranks 1 to 5, so rank 3 loads "level3_m.png". Outside that range
        // the previous picture stays.
        if (mi_rango >= 1 && mi_rango <= 5) {
            imgRango->setImage(ui::Image::named("level" + std::to_string(mi_rango) + "_m.png"));
        }
        lblAtaque->setText(text(s, "media_ataque") + " " + text(s, "vg_ataque"));
        lblDefensa->setText(text(s, "media_defensa") + " " + text(s, "vg_defensa"));
        const int ef = integer(s, "media_ef");
        common::showMood(imgSmile1.get(), nullptr, ef, integer(s, "limite_inf"),
                         integer(s, "limite_sup"));
        lblEF->setText(fd::format("%d%%", ef));
        // Without a session record the name and level labels keep their last text.
        if (common::SessionStore::hasRecord()) {
            lblRango->setText(common::SessionStore::text("nombre"));
            lblNivel->setText(Texts::text(textosComun, "nivel") + " " +
                              std::to_string(common::SessionStore::integer("nivel")));
        }
        // The number tells how many matches the stimuli still last. At 3 the strip joins two texts
        // around the 3 and hides the shop button; at 0 or below it says there are none and offers
        // the button.
        const int manten = integer(s, "manten_ef");
        if (manten < 1) {
            lblEstimulos->setText(Texts::text(textosComun, "sin_estimulos_i"));
            masEstimulos->setHidden(false);
            masEstimulos->setTitle(Texts::text(textosComun, "ver_estimulos"));
        } else {
            lblEstimulos->setText(Texts::text(textosComun, "dura_estimulos_i") + " " +
                                  std::to_string(manten) + " " +
                                  Texts::text(textosComun, "cab_partidos"));
            masEstimulos->setHidden(true);
        }
    }
    // Comes after arrayPartidos is replaced, because the table asks numberOfRows and cellForRow
    // for the new rows.
    tablaPartidos->reloadData();
    cargaTextosPantalla();
}

// Sets both states in full, so it can be called repeatedly without the views drifting. The table
// moves by 242 - 184 = 58, the same amount as kDesplegable, and the strip with its button and
// label moves by 55 so that they stay together.
void PartidosViewController::placeRows() {
    const bool shown = desplegable_activo == 1;
    for (const auto& v :
         {greenFrameDesplegable, ui::ViewPtr(txtDesplegable), ui::ViewPtr(btnDesplegable)}) {
        v->setHidden(!shown);
    }
    moveTo(tablaPartidos, shown ? 242 : 184);
    moveTo(greenFrame, shown ? 210 : 155);
    moveTo(masEstimulos, shown ? 213 : 158);
    moveTo(lblEstimulos, shown ? 213 : 158);
}

// A text section that failed to load is skipped, so the titles it would set keep their present
// value instead of turning blank.
void PartidosViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "cab_partidos"));
        sinEnergia.titleButtons(textosComun);
        txtDesc2->setText(Texts::text(textosComun, "consigue_mas"));
        btnAlertAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
    }
    if (!textosEnfrentamientos.empty()) {
        animacion.txtOk_wrong->setText(Texts::text(textosEnfrentamientos, "txt_anim"));
        txtDesplegable->setText(Texts::text(textosPartidos, "retar_a"));
    }
    if (!textosPlantillaEntrena.empty()) {
        sinEnergia.showTexts(textosPlantillaEntrena);
    }
}

// ---- Rows ---------------------------------------------------------------------

int PartidosViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayPartidos.size());
}

std::shared_ptr<ui::TableViewCell> PartidosViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellPartidos>(table, "tblCellPartidosView",
                                                        "TableCellPartidos", *this);
    const auto index = static_cast<std::size_t>(path.row);
    // A negative row becomes a huge number in the cast above, so this one test covers both ends.
    // Such a cell goes back without being filled.
    if (index >= arrayPartidos.size()) {
        return cell;
    }
    const fd::Value& rival = arrayPartidos[index];
    cell->lblNombre->setText(text(rival, "nombre"));
    cell->txtNivel->setText(Texts::text(textosComun, "nivel") + ": " + text(rival, "nivel"));
    // txtNivel already carries both the word and the number, so this label is emptied to keep the
    // level from showing twice.
    cell->lblNivel->setText("");
    cell->lblPresupuesto->setText(
        common::getformatedNumber(fd::int64Value(fd::find(rival, "presupuesto"))) + "€");
    // The win rate is a whole percentage of the matches played: 7 won, 2 drawn and 1 lost gives
    // 700 / 10 = 70%, and 1 won of 3 gives 33%. Multiplying first matters, since 7 / 10 in
    // integers is 0. A rival with no matches shows 0% and avoids dividing by zero.
    const int ganados = integer(rival, "ganados");
    const int total = ganados + integer(rival, "empatados") + integer(rival, "perdidos");
    cell->lblPG->setText(fd::format("%d%%", total < 1 ? 0 : ganados * 100 / total));
    cell->lblAtaque->setText(text(rival, "med_ataque"));
    cell->lblDefensa->setText(text(rival, "med_defensa"));
    // The energy cost belongs to the whole reply rather than to the rival, so the rows show the
    // same value.
    cell->lblEnergia->setText(
        fd::textValue(fd::lookup(dictPartidos, "salida", "energia_requiere")));
    cell->txtCoste->setText(Texts::text(textosComun, "coste") + ":");
    cell->imgNivel->setImage(lookup(text(rival, "juego") + "_logoframe01", "png"));
    return cell;
}

void PartidosViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    // Selecting a row has no action of its own; the buttons inside it do the work. The call is
    // queued with no delay, so the highlight goes after the table has finished handling the tap.
    performAfter("deselect", 0.0, [this, path] { tablaPartidos->deselectRow(path, true); });
}

void PartidosViewController::buttonMethod(ui::Control& sender) {
    // Cells are reused for other rivals while scrolling, so the row is looked up from the button's
    // cell at the moment of the tap. A tap whose cell is no longer in the table, or whose row is
    // past the end of the list, is dropped.
    auto cell = common::cellOf(sender);
    const auto path = cell ? tablaPartidos->indexPathForCell(cell.get()) : std::nullopt;
    if (!path || static_cast<std::size_t>(path->row) >= arrayPartidos.size()) {
        return;
    }
    const fd::Value& rival = arrayPartidos[static_cast<std::size_t>(path->row)];
    if (sender.tag() == kTagFicha) {
        // The old card is dropped first, so it cannot be taken for the answer to this request.
        dictFE.reset();
        post("ficha_equipo", "ficha_equipo_iphone.php",
             fd::FormBody()
                 .add("id_usuario_ficha", integer(rival, "id"))
                 .add("juego_rival", integer(rival, "juego")));
    } else if (sender.tag() == kTagReto) {
        // Checked before LanzarReto, so a player short of energy gets the recharge panel with no
        // animation started and nothing posted.
        if (!enoughEnergyForChallenge()) {
            sinEnergia.show(*view());
            return;
        }
        LanzarReto(common::SessionStore::integer("user_vq"), integer(rival, "id"),
                   integer(rival, "juego"));
    }
}

// ---- Challenge ----------------------------------------------------------------

void PartidosViewController::LanzarReto(int idUsuario1, int idUsuario2, int juegoRival) {
    // The animation stays up until the answer comes. Each way out has to remove it:
    // requestFinished does so for an unreadable reply, a refusal and a success, and requestFailed
    // for a failed request.
    animacionPartidos();
    dict.reset();
    post("lanzar_reto", kChallengeScript, challengeFields(idUsuario1, idUsuario2, juegoRival));
}

void PartidosViewController::animacionPartidos() {
    animacion.animacionPartidos(*view());
}

void PartidosViewController::closeAnimacion() {
    animacion.remove();
}

// Called once a challenge was accepted, with the reply already in dict. Clearing juego_listado
// means that the list goes back to any edition when it is next drawn or reloaded.
void PartidosViewController::LanzarRetoAction() {
    closeAnimacion();
    juego_listado = 0;
    auto reto = LanzarRetoViewController::make();
    reto->setDictSalida(dict);
    reto->setCallMensajes(0);
    reto->setError_ret(0);
    reto->setCallFromView("partidos");
    if (auto nav = navigationController()) {
        // Pushed without a transition, directly after the animation has been removed.
        nav->push(reto, false);
    }
}

void PartidosViewController::fichaEquipoAction() {
    auto ficha = FichaEquipoViewController::make();
    ficha->setDict(dictFE);
    if (auto nav = navigationController()) {
        nav->push(ficha, true);
    }
}

// ---- Panels and the board shop --------------------------------------------------

void PartidosViewController::showAlertView(bool budget, const std::string& message) {
    // One panel, two uses: each sets what it shows.
    txtDesc2->setHidden(!budget);
    // The accept button leads to the shop, so a refused challenge hides it and can be dismissed
    // with the corner button alone.
    btnAlertAceptar->setHidden(!budget);
    imgAlert->setImage(ui::Image::named(budget ? "money.png" : "vs.png"));
    txtDesc1->setText(message);
    view()->addSubview(AlertView);
}

void PartidosViewController::closeSinEnergia() {
    sinEnergia.close();
}

void PartidosViewController::cerrarSinX() {
    // Takes the panel off the screen but keeps the object, so showAlertView can add it again.
    AlertView->removeFromSuperview();
}

// This and the next two actions call the same script without fields. The tag is what differs, and
// requestFinished uses it to decide where the shop opens. Clearing dictJD first keeps an earlier
// shop reply from being reused.
void PartidosViewController::RecargaEnergia() {
    dictJD.reset();
    post("junta_directiva", "junta_directiva_iphone.php");
}

void PartidosViewController::MasX() {
    dictJD.reset();
    post("junta_directiva_millones", "junta_directiva_iphone.php");
}

void PartidosViewController::ComprarEstimulos() {
    dictJD.reset();
    post("junta_directiva_estimulos", "junta_directiva_iphone.php");
}

// Expects dictJD to hold the reply already. With stimuli set, the two numbers are ignored;
// otherwise the shop gets the offer position and, unless volver is 0, the value for the way back.
void PartidosViewController::openBoardShop(int indScroll, int volver, bool stimuli) {
    auto directiva = club::DirectivaViewController::make();
    directiva->setDict(dictJD);
    if (stimuli) {
        directiva->setEstimulos(1);
    } else {
        directiva->setIndScroll(indScroll);
        if (volver != 0) {
            directiva->setIndScrollVolver(volver);
        }
    }
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

// ---- Reload and the edition picker ----------------------------------------------

void PartidosViewController::recargaListado() {
    auto nav = navigationController();
    if (!nav) {
        return;
    }
    // Off the stack the list shows nowhere; with a request in flight its
    // reply brings fresh data, and a launch must not be lost.
    const auto& stack = nav->viewControllers();
    // Compares addresses over the whole stack instead of its top, so a list covered by another
    // screen still reloads.
    const bool onStack =
        std::any_of(stack.begin(), stack.end(),
                    [this](const ui::ViewControllerPtr& vc) { return vc.get() == this; });
    if (!onStack || requestInFlight()) {
        return;
    }
    // Asks for the edition in juego_listado, where 0 stands for any. The answer comes back under
    // "partidos" and is drawn by cargarDatos.
    post("partidos", "partidos_iphone.php",
         fd::FormBody().add("cambia_juego", 1).add("este_juego", juego_listado));
}

void PartidosViewController::createPicker() {
    // The picker works on its own copy, so a reply that replaces arrayJuegos cannot change the
    // rows of an open sheet.
    pickerViewArray = arrayJuegos;
    picker = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                     [this] { closePicker(); });
    // Opens on the current edition: with editions 0, 1 and 3 and juego_listado at 3, row becomes
    // 2. Without a choice or a match it stays at 0. The loop runs to the end, so the last of two
    // equal editions would win.
    int row = 0;
    if (juego_listado >= 1) {
        for (std::size_t i = 0; i < pickerViewArray.size(); ++i) {
            if (integer(pickerViewArray[i], "juego") == juego_listado) {
                row = static_cast<int>(i);
            }
        }
    }
    // With no editions there is no row to select.
    if (!pickerViewArray.empty()) {
        picker.picker->selectRow(row, 0);
    }
    common::showPickerSheet(picker, view().get());
}

// The reload happens here, once, and not while the wheel turns. It is asked for even if the choice
// did not change, and recargaListado may still drop it when a request is in flight.
void PartidosViewController::closePicker() {
    if (picker.sheet) {
        picker.sheet->dismissWithClickedButtonIndex(0, true);
    }
    recargaListado();
}

int PartidosViewController::numberOfRows(ui::PickerView&, int) {
    return static_cast<int>(pickerViewArray.size());
}

// Builds a new view for each call and leaves the offered one unused. A row outside the list gives
// an empty view.
ui::ViewPtr PartidosViewController::viewForRow(ui::PickerView&, int row, int, ui::ViewPtr) {
    auto v = ui::View::make({0, 0, 240, 40});
    const auto index = static_cast<std::size_t>(row);
    if (index >= pickerViewArray.size()) {
        return v;
    }
    const fd::Value& juego = pickerViewArray[index];
    v->addSubview(
        ui::ImageView::make({5, 13, 16, 16}, lookup(text(juego, "juego") + "_logo16", "png")));
    auto name = ui::Label::make({25, 0, 220, 40}, text(juego, "nombre"));
    name->setFont(ui::Font::boldSystem(18));
    name->setBackgroundColor(ui::Color::clear());
    v->addSubview(name);
    return v;
}

void PartidosViewController::didSelectRow(ui::PickerView&, int row, int) {
    const auto index = static_cast<std::size_t>(row);
    if (index >= pickerViewArray.size()) {
        return;
    }
    const fd::Value& choice = pickerViewArray[index];
    const int juego = integer(choice, "juego");
    // Remembers the choice and updates the button without sending anything; closePicker sends it.
    // Edition 0 is the entry for any edition, which has no logo, so the icon is hidden and the
    // button gets its neutral title.
    if (juego != 0) {
        juego_listado = juego;
        auto logo = lookup(std::to_string(juego) + "_logo16", "png");
        icoJuego->setHidden(false);
        icoJuego->setImage(logo);
        btnDesplegable->setImage(logo);
        btnDesplegable->setTitle(text(choice, "nombre"));
    } else {
        juego_listado = 0;
        icoJuego->setHidden(true);
        resetDesplegable();
    }
}

// ---- Replies ------------------------------------------------------------------

void PartidosViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Runs for every tag, before the reply is used. The text passes through redactLine first, and
    // a null reply is logged as "(null)" rather than dereferenced.
    fd::logf("%s", fd::redactLine(reply ? fd::describe(*reply) : "(null)").c_str());
    if (tag == "lanzar_reto") {
        dict = reply;
        if (!reply) {
            // Nothing was played that could be shown: the list stays.
            closeAnimacion();
            common::showReadFailureAlert(this);
        } else if (common::envelope::salidaError(reply) != 0) {
            showAlertView(false, common::envelope::salidaErrorTxt(reply));
            closeAnimacion();
        } else {
            LanzarRetoAction();
        }
    } else if (tag == "ficha_equipo") {
        dictFE = reply;
        if (!reply) {
            common::showReadFailureAlert(this);
        } else if (common::envelope::salidaError(reply) != 0) {
            common::showFailureAlert(common::envelope::salidaErrorTxt(reply),
                                     Texts::text(textosComun, "btn_aceptar"), this);
        } else {
            fichaEquipoAction();
        }
    } else if (tag == "junta_directiva") {
        dictJD = reply;
        // The recharge panel is closed before the shop is pushed, so it is gone when the player
        // returns.
        sinEnergia.close();
        openBoardShop(kOfertaEnergia, kVolverAPartidos, false);
    } else if (tag == "junta_directiva_millones") {
        dictJD = reply;
        openBoardShop(kOfertaPresupuesto, 0, false);
    } else if (tag == "junta_directiva_estimulos") {
        dictJD = reply;
        sinEnergia.close();
        // The zeros are placeholders, as the stimuli branch of openBoardShop reads neither number.
        openBoardShop(0, 0, true);
    } else if (tag == "partidos") {
        // An unreadable list leaves the one shown.
        if (reply) {
            dictPartidos = reply;
        }
        // Runs for an unreadable reply too, which simply redraws the list from the stored one.
        cargarDatos();
    }
}

void PartidosViewController::requestFailed(const std::string& tag, const common::Error&) {
    // The challenge is the one request here with an animation of its own to take down. Left up, it
    // would go on covering the list.
    if (tag == "lanzar_reto") {
        closeAnimacion();
    }
}

// The banner is placed first, and the drop-down row's height is then taken from the result. With
// the table at 232 high this leaves 232 - 58 = 174, and from y 242 it still ends at 416, as it
// does from 184 without the row.
void PartidosViewController::layoutForCurrentOrientation(bool animated) {
    placeSharedBanner(animated);
    if (desplegable_activo == 1) {
        ui::Rect frame = tablaPartidos->frame();
        frame.size.height -= kDesplegable;
        tablaPartidos->setFrame(frame);
    }
}

} // namespace zarvo::matches
