/*
 * Lets the user tick the starting players in a table of four position groups and sends the choice
 * to the server. Loading fills the groups from dictAjusteAlineacion and then copies the starter
 * marks into selectedArray, which taps flip and from which the counts, the cell ticks and the
 * request are made. A flag belongs to a player by section and index in the group's full list, so
 * the two must stay in step. The answer comes back through requestFinished, which leads either to
 * the bench screen with the remaining players or to an alert that leaves the ticks alone.
 */
#include "lineup/AjusteAlineacionViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/Mood.h"
#include "common/PlayerRecord.h"
#include "common/PortraitRule.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::lineup {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::PlayerRecord;
using common::Texts;

namespace {

// The table's height without banner; the banner sits 89 points above the foot.
constexpr common::BannerNumbers kBanner{89, 248};

} // namespace

std::shared_ptr<AjusteAlineacionViewController> AjusteAlineacionViewController::make() {
    return std::shared_ptr<AjusteAlineacionViewController>(new AjusteAlineacionViewController());
}

AjusteAlineacionViewController::AjusteAlineacionViewController()
    : LineupScreen("AjusteAlineacion"), BannerHost(*this, kBanner) {}

void AjusteAlineacionViewController::viewDidLoad() {
    groups.attach(*tablaJugadores, *this, 60, &AjusteAlineacionViewController::cellForRow,
                  &AjusteAlineacionViewController::didSelectRow);
    selectedImage = ui::Image::named("select_on.png");
    unselectedImage = ui::Image::named("select_off.png");
    groups.setButtons(btnGK, btnDF, btnME, btnFW);
    groups.setCountLabels(lblGK, lblDF, lblME, lblFW);
    // The groups must be filled before the flags are read from them. The counts shown by this
    // first call are zeros, as selectedArray is still empty, and populateSelectedArray then sets
    // them right.
    cargarDatosJugadores();
    populateSelectedArray();

    wireBar({.home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ajuste_alineacion2",
             .consejos = kConsejos});
    btnConsejos->setHidden(true);
    bannerTable = tablaJugadores;
}

void AjusteAlineacionViewController::viewWillAppear(bool) {
    // The same reply again; the ticks made so far stay.
    cargarDatosJugadores();
    groups.showAllGroups();
    tablaJugadores->reloadData();
    muestraAlineacion();
    attachBannerIfAllowed();
}

void AjusteAlineacionViewController::cargarDatosJugadores() {
    if (dictAjusteAlineacion) {
        groups.load(&*dictAjusteAlineacion);
    }
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    muestraAlineacion();
}

void AjusteAlineacionViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosPlantilla.empty()) {
        common::showGroupNames(textosPlantilla, txtGK, txtDF, txtME, txtFW);
    }
    if (!textosAlineacion.empty()) {
        txtTituloPantalla->setText(Texts::text(textosAlineacion, "titulo_pantalla"));
        btnAceptarAlineacion->setTitle(Texts::text(textosAlineacion, "sig_paso"));
        lblSelec11->setText(Texts::text(textosAlineacion, "selec_11titular"));
    }
}

// Rebuilds the flags from each player's "titular" value, throwing away ticks made by hand, which
// is why it runs at load and not on each appearance. A group marked true, false, true gives flags
// 1, 0, 1 and a count of 2.
void AjusteAlineacionViewController::populateSelectedArray() {
    for (int s = 0; s < common::kPositionCount; ++s) {
        const auto& list = groups.full(s);
        auto& flags = selectedArray[static_cast<std::size_t>(s)];
        flags.clear();
        for (const auto& player : list) {
            flags.push_back(fd::boolValue(fd::find(player, "titular")));
        }
    }
    muestraAlineacion();
}

// A section outside the four or a row past the end of the flags counts as unticked, so callers
// need no range check of their own.
bool AjusteAlineacionViewController::isSelected(int section, std::size_t row) const {
    if (section < 0 || section >= common::kPositionCount) {
        return false;
    }
    const auto& flags = selectedArray[static_cast<std::size_t>(section)];
    return row < flags.size() && flags[row];
}

// Counts the flags rather than the visible rows, so a collapsed group still shows its full number
// of ticks. A label that is not there is passed over.
void AjusteAlineacionViewController::muestraAlineacion() {
    const std::array<const ui::LabelPtr*, common::kPositionCount> labels{&lblGK, &lblDF, &lblME,
                                                                         &lblFW};
    for (std::size_t s = 0; s < labels.size(); ++s) {
        long n = 0;
        for (const bool f : selectedArray[s]) {
            n += f ? 1 : 0;
        }
        if (*labels[s]) {
            (*labels[s])->setText(std::to_string(n));
        }
    }
}

void AjusteAlineacionViewController::mostrarOcultarJugadores(ui::Button& sender) {
    groups.toggle(sender);
    tablaJugadores->reloadData();
}

std::shared_ptr<ui::TableViewCell>
AjusteAlineacionViewController::cellForRow(ui::TableView& table, ui::IndexPath path,
                                           const fd::Value* player) {
    auto cell = common::reusableCell<TableCellModAlineacion>(
        table, TableCellModAlineacion::kReuseIdentifier, "TableCellModAlineacion", *this);
    const auto row = static_cast<std::size_t>(path.row);
    const PlayerRecord p(player);
    // Icon and shirt follow the section the player is listed in, not his "posicion".
    const auto* pos = common::positionFor(path.section + 1);

    cell->lblNombre->setText(p.nombre());
    cell->lblEstFisico->setText(p.text("ef") + "%");
    cell->lblAtaque->setText(p.ataque());
    cell->lblDefensa->setText(p.defensa());
    // Cells are reused, so a position without an entry sets a null image, which replaces the icon
    // left by an earlier player.
    cell->icoPosicion->setImage(pos ? ui::Image::named(pos->smallIcon) : nullptr);
    cell->icoRetrato->setImage(
        ui::Image::named(common::portraitImageName(p.idJugador(), p.idEquipoReal())));
    cell->icoCamiseta->setImage(common::shirtImage(path.section));
    common::showMoods(p, cell->icoSmile1.get(), cell->barraEF.get(), cell->icoSmile2.get(),
                      cell->barraCO.get());
    cell->selectionBackground = ui::Image::named("fondo_celda_60off.png");
    const bool ticked = isSelected(path.section, row);
    ui::Animation::beginAnimations("cell shift");
    cell->selectionImage->setImage(ticked ? selectedImage : unselectedImage);
    ui::Animation::commitAnimations();
    return cell;
}

void AjusteAlineacionViewController::didSelectRow(ui::IndexPath path, const fd::Value*) {
    if (path.section >= 0 && path.section < common::kPositionCount) {
        // Shown rows are the whole group, so a row is its index in the full list.
        auto& flags = selectedArray[static_cast<std::size_t>(path.section)];
        const auto row = static_cast<std::size_t>(path.row);
        // The flags may be shorter than the list: a tap on row 4 with three flags grows them to
        // five, the new ones false, and then sets the fifth. Nothing here limits the ticks to
        // eleven.
        if (row >= flags.size()) {
            flags.resize(row + 1, false);
        }
        flags[row] = !flags[row];
    }
    muestraAlineacion();
    tablaJugadores->reloadData();
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaJugadores->indexPathForSelectedRow()) {
            tablaJugadores->deselectRow(*sel, true);
        }
    });
}

// Serves both buttons: btnAlineaciones opens the panel, and a call from another control closes it.
// The two branches mirror each other, with the back button hidden while the panel is up.
void AjusteAlineacionViewController::verAlineaciones(ui::Control& sender) {
    // The app's transition image lies behind the panel.
    auto* app = common::AppContext::current();
    const auto backdrop = app ? app->transitionImage() : nullptr;
    const bool opening = &sender == btnAlineaciones.get();
    const auto& v = view();
    ui::Animation::transition(*v,
                              opening ? ui::AnimationTransition::FlipFromRight
                                      : ui::AnimationTransition::FlipFromLeft,
                              0.5, [&] {
                                  if (opening) {
                                      btnAtras->setHidden(true);
                                      if (backdrop) {
                                          // ZoomLoadingOverlay uses the same image and starts it
                                          // at three times its size, so the scale is reset here.
                                          // It is added before the panel to lie underneath.
                                          backdrop->setTransform(ui::AffineTransform::identity());
                                          v->addSubview(backdrop);
                                      }
                                      v->addSubview(alineacionesView);
                                  } else {
                                      alineacionesView->removeFromSuperview();
                                      // The image is shared with the loading overlay, so it is
                                      // taken out just when this view still holds it; by then it
                                      // may have been laid on another view.
                                      if (backdrop && backdrop->superview().get() == v.get()) {
                                          backdrop->removeFromSuperview();
                                      }
                                      btnAtras->setHidden(false);
                                  }
                              });
}

void AjusteAlineacionViewController::aceptarAlineacion() {
    // Every group's rows back (the switches keep their values), then the ticked
    // players goalkeepers first, each group in list order.
    std::vector<const fd::Value*> titulares;
    for (int s = 0; s < common::kPositionCount; ++s) {
        *groups.mutableShown(s) = groups.full(s);
        const auto& list = groups.full(s);
        // The pointers refer to the full lists, which stay unchanged until idList has read them.
        // With rows 0 and 2 ticked in the first group and row 1 in the second, the ids go out in
        // that order.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (isSelected(s, i)) {
                titulares.push_back(&list[i]);
            }
        }
    }
    tablaJugadores->reloadData();
    // Drops the earlier answer so that dict stays empty until requestFinished fills it; the tag
    // given to post is what leads that reply on to aceptarAlineacionAction.
    dict.reset();
    post("aceptar_alineacion", "alineacion_mod2_iphone.php",
         fd::FormBody().add("titulares", common::idList(titulares)));
}

void AjusteAlineacionViewController::requestFinished(const std::string& tag,
                                                     const common::Reply& reply) {
    dict = reply;
    if (tag == "aceptar_alineacion") {
        aceptarAlineacionAction();
    }
}

// A success goes on to the bench screen and returns; an empty reply and a refusal each raise their
// own alert and fall through to the end, where the groups are opened again.
void AjusteAlineacionViewController::aceptarAlineacionAction() {
    if (dict && common::envelope::salidaExito(dict)) {
        auto banquillo = AjusteBanquilloViewController::make();
        // The bench screen reads its players and texts while loading, so they are set before the
        // push. If no list of substitutes can be read, it opens with an empty table.
        banquillo->setJugadoresB(common::readPlayerList(fd::lookup(dict, "salida", "suplentes"))
                                     .value_or(common::PlayerList{}));
        banquillo->setTextosAlineacion(textosAlineacion);
        banquillo->setTextosComun(textosComun);
        banquillo->setTextosPlantilla(textosPlantilla);
        if (navigationController()) {
            navigationController()->push(banquillo, true);
        }
        return;
    }
    if (!dict) {
        // No answer the server could have meant: not a refusal with a message.
        common::showReadFailureAlert(this);
    } else {
        common::showFailureAlert(fd::describe(fd::lookup(dict, "salida", "txt_error")),
                                 Texts::text(textosComun, "btn_aceptar"), this, "Error!");
    }
    // selectedArray is untouched, so the user finds the same ticks, now with the groups open, and
    // can change them and accept again.
    groups.showAllGroups();
    tablaJugadores->reloadData();
}

void AjusteAlineacionViewController::volver() {
    if (navigationController()) {
        navigationController()->pop(true);
    }
}

} // namespace zarvo::lineup
