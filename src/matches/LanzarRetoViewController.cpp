/*
 * Shows a played match and applies its gains to the session once. dictSalida holds the match
 * reply; cargarDatos spreads it over the labels, the pitch and the two tables, for whichever team
 * the tabs ask. A rematch posts the two ids, and its reply runs through RevanchaAction,
 * cargarDatos and closeAnimacion, in that order, because the gains are read from what cargarDatos
 * stored. The shared flag error_ret guards them: while it is not zero, closeAnimacionHeader
 * changes nothing. Going back first asks for fresh data for the screen below, then hands it over
 * and pops.
 */
#include "matches/LanzarRetoViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/MessageDetail.h"
#include "common/MoneyText.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionGains.h"
#include "common/SessionStore.h"
#include "common/TagViews.h"
#include "common/Texts.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Saturating.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// These two tags are set on the labels in the layout and must match it, since the colours are
// changed by tag.
constexpr int kTagPresupuesto = 20;
constexpr int kTagExperiencia = 10;
// The y where the equipment table begins. It is also the height of the page without that table, so
// the table's height is simply added to it.
constexpr float kPageTop = 737;
// Used both to set up the table and to work out its frame; with different values the last rows
// would be cut off or leave a gap.
constexpr float kVGRow = 60;
constexpr int kOfertaEnergia = 2;
// Passed to the board screen with kOfertaEnergia when it is opened from here to recharge energy.
constexpr int kVolverAlReto = 5;

// Can be null when no context is current, so the picture, wall post and level-up code tests it
// first.
common::AppContext* app() {
    return common::AppContext::current();
}

ui::ImagePtr appImage(const std::string& name) {
    return ui::Image::named(name);
}

// "%d_camiseta[2]_portero|neutra[_sale|_entra].png": the edition's first kit,
// or its second when both teams play the same edition.
std::string shirtName(int edition, bool secondKit, bool goalkeeper, const char* change) {
    // Edition 3 in its second kit, for a goalkeeper going off, gives
    // "3_camiseta2_portero_sale.png"; a plain outfield player in the first kit gives
    // "3_camiseta_neutra.png".
    return std::to_string(edition) + (secondKit ? "_camiseta2_" : "_camiseta_") +
           (goalkeeper ? "portero" : "neutra") + change + ".png";
}

} // namespace

std::shared_ptr<LanzarRetoViewController> LanzarRetoViewController::make() {
    return std::shared_ptr<LanzarRetoViewController>(new LanzarRetoViewController());
}

// Called when the board shop opened from here hands back. Any other kind is refused with false, so
// the caller knows it was not taken.
bool LanzarRetoViewController::takeFromBoardShop(common::BoardHandBack kind, const common::Reply&) {
    if (kind != common::BoardHandBack::VolverDirectiva) {
        return false;
    }
    setCallVolverDirectiva(1);
    // Coming back shows the same match again, and viewWillAppear ends in closeAnimacionHeader. The
    // flag keeps that call from applying the gains a second time.
    setError_ret(1);
    return true;
}

LanzarRetoViewController::LanzarRetoViewController()
    : Screen("LanzarReto"), BannerHost(*this, {44, 343}) {}

// Prepares what does not depend on the match; the match itself is loaded in viewWillAppear.
void LanzarRetoViewController::viewDidLoad() {
    // The line-up is the page seen first. masMenosInfo relies on mainView having a parent here to
    // know which page is up.
    alineacionView->addSubview(mainView);
    // The height without any equipment; cargarDatos adds the rows once it knows them.
    scrollGeneral->setContentSize({300, kPageTop});
    scrollBanquillo->setContentSize({299, 63});
    common::setUpScreenTable(*tablaAcciones, *this, 35);
    common::setUpScreenTable(*tablaVG, *this, kVGRow);
    textosPartido = Texts::section("enfrentamientos");
    textosComun = Texts::section("comun");
    textosPlantilla = Texts::section("plantilla");
    textosPublicaciones = Texts::section("publicaciones");
    callVolverDirectiva = 0;
    // Back gets an action of its own, because volver has to fetch data before it can leave the
    // screen.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "partidos2",
             .consejos = "partidos",
             .onBack = [this] { volver(); }});
    bannerTable = scrollGeneral;
    // A past match from a message was applied when it was played: only a
    // rematch played from here changes the record.
    if (callMensajes != 0) {
        error_ret = 1;
    }
}

// The order counts. The own edition is read before cargarDatos, which needs it for crests and
// shirts, and the gains come last because they are taken from the dictGeneral that cargarDatos
// fills.
void LanzarRetoViewController::viewWillAppear(bool) {
    // Cleared before cargarDatos, which sets it again if the reply asks for the result panel.
    popupFB = 0;
    if (common::SessionStore::hasRecord()) {
        equipo_master = common::SessionStore::integer("config_equipo_master");
        attachBannerIfAllowed();
    }
    cargarDatos(1);
    // A match opened from a message has no list of rivals to go back to.
    if (callMensajes != 0) {
        btnOtroAdv->setHidden(true);
    }
    closeAnimacionHeader();
}

// ---- Showing a team -----------------------------------------------------------

void LanzarRetoViewController::cargarDatos(int equipo) {
    // Starts from nothing, so a reply without this team does not show the details of the team seen
    // before.
    dictEquipo = fd::Value::object();
    equipo_rival = 0;
    fd::logf("%s", fd::redactLine(dictSalida ? fd::describe(*dictSalida) : "(null)").c_str());
    // The tabs follow the team shown, also when the screen shows team 1 itself.
    const bool first = equipo != 2;
    imgPest1->setHidden(!first);
    imgPest2_2->setHidden(!first);
    imgPest1_2->setHidden(first);
    imgPest2->setHidden(first);
    // Any argument other than 2 means team 1. cellForRow reads this later to choose where the
    // equipment pictures come from.
    equipo_selected = first ? 1 : 2;

    // Without a reply the pitch is emptied, but dictGeneral is not touched, so the ids of the last
    // match can still be read for a rematch.
    if (!dictSalida) {
        porterosT.clear();
        defensasT.clear();
        mediosT.clear();
        delanterosT.clear();
    } else {
        const fd::Value* stored = fd::lookup(dictSalida, "salida");
        // A working copy: the popup flag is changed in it further down and then written back. A
        // reply of another kind counts as empty.
        fd::Value salida = stored && stored->is_object() ? *stored : fd::Value::object();
        const fd::Value* general = fd::find(salida, "general");
        dictGeneral = general && general->is_object() ? *general : fd::Value::object();

        if (general) {
            lblNomUsu1->setText(text(dictGeneral, "nom_equipo1"));
            lblNomUsu2->setText(text(dictGeneral, "nom_equipo2"));
            btnVerE1->setTitle(text(dictGeneral, "nom_equipo1"));
            btnVerE2->setTitle(text(dictGeneral, "nom_equipo2"));
            // Team 1 is the player's own side, so the outcome is judged from its goals even when
            // the tab shows team 2.
            const int goles1 = integer(dictGeneral, "goles1");
            const int goles2 = integer(dictGeneral, "goles2");
            lblGoles->setText(fd::format("%d-%d", goles1, goles2));
            equipo_rival = integer(dictGeneral, "equipo_rival");
            // Read as 64 bits, since amounts of money can outgrow an int.
            const std::string cantidad =
                common::getformatedNumber(fd::int64Value(fd::find(dictGeneral, "cantidad")));
            // The share button lies on the rematch button's frame, so it has to go before that
            // button gets its title.
            btnCompartir->setHidden(true);
            auto* page = scrollGeneral.get();
            // The amount is the same field in each case and the outcome gives it its sign: a 2-1
            // shows it with a plus and a 1-2 with a minus and in red. A draw takes the plus, as
            // closeAnimacionHeader also counts it.
            if (goles1 > goles2) {
                btnRevancha->setTitle(Texts::text(textosPartido, "jug_otro"));
                lblLoseWin->setText(Texts::text(textosPartido, "has_ganado"));
                imgLoseWin->setImage(appImage("youwin.png"));
                common::changeColorOfLabelWithTag(kTagPresupuesto, ui::Color::black(), page);
                lblPresupuesto->setText("+" + cantidad + "€");
            } else if (goles2 > goles1) {
                btnRevancha->setTitle(Texts::text(textosPartido, "jug_rev"));
                lblLoseWin->setText(Texts::text(textosPartido, "has_perdido"));
                imgLoseWin->setImage(appImage("youlose.png"));
                common::changeColorOfLabelWithTag(kTagPresupuesto, ui::Color::red(), page);
                lblPresupuesto->setText("-" + cantidad + "€");
            } else {
                btnRevancha->setTitle(Texts::text(textosPartido, "jug_otro"));
                common::changeColorOfLabelWithTag(kTagPresupuesto, ui::Color::black(), page);
                lblLoseWin->setText(Texts::text(textosPartido, "has_empatado"));
                imgLoseWin->setImage(appImage("youlose.png"));
                lblPresupuesto->setText("+" + cantidad + "€");
            }
            lblExperiencia->setText("+" + text(dictGeneral, "experiencia"));
            // Experience of zero is shown in red and any other value in black.
            common::changeColorOfLabelWithTag(
                kTagExperiencia,
                integer(dictGeneral, "experiencia") != 0 ? ui::Color::black() : ui::Color::red(),
                page);
            popupFB = integer(salida, "popup");
            // Shown when the player's own team is loaded, so switching to the rival's tab does not
            // raise the panel.
            if (popupFB != 0 && equipo != 2) {
                // Once per reply: the stored copy no longer asks for it.
                salida["popup"] = "0";
                (*dictSalida)["salida"] = salida;
                showResultPanel(salida);
            }
        }

        // Must follow the block above, which reads the rival's edition; before it equipo_rival is
        // still zero.
        ico_Juego1->setImage(appImage(std::to_string(equipo_master) + "_logoframe01.png"));
        ico_Juego2->setImage(appImage(std::to_string(equipo_rival) + "_logoframe02.png"));

        // The figures of both teams stand in the same object and differ by this ending:
        // "media_at1" for team 1 and "media_at2" for team 2.
        const std::string n = first ? "1" : "2";
        const fd::Value* detalle = fd::find(salida, first ? "equipo1" : "equipo2");
        if (detalle && detalle->is_object()) {
            dictEquipo = *detalle;
        }
        lblAtaque->setText(text(dictGeneral, ("media_at" + n).c_str()) + " " +
                           text(dictGeneral, ("vg_ataque" + n).c_str()));
        lblDefensa->setText(text(dictGeneral, ("media_df" + n).c_str()) + " " +
                            text(dictGeneral, ("vg_defensa" + n).c_str()));
        lblFisico->setText(text(dictGeneral, ("media_ef" + n).c_str()) + "%");
        lblSocios->setText(text(dictGeneral, ("socios" + n).c_str()));

        if (detalle && detalle->is_object()) {
            suplentesS = listOf(fd::find(dictEquipo, "banquillo"));
            arrayVG = listOf(fd::find(dictEquipo, "VG"));
            // The table is made as tall as its rows and the page grows with it: three items give
            // 180, so the page is 917 high.
            const float height = kVGRow * static_cast<float>(arrayVG.size());
            tablaVG->setFrame({9, kPageTop, 300, height});
            scrollGeneral->setContentSize({300, kPageTop + height});
        }
        // The events belong to the match and not to a team, so they are the same under both tabs.
        arrayResumen = listOf(fd::find(dictGeneral, "resumen"));
        if (!detalle) {
            porterosT.clear();
            defensasT.clear();
            mediosT.clear();
            delanterosT.clear();
        } else if (const fd::Value* alineacion = fd::find(dictEquipo, "alineacion")) {
            porterosT = listOf(fd::find(alineacion, "porteros"));
            defensasT = listOf(fd::find(alineacion, "defensas"));
            mediosT = listOf(fd::find(alineacion, "medios"));
            delanterosT = listOf(fd::find(alineacion, "delanteros"));
        }
    }
    // The pitch and the tables come last, because they draw from the lists filled above. Reloading
    // earlier would show the previous team.
    cargaTextosPantalla();
    posicionaJugadores(equipo);
    tablaAcciones->reloadData();
    tablaVG->reloadData();
}

// Fills the panel and puts it over the screen. It expects dictGeneral and equipo_rival to belong
// to this reply already, so cargarDatos calls it after setting both.
void LanzarRetoViewController::showResultPanel(const fd::Value& salida) {
    lblWLDTit->setText(text(salida, "txt_match_state"));
    lblWLDName1->setText(text(dictGeneral, "nom_equipo1"));
    lblWLDName2->setText(text(dictGeneral, "nom_equipo2"));
    lblWLDRes1->setText(text(dictGeneral, "goles1"));
    lblWLDRes2->setText(text(dictGeneral, "goles2"));
    imgWLDJuego1->setImage(appImage(std::to_string(equipo_master) + "_logoframe01.png"));
    imgWLDJuego2->setImage(appImage(std::to_string(equipo_rival) + "_logoframe01.png"));
    txtWLDRecompensas->setText(text(salida, "txt_recompensa"));
    const std::string exp = text(salida, "exp_ganada");
    const std::string pasta =
        common::getformatedNumber(fd::int64Value(fd::find(salida, "pasta_ganada")));
    struct State {
        ui::Color title;
        const char* image;
        const char* sign;
        ui::Color figures;
    };
    // Draw, won, lost; any other state leaves the panel's colours and figures.
    const State states[] = {
        {ui::Color{0, 0, 1, 1}, "match_youdraw.png", "+ ", ui::Color::whiteColor()},
        {ui::Color::green(), "match_youwin.png", "+ ", ui::Color::whiteColor()},
        {ui::Color::red(), "match_youlose.png", "- ", ui::Color::red()},
    };
    const int state = integer(salida, "match_state");
    // The state is used as an index into the table, so the range is checked first. State 1 takes
    // the second entry: a green title, "match_youwin.png" and a plus before the money.
    if (state >= 0 && state <= 2) {
        const State& s = states[state];
        lblWLDTit->setTextColor(s.title);
        imgWLDTit->setImage(appImage(s.image));
        lblWLDExp->setText("+ " + exp);
        lblWLDPresu->setText(s.sign + pasta + "€");
        lblWLDExp->setTextColor(s.figures);
        lblWLDPresu->setTextColor(s.figures);
    }
    btnPublicar->setTitle(Texts::text(textosComun, "publish_muro"));
    // Of the three buttons the accept button alone is shown; the other two lie partly under it and
    // have to be hidden.
    btnPublicar->setHidden(true);
    btnSkip->setTitle("Skip");
    btnSkip->setHidden(true);
    btnSkip2->setTitle(Texts::text(textosComun, "btn_aceptar"));
    btnSkip2->setHidden(false);
    // Added last, so it covers everything already on the screen, and it stays until skipFb removes
    // it.
    view()->addSubview(FBPublicarView);
}

// Gives the pitch three small functions that choose shirts and names, then lets it place the
// players. Must run after the line lists and suplentesS are filled.
void LanzarRetoViewController::posicionaJugadores(int equipo) {
    const bool second = equipo == 2;
    const int edition = second ? equipo_rival : equipo_master;
    // The rival changes kit when both teams play the same edition, as their shirts would otherwise
    // be identical. Team 1 keeps its first kit.
    const bool secondKit = second && equipo_rival == equipo_master;
    common::PitchAdditions dress;
    // Copied into a local so the function below carries the count with it and does not read the
    // member later.
    const std::size_t porteros = porterosT.size();
    dress.starter = [=](ui::View& campo, int slot, const fd::Value& player) {
        // Slots count from 1 and goalkeepers come first. With one goalkeeper, slot 1 gets the
        // goalkeeper's shirt and slot 2 the outfield one.
        const bool goalkeeper = static_cast<std::size_t>(slot) <= porteros;
        // Each player has a second label numbered 19 above the slot, so slot 1 uses tag 20. This
        // screen has no text for it, so it is emptied.
        common::changeTextOfLabelWithTag(19 + slot, "", &campo);
        // A starter marked this way went off, so the shirt carries the "_sale" sign and is dimmed
        // as well.
        if (common::PlayerRecord(player).flag("sustituido")) {
            common::changeImageWithTag(
                slot, appImage(shirtName(edition, secondKit, goalkeeper, "_sale")), &campo);
            common::changeOpacityWithTag(slot, &campo);
        } else {
            common::changeImageWithTag(
                slot, appImage(shirtName(edition, secondKit, goalkeeper, "")), &campo);
        }
    };
    dress.benchText = [](int, const fd::Value& player) {
        return common::PlayerRecord(player).nombre();
    };
    dress.benchPlace = [=](ui::View& bench, int place, const fd::Value* player) {
        // Places count from 1 and tags from kFirstBenchTag, hence the minus one.
        const int tag = common::FormationPitch::kFirstBenchTag + place - 1;
        // Done before the test for a player, so a place without one shows no shirt from the team
        // seen before.
        common::changeImageAlphaWithTag(tag, 0, &bench);
        if (!player) {
            return;
        }
        const common::PlayerRecord p(*player);
        // The same mark means the opposite on the bench: this player came on, so the shirt takes
        // "_entra".
        const char* change = p.flag("sustituido") ? "_entra" : "";
        // Here the goalkeeper is known by position 1, since bench places do not follow the order
        // of the lines.
        common::changeImageWithTag(
            tag, appImage(shirtName(edition, secondKit, p.posicion() == 1, change)), &bench);
    };
    // Goalkeepers have to be passed first, because the starter function counts them by slot.
    pitch.posicionaJugadores(porterosT, defensasT, mediosT, delanterosT, suplentesS, dress);
}

// Called at each cargarDatos. A section that is empty leaves its labels alone. The rematch button
// is missing here because its title depends on the result.
void LanzarRetoViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "cab_partidos"));
        txtEquipamiento->setText(Texts::text(textosComun, "equipamiento"));
        txtBanquillo->setText(Texts::text(textosComun, "banquillo"));
        txtAtaque->setText(Texts::text(textosComun, "ataque"));
        txtDefensa->setText(Texts::text(textosComun, "defensa"));
        txtFisico->setText(Texts::text(textosComun, "est._fisico"));
        txtSocios->setText(Texts::text(textosComun, "socios"));
        sinEnergia.titleButtons(textosComun);
        btnCompartir->setTitle(Texts::text(textosComun, "publish_muro"));
    }
    if (!textosPlantilla.empty()) {
        sinEnergia.showTexts(textosPlantilla);
    }
    if (!textosPartido.empty()) {
        txtTu->setText(Texts::text(textosPartido, "tu"));
        txtAdversario->setText(Texts::text(textosPartido, "adv"));
        txtInfoEquipo->setText(Texts::text(textosPartido, "tit_info_equipo"));
        animacion.txtOk_wrong->setText(Texts::text(textosPartido, "txt_anim"));
        txtJugador->setText(Texts::text(textosPartido, "jugador"));
        btnOtroAdv->setTitle(Texts::text(textosPartido, "otro_adv"));
    }
}

// ---- Tables -------------------------------------------------------------------

int LanzarRetoViewController::numberOfRows(ui::TableView& table, int) {
    // Any table other than the events table is taken to be the equipment table. The counts come
    // from the same lists cellForRow reads, which keeps its row numbers in range.
    return static_cast<int>(&table == tablaAcciones.get() ? arrayResumen.size() : arrayVG.size());
}

std::shared_ptr<ui::TableViewCell> LanzarRetoViewController::cellForRow(ui::TableView& table,
                                                                        ui::IndexPath path) {
    const auto row = static_cast<std::size_t>(path.row);
    if (&table == tablaAcciones.get()) {
        auto cell = common::reusableCell<TableCellAcciones>(table, "tblCellAccionesView",
                                                            "TableCellAcciones", *this);
        const fd::Value& accion = arrayResumen.at(row);
        cell->lblNombre->setText(text(accion, "nom_jugador"));
        const int lado = integer(accion, "equipo");
        if (lado != 1 && lado != 2) {
            return cell;
        }
        const bool first = lado == 1;
        // Both sides are set each time, because a reused cell may have shown an event of the other
        // team.
        cell->lblAccion1->setHidden(!first);
        cell->icoAccion1->setHidden(!first);
        cell->lblAccion2->setHidden(first);
        cell->icoAccion2->setHidden(first);
        // References to the chosen side, so the text and icon code below is written once for both
        // teams.
        auto& lbl = first ? cell->lblAccion1 : cell->lblAccion2;
        auto& ico = first ? cell->icoAccion1 : cell->icoAccion2;
        lbl->setText("min " + text(accion, "minuto") + "'");
        const std::string tipo = text(accion, "tipo");
        // Another kind of event leaves the icon the cell had.
        if (tipo == "gol") {
            ico->setImage(appImage(tipo + ".png"));
        } else if (tipo == "amarilla" || tipo == "roja") {
            ico->setImage(appImage("tarjeta_" + tipo + ".png"));
        }
        return cell;
    }

    // Reuses a cell if there is one; otherwise the layout is loaded with this screen as owner,
    // which leaves the new cell in tblCell2.
    auto cell = std::dynamic_pointer_cast<TableCellVG>(table.dequeueReusableCell("tblCellVGView"));
    if (!cell) {
        ui::loadLayout("TableCellVG", *this);
        // Moved out, so the field is empty again before the next cell is loaded.
        cell = std::move(tblCell2);
    }
    const fd::Value& item = arrayVG.at(row);
    cell->lblDesc->setText(text(item, "nombre"));
    cell->lblAtaque->setText("+" + text(item, "ataque"));
    cell->lblDefensa->setText("+" + text(item, "defensa"));
    const std::string imagen = text(item, "imagen");
    ui::ImagePtr picture;
    // Needed when the rival is shown and plays another edition. With the same edition its pictures
    // are the player's own, so the other branch serves both.
    if (equipo_selected == 2 && equipo_rival != equipo_master) {
        // The rival's edition keeps its pictures in a folder of its own.
        const std::string cdn = fd::textValue(fd::lookup(dictSalida, "salida", "CDN_RIVAL"));
        picture = app() ? app()->getCachedImage(cdn + imagen + ".jpg", imagen + ".jpg") : nullptr;
    } else if (app()) {
        picture = app()->getImageNaty(imagen, "jpg");
    }
    // Set even when no picture was found, so a reused cell does not show the picture of another
    // item.
    cell->imgVG->setImage(picture);
    // Hands over the four line icons in order, with the item's position saying what to light.
    lightLines({cell->icoP1.get(), cell->icoP2.get(), cell->icoP3.get(), cell->icoP4.get()},
               integer(item, "posicion"));
    return cell;
}

// ---- Actions ------------------------------------------------------------------

void LanzarRetoViewController::cambiaEquipo(ui::Control& sender) {
    // The sender is compared by address with the second tab; anything else shows team 1.
    cargarDatos(&sender == btnVerE2.get() ? 2 : 1);
}

// Serves both buttons, the one on the line-up and the one on the events page, and turns the holder
// from one page to the other.
void LanzarRetoViewController::masMenosInfo(ui::Control& sender) {
    // Exactly one of the two pages is in alineacionView, so a line-up without a parent means the
    // events are showing. It sets the direction of the flip.
    const bool showingLineUp = mainView->superview() != nullptr;
    const auto kind = showingLineUp ? ui::AnimationTransition::FlipFromLeft
                                    : ui::AnimationTransition::FlipFromRight;
    ui::Animation::transition(*view(), kind, 0.5, [&] {
        if (&sender == btnMasInfo.get()) {
            mainView->removeFromSuperview();
            // The tabs' position is turned into page coordinates. They stand at y 200, so the
            // target starts at 195 and is 343 high, which is what the scroll view shows: the tabs
            // end up at the top with the events below.
            ui::Rect target =
                btnVerE1->superview()->convertRect(btnVerE1->frame(), scrollGeneral.get());
            target.origin.x = 0;
            target.origin.y -= 5;
            target.size.height = 343;
            scrollGeneral->scrollRectToVisible(target, true);
            // The page is held still while the events are up, so dragging moves their table. The
            // scroll to the target is started before this.
            scrollGeneral->setScrollEnabled(false);
            // The way back is hidden too; the player returns to the line-up first, where it
            // appears again.
            btnAtras->setHidden(true);
            tablaAcciones->reloadData();
            alineacionView->addSubview(AccionesView);
        } else {
            AccionesView->removeFromSuperview();
            scrollGeneral->setScrollEnabled(true);
            btnAtras->setHidden(false);
            alineacionView->addSubview(mainView);
        }
    });
}

void LanzarRetoViewController::skipFb() {
    FBPublicarView->removeFromSuperview();
    // Must be zero before the banner is laid out, because layoutForCurrentOrientation shows the
    // banner only at zero.
    popupFB = 0;
    if (common::bannerAllowed() && iADBannerView) {
        layoutForCurrentOrientation(true);
    }
}

// Passes the title, text and picture of the post from the match reply to the app. Without an app
// context nothing happens.
void LanzarRetoViewController::feedPublish() {
    const fd::Value* salida = fd::lookup(dictSalida, "salida");
    if (app()) {
        app()->setWallPost(fd::textValue(fd::find(salida, "tit_fb")),
                           fd::textValue(fd::find(salida, "desc_fb")),
                           fd::textValue(fd::find(salida, "img_fb")));
    }
}

void LanzarRetoViewController::layoutForCurrentOrientation(bool animated) {
    // The banner stays out of sight while the result panel is up.
    placeSharedBanner(animated, popupFB == 0);
}

// ---- The animation and the session record ---------------------------------------

void LanzarRetoViewController::animacionPartidos() {
    animacion.animacionPartidos(*view());
}

// Ends the rematch animation in each outcome. With error_ret at zero it also applies the match's
// gains, so the caller has to set that flag first.
void LanzarRetoViewController::closeAnimacion() {
    // The animation is started through a delayed call. If the reply comes before that call has
    // run, it must be dropped, or the animation would go up after this method had removed it.
    cancelPerforms("animacionPartidos");
    animacion.remove();
    closeAnimacionHeader();
}

// Applies the energy cost, money and experience of the match in dictGeneral to the session record.
// It does so once for each match that is good: a non-zero error_ret or a session without a record
// ends it here.
void LanzarRetoViewController::closeAnimacionHeader() {
    if (error_ret != 0 || !common::SessionStore::hasRecord()) {
        return;
    }
    const std::int64_t c = fd::int64Value(fd::find(dictGeneral, "cantidad"));
    const std::int64_t x = fd::int64Value(fd::find(dictGeneral, "experiencia"));
    const int g1 = integer(dictGeneral, "goles1");
    const int g2 = integer(dictGeneral, "goles2");
    // One copy of the record serves the whole calculation, so the new level is counted from the
    // same state as the gains.
    const fd::Value record = common::SessionStore::record();
    // A draw counts as a win.
    common::GainsUpdate update =
        common::gainsUpdate(record, {integer(record, "config_reto_coste_energia"),
                                     g1 < g2 ? fd::saturatingSub(std::int64_t{0}, c) : c, x});
    // A reference into update, so the keys added below join those already worked out and are
    // stored together.
    auto& keys = update.keys;
    // Applied once: later showings of this match change nothing.
    error_ret = 1;

    // Without a new level the changed values are stored and nothing else on the screen needs to
    // know.
    if (!update.levelReached) {
        common::SessionStore::patch(keys);
        return;
    }
    const fd::Value* fake = fd::lookup(dictSalida, "salida", "fake_session");
    // The level goes up by one, so 4 is stored as "5". The adding saturates, so a level at the top
    // of the range stays there.
    keys.emplace_back("user_lvl",
                      std::to_string(fd::saturatingAdd(integer(record, "user_lvl"), 1)));
    keys.emplace_back("sube_nivel", "1");
    // The pictures and texts of the new level come with the match reply, under "fake_session", and
    // are copied under the same names.
    for (const char* key :
         {"sube_nivel_img", "sube_nivel_txt", "sube_nivel2_img", "sube_nivel2_txt"}) {
        keys.emplace_back(key, fd::textValue(fd::find(fake, key)));
    }
    // Stored before the app is told, so the session already holds the new level when the header
    // and the level-up view are asked for.
    common::SessionStore::setKeys(keys);
    if (auto* ctx = app()) {
        ctx->setUpdateHeader(1);
        ctx->SubeNivelView();
        ctx->datosCabecera();
    }
}

// ---- Rematch ------------------------------------------------------------------

void LanzarRetoViewController::LanzarRevancha() {
    // Checked before anything is sent or reset: without the energy the match on screen stays whole
    // and the recharge panel is offered.
    if (!enoughEnergyForChallenge()) {
        sinEnergia.show(*view());
        return;
    }
    // Scheduled under a name with no delay, so closeAnimacion can still cancel it.
    performAfter("animacionPartidos", 0.0, [this] { animacionPartidos(); });
    // The old reply is dropped here, but the ids below come from dictGeneral, which keeps the last
    // match until a new one is loaded.
    dictSalida.reset();
    post("revancha", kChallengeScript,
         challengeFields(integer(dictGeneral, "id_usuario1"), integer(dictGeneral, "id_usuario2"),
                         integer(dictGeneral, "equipo_rival")),
         "POST revancha: ");
}

// Takes the rematch reply through three outcomes: nothing came, the server refused, or a new
// match. In the first two error_ret is not zero when closeAnimacion runs, so the animation goes
// and the record stays as it was.
void LanzarRetoViewController::RevanchaAction(const common::Reply& reply) {
    request().stopOverlayNow();
    error_ret = 0;
    dict = reply;
    if (!reply) {
        // Nothing to show or apply: the match on screen stays.
        error_ret = 1;
        closeAnimacion();
        return;
    }
    error_ret = common::envelope::salidaError(reply);
    if (error_ret != 0) {
        // Comes before the alert, so the message is not covered by the animation.
        closeAnimacion();
        common::showFailureAlert(common::envelope::salidaErrorTxt(reply),
                                 Texts::text(textosComun, "btn_aceptar"), this);
        return;
    }
    // The new match has to be stored and loaded before closeAnimacion. That call applies the gains
    // from dictGeneral, which would otherwise still hold the match before this one.
    dictSalida = reply;
    cargarDatos(1);
    closeAnimacion();
}

// ---- Energy recharge ----------------------------------------------------------

void LanzarRetoViewController::RecargaEnergia() {
    // Cleared so that the board screen opens with the reply to this request and not with an
    // earlier one.
    dictAux.reset();
    post("junta_directiva", "junta_directiva_iphone.php");
}

void LanzarRetoViewController::closeSinEnergia() {
    sinEnergia.close();
}

// Runs when the board's data has arrived. The panel is closed first, so it is not there when the
// player comes back.
void LanzarRetoViewController::RecargaEnergiaAction() {
    sinEnergia.close();
    auto directiva = club::DirectivaViewController::make();
    directiva->setDict(dictAux);
    directiva->setIndScroll(kOfertaEnergia);
    directiva->setIndScrollVolver(kVolverAlReto);
    // Tells the board which screen opened it, so its hand-back can reach takeFromBoardShop here.
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

// ---- Way back -----------------------------------------------------------------

void LanzarRetoViewController::volver() {
    // Leaving takes two steps: this method asks for fresh data for the screen below, and
    // volverAction does the actual return once the reply is in. A match opened from a message goes
    // back to it, whatever callFromView says.
    dictAux.reset();
    if (callMensajes != 0) {
        post("volver", "mensajes_leer_iphone.php",
             fd::FormBody().add("mensaje", idMensaje).add("id_remitente", idRemitente));
    } else if (callFromView == "partidos") {
        post("volver", "partidos_iphone.php");
    } else if (callFromView == "ficha_equipo") {
        // The team sheet belongs to the rival, so the second id of the match is the one asked for.
        post("volver", "ficha_equipo_iphone.php",
             fd::FormBody().add("id_usuario_ficha", integer(dictGeneral, "id_usuario2")));
    }
    // With no opener there is nowhere to go back to: only home leaves.
}

// Hands dictAux to the screen underneath and pops. It follows the same order of cases as volver,
// so the reply fits the screen that gets it.
void LanzarRetoViewController::volverAction() {
    fd::logf("CallFromView: %s", callFromView.c_str());
    auto nav = navigationController();
    if (!nav) {
        return;
    }
    if (callMensajes != 0) {
        // The message is looked for at index 2 of the stack and must be of the right kind. If it
        // is not, the screen simply goes back one step and hands over nothing.
        auto detail = std::dynamic_pointer_cast<common::MessageDetail>(nav->controllerAt(2));
        if (detail) {
            detail->setDict(dictAux);
            nav->popToIndex(2, true);
        } else {
            nav->pop(true);
        }
    } else if (callFromView == "partidos") {
        // The match list is expected at index 1. When another screen is there the data is not
        // handed over, but the return still happens.
        if (auto partidos = nav->controllerAt<PartidosViewController>(1)) {
            partidos->setDictPartidos(dictAux);
        }
        nav->pop(true);
    } else if (callFromView == "ficha_equipo") {
        const auto& stack = nav->viewControllers();
        auto self = std::find(stack.begin(), stack.end(), shared_from_this());
        // Both ends are checked before stepping back one place: at the start there is no screen
        // below, and at the end this screen is not in the stack at all.
        if (self != stack.begin() && self != stack.end()) {
            if (auto ficha = std::dynamic_pointer_cast<FichaEquipoViewController>(*(self - 1))) {
                ficha->setDict(dictAux);
            }
        }
        nav->pop(true);
    }
}

// ---- Replies ------------------------------------------------------------------

void LanzarRetoViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // The reply is logged through redactLine, as in cargarDatos, and not in its raw form.
    fd::logf("%s", fd::redactLine(reply ? fd::describe(*reply) : "(null)").c_str());
    if (tag == "revancha") {
        RevanchaAction(reply);
    } else if (tag == "junta_directiva") {
        // Stored first, because RecargaEnergiaAction takes the board's data from dictAux.
        dictAux = reply;
        RecargaEnergiaAction();
    } else if (tag == "volver") {
        dictAux = reply;
        if (!reply) {
            // Nothing to hand back: the player stays and may try again.
            error_ret = 1;
            common::showReadFailureAlert(this);
            return;
        }
        error_ret = common::envelope::salidaError(reply);
        if (error_ret == 1) {
            common::showFailureAlert(common::envelope::salidaErrorTxt(reply),
                                     Texts::text(textosComun, "btn_aceptar"), this);
            // The reply refused the way back, so there is nothing to hand to the screen below and
            // the player is taken home instead.
            app()->goHome();
            return;
        }
        volverAction();
    }
}

void LanzarRetoViewController::requestFailed(const std::string&, const common::Error&) {
    // Set before closing the animation: at zero, closeAnimacion would apply the gains of a match
    // that was never received.
    error_ret = 1;
    closeAnimacion();
}

} // namespace zarvo::matches
