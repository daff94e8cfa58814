/*
 * Shows the season squad as a table split by position, with groups that can be folded, and opens
 * the player card or the board shop from it. The squad arrives in dictPlantilla and goes into
 * groups, which supplies the rows and finds the player behind each one. A tap stores the player's
 * id in id_jug_sel and posts a request; requestFinished keeps the reply in dict and opens the
 * screen that its tag calls for. The card and the shop get a way back to this screen, so that they
 * can hand it a newer squad, which is read when it next appears.
 */
#include "squad/PlantillaViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/Mood.h"
#include "common/PlayerRecord.h"
#include "common/PortraitRule.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Saturating.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"
#include "squad/FichaJugadorViewController.h"

namespace zarvo::squad {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::PlayerRecord;
using common::Texts;

namespace {

// Board shop offers opened from here.
constexpr int kOfertaRepescar = 13;
constexpr int kOfertaFichaAdicional = 14;

} // namespace

// abrirFicha calls shared_from_this, which needs an object owned by a shared_ptr; creating it here
// ensures that.
std::shared_ptr<PlantillaViewController> PlantillaViewController::make() {
    return std::shared_ptr<PlantillaViewController>(new PlantillaViewController());
}

PlantillaViewController::PlantillaViewController()
    : Screen("Plantilla"), BannerHost(*this, {44, 290}) {}

void PlantillaViewController::viewDidLoad() {
    // The table talks to groups, which calls these two methods back with the player already looked
    // up.
    groups.attach(*tablaJugadores, *this, 111, &PlantillaViewController::cellForRow,
                  &PlantillaViewController::didSelectRow);
    // Buttons, count labels and group names are all passed in the same order: GK, DF, ME, FW.
    groups.setButtons(btnGK, btnDF, btnME, btnFW);
    groups.setCountLabels(lblGK, lblDF, lblME, lblFW);
    textosPantalla = Texts::section("plantilla");
    textosPantalla2 = Texts::section("comun");
    auto* app = common::AppContext::current();
    app->showClubHeader();
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "plantilla",
             .consejos = "plantilla"});
    bannerTable = tablaJugadores;
}

void PlantillaViewController::viewWillAppear(bool) {
    cargarDatosJugadores();
    // Opens the groups again at each appearance, so a group folded before leaving does not stay
    // folded. The table is reloaded after it to show the change.
    groups.showAllGroups();
    tablaJugadores->reloadData();
    muestraNumJugadores(common::PositionGroups::kAllGroups);
    attachBannerIfAllowed();
}

void PlantillaViewController::didReceiveMemoryWarning() {
    fd::logf("MemoryWarning PlantillaViewController");
}

void PlantillaViewController::cargarDatosJugadores() {
    // Without a squad the groups keep what they last held, so an empty hand-over does not clear
    // the table.
    if (dictPlantilla) {
        groups.load(&*dictPlantilla);
    }
    std::size_t total = 0;
    for (int s = 0; s < common::kPositionCount; ++s) {
        // Groups of 3, 8, 8 and 6 rows make a squad size of 25.
        total += groups.numberOfRows(s);
    }
    lblFichas->setText(std::to_string(total));
    // The limit is the sum of two session values, such as 25 + 2 = 27; the saturating sum stops at
    // the integer limit instead of overflowing.
    const int maximo = fd::saturatingAdd(common::SessionStore::integer("maximo_jug"),
                                         common::SessionStore::integer("max_jug_plantilla"));
    lblFichasMax->setText(std::to_string(maximo));
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    muestraNumJugadores(common::PositionGroups::kAllGroups);
}

void PlantillaViewController::cargaTextosPantalla() {
    if (!textosPantalla2.empty()) {
        btnAtras->setTitle(Texts::text(textosPantalla2, "atras"));
    }
    if (!textosPantalla.empty()) {
        common::showGroupNames(textosPantalla, txtGK, txtDF, txtME, txtFW);
        txtTituloPantalla->setText(Texts::text(textosPantalla, "titulo_pantalla"));
    }
}

void PlantillaViewController::mostrarOcultarJugadores(ui::Button& sender) {
    groups.toggle(sender);
    // Needed for the table to ask for its row counts again after the toggle.
    tablaJugadores->reloadData();
}

std::shared_ptr<ui::TableViewCell> PlantillaViewController::cellForRow(ui::TableView& table,
                                                                       ui::IndexPath path,
                                                                       const fd::Value* player) {
    auto cell =
        common::reusableCell<TableCellPlantilla>(table, "tblCellView", "TableCellPlantilla", *this);
    const PlayerRecord p(player);
    // Sections count from 0 and positions from 1, so section 0 is position 1, the goalkeepers.
    const auto* pos = common::positionFor(path.section + 1);

    cell->lblNombre->setText(p.nombre());
    cell->lblEquipo->setText(p.equipoReal());
    cell->lblEstFisico->setText(p.text("ef") + "%");
    cell->lblConfianza->setText(Texts::text(textosPantalla2, "confianza") + ": " + p.text("co") +
                                "%");
    cell->lblAtaque->setText(Texts::text(textosPantalla2, "ataque") + ":");
    cell->lblDefensa->setText(Texts::text(textosPantalla2, "defensa") + ":");
    cell->lblActualiza->setText(Texts::text(textosPantalla2, "actualizado") + " " + p.fechaAct());
    cell->lblPts->setText(p.puntosPartido());
    cell->lblEstAtaque->setText(p.ataque());
    cell->lblEstDefensa->setText(p.defensa());
    cell->icoPosicion->setImage(pos ? ui::Image::named(pos->smallIcon) : nullptr);
    cell->icoRetrato->setImage(
        ui::Image::named(common::portraitImageName(p.idJugador(), p.idEquipoReal())));
    // Takes the section as it is, without the + 1 used for the position above.
    cell->icoCamiseta->setImage(common::shirtImage(path.section));
    common::showMoods(p, cell->icoSmile1.get(), cell->barraEF.get(), cell->icoSmile2.get(),
                      cell->barraCO.get());
    const std::string_view marker = p.lineUpMarkerImage();
    cell->marcaAliBan->setHidden(marker.empty());
    if (!marker.empty()) {
        cell->marcaAliBan->setImage(ui::Image::named(marker));
    }

    // A player who is neither leaving nor arriving. The other two kinds show a message in place of
    // the figures.
    const bool normal = !p.vendido() && !p.comprado();
    // These views make up the normal cell; name, team, portrait, shirt and position icon stay
    // visible for everyone. Visibility is set both ways because cells are reused, so a new view
    // with player figures belongs in this list too.
    for (ui::View* v : std::initializer_list<ui::View*>{
             cell->lblEstFisico.get(), cell->lblConfianza.get(), cell->icoSmile1.get(),
             cell->icoSmile2.get(),    cell->icoEF.get(),        cell->icoCO.get(),
             cell->icoPts.get(),       cell->barraEF.get(),      cell->barraCO.get(),
             cell->btnFichaJug.get(),  cell->lblPts.get(),       cell->lblAtaque.get(),
             cell->lblDefensa.get(),   cell->lblEstAtaque.get(), cell->lblEstDefensa.get(),
             cell->icoAtaque.get(),    cell->icoDefensa.get(),   cell->imgActualiza.get(),
             cell->lblActualiza.get(), cell->btnInfo2.get()}) {
        v->setHidden(!normal);
    }
    // Hidden first and shown again just for a leaving player; otherwise a reused cell could keep
    // the button.
    cell->btnRepescar->setHidden(true);
    cell->lblEntSal->setHidden(normal);
    if (normal) {
        cell->fondo->setImage(ui::Image::named("fondo_celda_entrenamiento.png"));
    } else if (p.vendido()) {
        // Tested before the arriving case, so a player with both flags set is shown as leaving.
        cell->fondo->setImage(ui::Image::named("celda_jugador_saliente.png"));
        cell->btnRepescar->setHidden(false);
        cell->lblEntSal->setText(Texts::text(textosPantalla, "se_ira") + " " + p.vendedor() + " " +
                                 Texts::text(textosPantalla, "se_ira_2"));
    } else {
        cell->fondo->setImage(ui::Image::named("celda_jugador_entrante.png"));
        cell->lblEntSal->setText(Texts::text(textosPantalla, "has_fichado"));
    }
    cell->icoComExt->setImage(ui::Image::named(p.nationalityImage()));
    return cell;
}

void PlantillaViewController::didSelectRow(ui::IndexPath, const fd::Value* player) {
    const PlayerRecord p(player);
    const bool normal = !p.vendido() && !p.comprado();
    // The highlight stays for a second while the card is being fetched, and goes without that
    // delay when there is nothing to open. The selected row is looked up when the time comes, as
    // it may have changed by then.
    performAfter("deselect", normal ? 1.0 : 0.0, [this] {
        if (auto sel = tablaJugadores->indexPathForSelectedRow()) {
            tablaJugadores->deselectRow(*sel, true);
        }
    });
    // Leaving and arriving players have no card to open from here.
    if (!normal) {
        return;
    }
    // Kept in a member because the reply comes later, and abrirFicha gives this id to the card.
    id_jug_sel = p.idJugador();
    dict.reset();
    post("ficha_jugador", "plantilla_ficha_jug_iphone.php",
         fd::FormBody().add("ident", id_jug_sel));
}

void PlantillaViewController::buttonMethod(ui::Control& sender) {
    auto cell = ui::TableViewCell::cellContaining(sender);
    const auto path = cell ? tablaJugadores->indexPathForCell(cell.get()) : std::nullopt;
    // The row number counts within its group, so groups has to translate section and row into a
    // player. No cell, no path or no player ends the action.
    const fd::Value* player =
        path ? groups.player(path->section, static_cast<std::size_t>(path->row)) : nullptr;
    if (!player) {
        return;
    }
    id_jug_sel = PlayerRecord(player).idJugador();
    dict.reset();
    // Same script as FichaAdicional, but under another tag: this one opens the shop with the
    // chosen player, the other with the offer of an extra place.
    post("directiva", "junta_directiva_iphone.php");
}

void PlantillaViewController::FichaAdicional() {
    dict.reset();
    post("junta_directiva", "junta_directiva_iphone.php");
}

void PlantillaViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Stored before the branches, since abrirFicha and abrirDirectiva read dict instead of taking
    // the reply as an argument.
    dict = reply;
    if (tag == "ficha_jugador") {
        abrirFicha();
        // The reply went into dict, not dictPlantilla, so this redraws the list from the squad
        // already held.
        cargarDatosJugadores();
    } else if (tag == "directiva") {
        abrirDirectiva(kOfertaRepescar, 0, true);
    } else if (tag == "junta_directiva") {
        abrirDirectiva(kOfertaFichaAdicional, 1, false);
    }
}

void PlantillaViewController::abrirFicha() {
    auto ficha = FichaJugadorViewController::make();
    // The card's data and id have to be set before the push, because the card reads them as it
    // appears.
    ficha->setDictPlayer(dict);
    ficha->setId_jug(id_jug_sel);
    // The card holds this as a weak pointer, so the two screens do not keep each other alive.
    ficha->setPlantilla(std::static_pointer_cast<PlantillaViewController>(shared_from_this()));
    if (navigationController()) {
        navigationController()->push(ficha, true);
    }
}

void PlantillaViewController::abrirDirectiva(int offer, int returnIndex, bool withPlayer) {
    auto directiva = club::DirectivaViewController::make();
    directiva->setDict(dict);
    // Without this check, the offer of an extra place would carry the id left over from an earlier
    // selection.
    if (withPlayer) {
        // The shop takes the id as a number: "123" becomes 123, and text that does not start with
        // a number becomes 0.
        directiva->setId_rep_jug(std::atoi(id_jug_sel.c_str()));
    }
    directiva->setIndScroll(offer);
    // A returnIndex of 0 means none was given, so the shop keeps its own default.
    if (returnIndex != 0) {
        directiva->setIndScrollVolver(returnIndex);
    }
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (navigationController()) {
        navigationController()->push(directiva, true);
    }
}

bool PlantillaViewController::takeFromBoardShop(common::BoardHandBack kind,
                                                const common::Reply& reply) {
    // False tells the caller that this screen did not take the data; a squad is the one kind it
    // accepts.
    if (kind != common::BoardHandBack::Plantilla) {
        return false;
    }
    // Nothing is redrawn here: viewWillAppear loads the new squad when the shop is closed.
    setDictPlantilla(reply);
    return true;
}

void PlantillaViewController::showHelp2() {
    showHelp(*btnInfo);
}

} // namespace zarvo::squad
