/*
 * Shows one match-day of the user's team as a lineup on the pitch, a squad table, a receipts table
 * and a scoring legend, and asks the server for a neighbouring match-day. dictAlineacion holds the
 * reply on show; cargarDatosJugadores splits it into lists and otrosDatos, which the pitch and
 * both tables read, so it has to run before posicionaJugadores. num_jornada, compared with
 * auxJornadaLFP, decides which steppers and columns appear. A step changes that number first and
 * then sends it, and only a good reply replaces dictAlineacion. dictAlineacion and callCalendario
 * are read when the view loads, so they must be set by then.
 */
#include "matches/EnfrentamientoViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/TagViews.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <array>
#include <utility>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// A failed step only logs: the screen stays as it was and takes its step back.
common::RequestOptions ownOverlayNoAlert(std::shared_ptr<common::ZoomLoadingOverlay> overlay) {
    common::RequestOptions options;
    options.failureAlert = false;
    options.ownOverlay = std::move(overlay);
    return options;
}

constexpr const char* kScript = "enfrentamiento_iphone.php";
// Sent with the request and compared in both callbacks; replies under another tag are ignored
// there.
constexpr const char* kTag = "cambio_jornada";
constexpr double kFlip = 0.5;

constexpr float kRowHeight = 35;
// Height of the extra row under the forwards, which holds the button to the scoring legend.
constexpr float kClosingRowHeight = 58;

// The legend's labels and the "comun" text each shows.
constexpr std::pair<const char*, const char*> kLegendTexts[] = {
    {"tit_tabla", "tabla"},          {"titConf", "confianza"},
    {"titEst_fisico", "est_fisico"}, {"txtEntreEF1", "entre"},
    {"txtEntreEF2", "entre"},        {"txtEntreEF3", "entre"},
    {"txtEntreCO1", "entre"},        {"txtEntreCO2", "entre"},
    {"txtEntreCO3", "entre"},        {"titAccCampom", "tit_actua"},
    {"txtNoDes", "nodest"},          {"txtDest", "dest"},
    {"txtMuyDest", "muydest"},       {"titPorJugar", "tit_jugar"},
    {"txtGK", "tit_portero"},        {"txtDF", "tit_defensa"},
    {"txtME", "tit_medio"},          {"txtFW", "tit_delantero"},
    {"txtPP", "tit_propia"},         {"titPorGolMar", "tit_goles"},
    {"txtJugar", "jugar"},           {"txtTit", "jugar_titular"},
    {"txtNoJugar", "nojugar"},       {"txtGanar", "ganar"},
    {"txtPerder", "perder"},         {"titPorNoGol", "tit_goles2"},
    {"txtPort", "tit_portero"},      {"txtDef", "tit_defensa"},
    {"titEncGol", "tit_goles3"},     {"titGK", "encaja1"},
    {"txtEncaja1", "encaja1"},       {"txtEncaja2", "encaja2"},
    {"txtEncaja3", "encaja3"},       {"txtEncaja4", "encaja4"},
    {"txtSucesiva", "sucesiva"},     {"titDF", "tit_defensa"},
    {"txtEncajaDef1", "encajadef"},  {"txtEncajaDef2", "encajadef2"},
    {"titPenaltis", "tit_penal"},    {"titPenalGK", "tit_portero"},
    {"titPenalFW", "tit_lanzador"},  {"txtParado", "parado"},
    {"txtFuera", "fuera"},           {"txtGol", "gol"},
    {"txtFallado", "fallado"},       {"titExpulsion", "tit_expul"},
    {"txtExpulsion", "tit_expul"},
};

// The range values, from the "enfrentamientos" texts.
constexpr std::pair<const char*, const char*> kLegendRanges[] = {
    {"txtEntreDatosEF1", "0_25"},  {"txtEntreDatosCO1", "0_25"},   {"txtEntreDatosEF2", "26_90"},
    {"txtEntreDatosCO2", "26_90"}, {"txtEntreDatosEF3", "91_100"}, {"txtEntreDatosCO3", "91_100"},
};

// In the order of the squad table's sections, since the section number is the index.
constexpr std::array<const char*, 4> kPositionIcons{"posicion_gk_peq.png", "posicion_df_peq.png",
                                                    "posicion_md_peq.png", "posicion_fw_peq.png"};

// Challenge.h declares functions with this name and parameters, and listOf likewise, in the same
// namespace. Including it here would make the calls below ambiguous.
std::string text(const fd::Value& v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

// A list of the reply; JSON null, a missing key or a value of the wrong kind
// give an empty one.
common::PlayerList listOf(const fd::Value* list) {
    return common::readPlayerList(list).value_or(common::PlayerList{});
}

// The face of a mood word; any other word shows none.
ui::ImagePtr face(const std::string& word) {
    // The null returned for an unknown word is useful to squadCell: it clears the face a reused
    // cell had from its previous player.
    if (word == "mal") {
        return ui::Image::named("smile_mal.png");
    }
    if (word == "normal") {
        return ui::Image::named("smile_normal.png");
    }
    if (word == "bien") {
        return ui::Image::named("smile_bien.png");
    }
    return nullptr;
}

} // namespace

std::shared_ptr<EnfrentamientoViewController> EnfrentamientoViewController::make() {
    return std::shared_ptr<EnfrentamientoViewController>(new EnfrentamientoViewController());
}

// Creates the overlay before anything else so that the base class and overlay_ get the same
// object.
EnfrentamientoViewController::EnfrentamientoViewController()
    : EnfrentamientoViewController(common::ZoomLoadingOverlay::make()) {}

// The base is initialised before the members, so Screen gets its copy of the pointer before the
// move empties the parameter.
EnfrentamientoViewController::EnfrentamientoViewController(
    std::shared_ptr<common::ZoomLoadingOverlay> overlay)
    : Screen("Enfrentamiento", ownOverlayNoAlert(overlay)), overlay_(std::move(overlay)) {}

// The texts have to be loaded before cargarDatosJugadores at the end, because that call also fills
// the labels and skips any section of texts that is still empty.
void EnfrentamientoViewController::viewDidLoad() {
    view()->addSubview(mainView);
    // Larger than the 320-point frame, which is what makes the bench scroll sideways.
    scrollBanquillo->setContentSize(ui::Size{410, 50});
    svPuntuacionesView->setContentSize(ui::Size{300, 1762});
    common::setUpScreenTable(*tablaDatosJugadores, *this, kRowHeight);
    // No row height is passed here because the receipts rows differ by section; heightForRow
    // answers for them.
    common::setUpScreenTable(*tablaRecaudaciones, *this);

    textosEnfrentamiento = Texts::section("enfrentamientos");
    textosComun = Texts::section("comun");
    textosInst = Texts::section("instalaciones");

    // Opened from the score history or the desk, back pops one screen;
    // otherwise it leads home.
    common::BarWiring bar{.back = btnAtras, .home = btnHome};
    // Any value but 0 means a screen to go back to.
    if (callCalendario != 0) {
        bar.onBack = [this] { atras(); };
    } else {
        bar.onBack = [] { common::app().goHome(); };
    }
    wireBar(std::move(bar));
    cargarDatosJugadores();
}

// Redraws from dictAlineacion each time the screen appears. The order matters: num_jornada is read
// from otrosDatos, which the first call fills, and aplicaReglaBotones needs that number together
// with the session's two.
void EnfrentamientoViewController::viewWillAppear(bool) {
    cargarDatosJugadores();
    posicionaJugadores();
    lblLiveNow->setText(Texts::text(textosEnfrentamiento, "live_now"));
    lblLiveNow->setHidden(true);
    // With no session record the two numbers keep their earlier values.
    if (!common::SessionStore::sessionArray().empty()) {
        auxJornadaLFP = common::SessionStore::integer("config_jornada_lfp");
        jornada_ini_user = common::SessionStore::integer("jornada_inicial_usuario");
    }
    // Taken from the reply on show, so a number left over from a step does not survive the
    // screen's next appearance.
    num_jornada = fd::intValue(fd::find(otrosDatos, "jornada"));
    barraPuntosDirecto->setImage(ui::Image::named("barra_negra.png"));
    aplicaReglaBotones();
}

// Splits the reply without drawing the players. Stands or match data of the wrong kind become an
// empty list or dictionary, so the code that reads them later needs no checks of its own.
void EnfrentamientoViewController::cargarDatosJugadores() {
    const fd::Value* salida = common::envelope::salida(dictAlineacion);
    const fd::Value* instalaciones = fd::find(salida, "instalaciones");
    arrayInst = fd::isList(instalaciones) ? *instalaciones : fd::Value::array();
    const fd::Value* datos = fd::find(salida, "datos");
    otrosDatos = fd::isDictionary(datos) ? *datos : fd::Value::object();
    // A list the reply leaves out keeps what it held.
    if (const fd::Value* listado = fd::find(salida, "listado")) {
        // Keeping old lists works by whole group: without "listado" all four stay, but when it is
        // there and lacks "medios", the midfielders become empty.
        porterosL = listOf(fd::find(listado, "porteros"));
        defensasL = listOf(fd::find(listado, "defensas"));
        mediosL = listOf(fd::find(listado, "medios"));
        delanterosL = listOf(fd::find(listado, "delanteros"));
    }
    if (const fd::Value* titulares = fd::find(salida, "titulares")) {
        porterosT = listOf(fd::find(titulares, "porteros"));
        defensasT = listOf(fd::find(titulares, "defensas"));
        mediosT = listOf(fd::find(titulares, "medios"));
        delanterosT = listOf(fd::find(titulares, "delanteros"));
    }
    if (const fd::Value* suplentes = fd::find(salida, "suplentes")) {
        suplentesS = listOf(fd::find(suplentes, "jugadores"));
    }
    // Last, because the title is built from the match-day and date in otrosDatos.
    cargaTextosPantalla();
}

void EnfrentamientoViewController::cargaTextosPantalla() {
    // Each section of texts is guarded separately, so one that failed to load leaves its labels
    // alone and does not stop the other.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "jornada") + " " +
                                   text(otrosDatos, "jornada") + " " + text(otrosDatos, "fecha"));
        // Several labels may share a text: all six range rows show "entre", and the loop simply
        // looks it up again for each.
        for (const auto& [outlet, key] : kLegendTexts) {
            legend.at(outlet)->setText(Texts::text(textosComun, key));
        }
    }
    if (!textosEnfrentamiento.empty()) {
        for (const auto& [outlet, key] : kLegendRanges) {
            legend.at(outlet)->setText(Texts::text(textosEnfrentamiento, key));
        }
    }
}

// Hands the pitch three callbacks that dress what it places: one for a starter, one for a bench
// text and one for a bench marker. They use the tags set in the layouts, so a changed tag there
// must be changed here.
void EnfrentamientoViewController::posicionaJugadores() {
    common::PitchAdditions dress;
    // Copied into the callback as a count. Slots start at 1, so with one goalkeeper slot 1 gets
    // the goalkeeper's shirt and slot 2 a field player's.
    const std::size_t porteros = porterosT.size();
    dress.starter = [porteros](ui::View& campo, int slot, const fd::Value& player) {
        const common::PlayerRecord p(player);
        // The goalkeepers are whoever the reply lists as such.
        const bool goalkeeper = static_cast<std::size_t>(slot) <= porteros;
        // Score labels are numbered 19 above their shirts: slot 1 has tag 20, slot 11 has tag 30.
        common::changeTextOfLabelWithTag(19 + slot, fd::textValue(p.value("puntuacion")), &campo);
        // Set for every starter before the checks below, so a picture of a player going off does
        // not carry over from the match-day shown before.
        common::changeImageWithTag(
            slot, ui::Image::named(goalkeeper ? "norvia_shirt2.png" : "norvia_shirt1.png"), &campo);
        const int jugando = p.integer("jugando");
        // 0 and 2 are treated alike; other values do not touch the opacity here.
        if (jugando == 0 || jugando == 2) {
            common::changeOpacityWithTag(slot, &campo);
        }
        // Must follow the plain shirt, which would otherwise overwrite this picture.
        if (p.flag("sustituido")) {
            common::changeImageWithTag(
                slot, ui::Image::named(goalkeeper ? "portero_sale.png" : "jugador_sale.png"),
                &campo);
        }
    };
    // Third place with a score of 5 reads "3º", then on a new line the name followed by "[5]".
    dress.benchText = [](int place, const fd::Value& player) {
        return std::to_string(place) + "º\n" + text(player, "nombre") + " [" +
               text(player, "puntuacion") + "]";
    };
    // A free place keeps its marker as it was.
    dress.benchPlace = [](ui::View& bench, int place, const fd::Value* player) {
        if (!player) {
            return;
        }
        // Places also start at 1, so place 1 maps to the first bench tag, 12, and place 6 to 17.
        const int tag = common::FormationPitch::kFirstBenchTag + place - 1;
        // Hides the marker first, so one shown for the last match-day does not stay beside a
        // player who did not come on.
        common::changeImageAlphaWithTag(tag, 0, &bench);
        if (common::PlayerRecord(player).flag("sustituido")) {
            common::changeImageWithTag(tag, ui::Image::named("entra.png"), &bench);
        }
    };
    // Takes the starters in order from goalkeepers to forwards; the shirt choice above relies on
    // the goalkeepers holding the first slots.
    pitch.posicionaJugadores(porterosT, defensasT, mediosT, delanterosT, suplentesS, dress);
    lblPuntos->setText(text(otrosDatos, "puntos") + " puntos");
}

// The previous match-day is reached only from the current one, and not when
// that is the player's first or the league's first; next leads back up to it.
// Older match-days are the score history's. Only the main view shows them.
void EnfrentamientoViewController::aplicaReglaBotones() {
    // Both are hidden before the check, so leaving early while another panel is on show leaves no
    // stepper visible.
    btnJornadaMenos->setHidden(true);
    btnJornadaMas->setHidden(true);
    if (!mainView->superview()) {
        return;
    }
    // With the league on 20 and the user's first match-day 5, day 20 shows only the previous
    // button and day 19 only the next one. If the user also began on 20, neither appears.
    btnJornadaMenos->setHidden(
        !(num_jornada != 1 && num_jornada >= auxJornadaLFP && jornada_ini_user != auxJornadaLFP));
    btnJornadaMas->setHidden(!(num_jornada < auxJornadaLFP));
}

// Changes num_jornada before the request goes out, because the request carries the new number.
void EnfrentamientoViewController::cambioJornada(ui::Control& sender) {
    if (&sender == btnJornadaMenos.get()) {
        if (num_jornada >= 1) {
            --num_jornada;
        }
    } else if (&sender == btnJornadaMas.get()) {
        // Keeps the number from passing the league's current match-day.
        if (num_jornada < auxJornadaLFP) {
            ++num_jornada;
        }
    }
    // Drops the last answer, so dict stays empty until this step gets its own.
    dict.reset();
    // A false result means no callback is to be expected for this step, so it is handled here.
    if (!post(kTag, kScript, fd::FormBody().add("jornada", num_jornada))) {
        // Nothing was sent: the number must not drift from what is shown.
        deshazPaso();
    }
}

// Moves the number one step towards auxJornadaLFP: 19 becomes 20 when the league is on 20. An
// equal number is left as it is.
void EnfrentamientoViewController::deshazPaso() {
    if (num_jornada < auxJornadaLFP) {
        ++num_jornada;
    } else if (num_jornada > auxJornadaLFP) {
        --num_jornada;
    }
}

void EnfrentamientoViewController::requestFinished(const std::string& tag,
                                                   const common::Reply& reply) {
    if (tag != kTag) {
        return;
    }
    // Stored even when the reply turns out to be unusable; what is on show depends on
    // dictAlineacion, which changes only further down.
    dict = reply;
    if (!reply) {
        // Unreadable: as after a failed connection, the step is taken back
        // and the match-day shown stays.
        deshazPaso();
        return;
    }
    // The server can answer in good form and still refuse; its own message is then shown, since
    // the general alert is off for this screen.
    if (common::envelope::nestedError(reply) != 0) {
        common::showFailureAlert(common::envelope::nestedErrorText(reply),
                                 Texts::text(textosComun, "btn_aceptar"), this);
        deshazPaso();
        return;
    }
    // The block holds the reply by reference and so has to run before this method returns. Inside
    // it dictAlineacion comes first because the other calls work from it. The tables are not
    // reloaded here; masMenosInfo does that when one is opened.
    ui::Animation::transition(*view(), ui::AnimationTransition::CurlUp, kFlip, [this, &reply] {
        dictAlineacion = reply;
        cargarDatosJugadores();
        posicionaJugadores();
        aplicaReglaBotones();
    });
}

void EnfrentamientoViewController::requestFailed(const std::string& tag, const common::Error&) {
    if (tag == kTag) {
        deshazPaso();
    }
}

// Swaps the main view with the squad or receipts view. The direction is read before anything
// moves: leaving the main view flips one way, returning flips the other.
void EnfrentamientoViewController::masMenosInfo(ui::Control& sender) {
    const bool fromMain = mainView->superview() != nullptr;
    const auto kind =
        fromMain ? ui::AnimationTransition::FlipFromLeft : ui::AnimationTransition::FlipFromRight;
    ui::Animation::transition(*view(), kind, kFlip, [this, &sender] {
        if (&sender == btnMasInfo.get()) {
            // Removed before aplicaReglaBotones, which looks at whether the main view is in place
            // and so hides both steppers.
            mainView->removeFromSuperview();
            aplicaReglaBotones();
            // While a table is on show, the way back is its own flip button, not the bar's.
            btnAtras->setHidden(true);
            // The lists may have changed with a step since the table was last open.
            tablaDatosJugadores->reloadData();
            // An earlier match-day has no fitness, confidence or score before.
            const bool earlier = num_jornada < auxJornadaLFP;
            for (const auto& icon : {icoEF, icoCO, icoPtsAnt}) {
                icon->setHidden(earlier);
            }
            view()->addSubview(PtsJornadaView);
        } else if (&sender == btnMenosInfo.get()) {
            PtsJornadaView->removeFromSuperview();
            btnAtras->setHidden(false);
            view()->addSubview(mainView);
            // Only after the main view is back; called earlier, the steppers would stay hidden.
            aplicaReglaBotones();
        } else if (&sender == btnMasReca.get()) {
            mainView->removeFromSuperview();
            aplicaReglaBotones();
            btnAtras->setHidden(true);
            // Same reason as for the squad: the stands and totals may belong to a newer reply.
            tablaRecaudaciones->reloadData();
            view()->addSubview(tablaRecaudacionesView);
        } else if (&sender == btnMenosReca.get()) {
            btnAtras->setHidden(false);
            tablaRecaudacionesView->removeFromSuperview();
            view()->addSubview(mainView);
            aplicaReglaBotones();
        }
    });
}

// Lays the legend over the view on show without removing it, so closing needs to remember nothing
// and the steppers stay as they were.
void EnfrentamientoViewController::tablaPuntuacionesAction(ui::Control&) {
    ui::Animation::transition(*view(), ui::AnimationTransition::CurlUp, kFlip,
                              [this] { view()->addSubview(tablaPuntuacionesView); });
}

void EnfrentamientoViewController::cerrarTablaPuntuaciones(ui::Control&) {
    tablaPuntuacionesView->removeFromSuperview();
}

// Does nothing when the screen is not inside a navigation controller.
void EnfrentamientoViewController::atras() {
    if (auto nav = navigationController()) {
        nav->pop(true);
    }
}

// ---- The squad and receipts tables ------------------------------------------

int EnfrentamientoViewController::numberOfSections(ui::TableView& table) {
    // One section for each line of the team; the receipts have a heading, the stands and the
    // totals.
    if (&table == tablaDatosJugadores.get()) {
        return 4;
    }
    return &table == tablaRecaudaciones.get() ? 3 : 0;
}

int EnfrentamientoViewController::numberOfRows(ui::TableView& table, int section) {
    if (&table == tablaDatosJugadores.get()) {
        const std::array<const common::PlayerList*, 4> lists{&porterosL, &defensasL, &mediosL,
                                                             &delanterosL};
        // Checked before the section is used as an index into the four lists.
        if (section < 0 || section > 3) {
            return 0;
        }
        // The forwards end with the closing row, also when there are none.
        return static_cast<int>(lists[static_cast<std::size_t>(section)]->size()) +
               (section == 3 ? 1 : 0);
    }
    if (&table == tablaRecaudaciones.get()) {
        // The heading and the totals keep their single row even when the reply lists no stands.
        return section == 1 ? static_cast<int>(arrayInst.size()) : 1;
    }
    return 0;
}

std::optional<float> EnfrentamientoViewController::heightForRow(ui::TableView& table,
                                                                ui::IndexPath path) {
    if (&table == tablaDatosJugadores.get()) {
        // The closing row's index equals the number of forwards: with five they take rows 0 to 4
        // and row 5 is the tall one. numberOfRows and squadCell count the same way, so the three
        // must change together.
        const bool closing =
            path.section == 3 && static_cast<std::size_t>(path.row) == delanterosL.size();
        return closing ? kClosingRowHeight : kRowHeight;
    }
    return path.section == 0 ? 88.0f : 38.0f;
}

std::shared_ptr<ui::TableViewCell> EnfrentamientoViewController::cellForRow(ui::TableView& table,
                                                                            ui::IndexPath path) {
    if (&table == tablaDatosJugadores.get()) {
        return squadCell(table, path);
    }
    return receiptsCell(table, path);
}

std::shared_ptr<ui::TableViewCell> EnfrentamientoViewController::squadCell(ui::TableView& table,
                                                                           ui::IndexPath path) {
    const std::array<const common::PlayerList*, 4> lists{&porterosL, &defensasL, &mediosL,
                                                         &delanterosL};
    const auto section = static_cast<std::size_t>(path.section);
    const auto row = static_cast<std::size_t>(path.row);
    // Tested before any player is looked up, since this row lies one past the end of the forwards.
    if (section == 3 && row == delanterosL.size()) {
        // Has its own reuse name, so a closing cell never comes back as a player's row.
        auto closing = common::reusableCell<TableCellEnfrentamiento>(
            table, "tblCellEnfrentamientosBottom", "TableCellEnfrentamientoBottom", *this);
        closing->btnPuntuaciones->setTitle(Texts::text(textosComun, "tabla"));
        return closing;
    }
    // A reused cell still holds another player's data, which is why everything below is set again,
    // empty or not.
    auto cell = common::reusableCell<TableCellEnfrentamiento>(table, "tblCellEnfrentamientosView",
                                                              "TableCellEnfrentamiento", *this);
    cell->setBackgroundColor(row % 2 == 0 ? ui::Color::whiteColor()
                                          : ui::Color::rgb255(242, 242, 247));
    // Used for a row beyond its list. It is a named variable because player below is a reference
    // and needs something that outlives the expression.
    const fd::Value none = fd::Value::object();
    const fd::Value& player =
        section < lists.size() && row < lists[section]->size() ? (*lists[section])[row] : none;
    cell->lblNombre->setText(text(player, "nombre"));
    cell->lblPts1->setText(text(player, "puntuacion_ante"));
    cell->lblPts2->setText(text(player, "puntuacion"));
    cell->icoPosicion->setImage(ui::Image::named(
        kPositionIcons[std::min<std::size_t>(section, kPositionIcons.size() - 1)]));
    // The faces are today's: only the current match-day shows them.
    const bool current = num_jornada == auxJornadaLFP;
    cell->icoSmile1->setImage(current ? face(text(player, "ef")) : nullptr);
    cell->icoSmile2->setImage(current ? face(text(player, "co")) : nullptr);
    cell->icoSmile1->setHidden(!current);
    cell->icoSmile2->setHidden(!current);
    cell->btnPuntuaciones->setHidden(num_jornada < auxJornadaLFP);
    return cell;
}

// Serves three different cells through one class. Each section has its own layout file and reuse
// name, and fills only the labels meant for that section.
std::shared_ptr<ui::TableViewCell> EnfrentamientoViewController::receiptsCell(ui::TableView& table,
                                                                              ui::IndexPath path) {
    struct File {
        const char* reuse;
        const char* file;
    };
    static constexpr File kFiles[] = {{"tblCellRecaTop", "TableCellRecaTop"},
                                      {"tblCellReca", "TableCellRecaudaciones"},
                                      {"tblCellRecaTot", "TableCellRecaTotal"}};
    // Keeps the index inside the table of files: a section above 2 uses the totals' file.
    const File& f = kFiles[std::clamp(path.section, 0, 2)];
    auto cell =
        std::dynamic_pointer_cast<TableCellRecaudaciones>(table.dequeueReusableCell(f.reuse));
    // Empty when nothing can be reused or the dequeued cell is of another class; both cases load a
    // new one.
    if (!cell) {
        ui::loadLayout(f.file, *this);
        // Loading puts the cell into the outlet tblCellReca. Moving it out empties the outlet, so
        // a file that hands over no cell is caught by the check below instead of returning the
        // previous one.
        cell = std::move(tblCellReca);
        fd::checkWiring(cell != nullptr, std::string("Layout \"") + f.file + "\" handed no cell");
    }
    if (path.section == 0) {
        cell->txtCabecera->setText(Texts::text(textosInst, "reca_toravel") + ":");
        cell->txtAforo->setText(Texts::text(textosInst, "aforo_max"));
        cell->txtVendidas->setText(Texts::text(textosInst, "ent_vendidas"));
        cell->txtPrecio->setText(Texts::text(textosInst, "precio_ent"));
        cell->txtReca->setText(Texts::text(textosInst, "recaudacion"));
    } else if (path.section == 1) {
        // Points into arrayInst, so it is used only within this call; the next reply replaces that
        // list.
        const fd::Value* stand = fd::find(arrayInst, path.row);
        cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                                   : ui::Color::rgb255(242, 242, 247));
        auto field = [stand](const char* key) { return fd::textValue(fd::find(stand, key)); };
        cell->lblNombreTipo->setText(field("nombre"));
        cell->lblAforo->setText(field("asientos"));
        cell->lblVendidas->setText(field("ventas"));
        // A price of 12 shows as "12€"; the takings in the next line are shown as the server sent
        // them.
        cell->lblPrecio->setText(field("precio") + "€");
        cell->lblReca->setText(field("recaudacion"));
    } else {
        // The totals come ready from the match data and are not added up from the stands above.
        cell->lblTotAforo->setText(text(otrosDatos, "tot_aforo"));
        cell->lblTotVendidas->setText(text(otrosDatos, "tot_vendidas"));
        cell->lblTotReca->setText(text(otrosDatos, "recaudacion"));
    }
    return cell;
}

} // namespace zarvo::matches
