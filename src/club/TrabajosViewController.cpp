/*
 * Shows the jobs of one rank and carries a chosen job from tap to applied gains. Replies are
 * stored first and then read: dict by cargarDatos, dictTrabajos by trabajoFin, dictAux by the
 * board shop's opening. A sent job runs on two tracks, the timed animation that ends in the result
 * panel and the server's reply that fills it, and either may finish first. The accept button joins
 * them: it is enabled when the result is in, and accepting applies the gains and asks for the
 * rank's jobs again. postNiv holds the rank on show, with 0 for none chosen yet.
 */
#include "club/TrabajosViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionGains.h"
#include "common/SessionStore.h"
#include "common/TagViews.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <vector>

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

constexpr const char* kScript = "trabajos_iphone.php";
constexpr const char* kFinScript = "trabajos_realizar_iphone.php";
constexpr const char* kBoardScript = "junta_directiva_iphone.php";
// The same height as the cell in its layout file; the two must change together.
constexpr float kRow = 130;
// Must equal the column width the layout gives the rank buttons, or the bar scrolls to the wrong
// place.
constexpr float kRangoWidth = 105;
// The job's animation starts just after the job is sent and gives way to the
// result panel 3 s after it started.
constexpr double kAnimacionDelay = 0.1;
constexpr double kAnimacionLength = 3.0;
constexpr double kFrameCycle = 0.3;

// Ties a key of the reply to the picture shown beside its value.
struct Slot {
    const char* key;
    const char* image;
};
// The order here is the order of the slots. There are three slots for costs, so a fourth entry
// could run into the rewards.
constexpr Slot kCostes[] = {{"job_bt_energia", "trabajos_energia.png"},
                            {"job_bt_dinero", "trabajos_presupuesto.png"},
                            {"job_bt_socios", "trabajos_socios.png"}};
constexpr Slot kRecompensas[] = {{"job_bt_experi", "trabajos_experiencia.png"},
                                 {"job_bt_dinero", "trabajos_presupuesto.png"},
                                 {"job_bt_socios", "trabajos_socios.png"}};
// A result's gains, in the order they take the panel's slots.
constexpr Slot kGanancias[] = {{"capital", "trabajos_presupuesto.png"},
                               {"ef", "trabajos_ef.png"},
                               {"co", "trabajos_co.png"},
                               {"socios", "trabajos_socios.png"},
                               {"escudos", "trabajos_escudos.png"},
                               {"experiencia", "trabajos_experiencia.png"}};
constexpr int kFirstCoste = 1;
// The board shop's offers this screen opens it on.
constexpr int kOfertaEnergia = 2;
constexpr int kOfertaPresupuesto = 3;
constexpr int kOfertaSocios = 4;
// Rewards begin after the three cost slots, however few of those a job fills.
constexpr int kFirstRecompensa = 4;

std::string text(const fd::Value* v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

int integer(const fd::Value* v, const char* key) {
    return fd::intValue(fd::find(v, key));
}

// A missing key and a JSON null count alike as absent; a zero is present.
bool present(const fd::Value* v) {
    return v && !v->is_null();
}

std::string fondoOf(int rango) {
    return "fondo" + std::to_string(rango) + "_trabajos.jpg";
}

// "01:02:05" of a job's recharge.
std::string rechargeText(int recarga) {
    // The parts are split from seconds: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5,
    // shown as "01:02:05".
    return fd::format("%02d:%02d:%02d", recarga / 3600, (recarga / 60) % 60, recarga % 60);
}

// Money as the server writes it, "1.500": the digits without their separators.
std::int64_t moneyWithoutDots(const fd::Value* v) {
    // "1.500" becomes 1500. Each dot is dropped, so the amount must be whole: a decimal "1.50"
    // would be read as 150.
    std::string digits = fd::textValue(v);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return fd::int64FromText(digits);
}

// The slot's label shows the text and its image the picture.
void fillSlot(int tag, const std::string& value, const char* image, ui::View* in) {
    common::showTextOfLabelWithTag(tag, value, in);
    common::changeImageWithTag(tag, ui::Image::named(image), in);
}

} // namespace

std::shared_ptr<TrabajosViewController> TrabajosViewController::make() {
    return std::shared_ptr<TrabajosViewController>(new TrabajosViewController());
}

TrabajosViewController::TrabajosViewController()
    : Screen("Trabajos"), BannerHost(*this, {44, 279}) {}

bool TrabajosViewController::takeFromBoardShop(common::BoardHandBack kind,
                                               const common::Reply& reply) {
    // Hand-backs meant for other screens are refused and change nothing here.
    if (kind != common::BoardHandBack::Trabajos) {
        return false;
    }
    // Rank 0 makes the next cargarDatos follow the rank named in the new reply. Nothing is redrawn
    // here: viewWillAppear does that when this screen comes back.
    setPostNiv(0);
    setDict(reply);
    return true;
}

void TrabajosViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaTrabajos, *this, kRow);
    // The content is as high as the bar itself, so it scrolls sideways alone.
    scrollNiveles->setContentSize({kRangoWidth * kRangos, 45});
    postNiv = 0;
    textosTrabajos = Texts::section("trabajos");
    textosComun = Texts::section("comun");
    if (auto* app = common::AppContext::current()) {
        app->showClubHeader();
    }
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "trabajos",
             .consejos = "trabajos"});
    bannerTable = tablaTrabajos;
    // There is no result to accept until trabajoFin has filled one in.
    btnFinAceptar->setEnabled(false);
}

// The money panel is decided before cargarDatos runs, so estado_ret is still the status read by
// the previous load.
void TrabajosViewController::viewWillAppear(bool) {
    attachBannerIfAllowed();
    // Money short: the panel that offers more comes back on every appearance.
    if (estado_ret == 2) {
        masXTag = "junta_directiva_presupuesto";
        sinX.show("alert_presupuesto.png", common::envelope::salidaErrorTxt(dict), *view());
    }
    cargarDatos();
    // At the bar's start ranks 1 and 2 end at 105 and 210 points, well in view. From rank 3 on,
    // the bar is scrolled to the rank's column.
    if (postNiv >= 3 && postNiv <= kRangos) {
        const auto& button = btnLvl[static_cast<std::size_t>(postNiv - 1)];
        // The button's bounds are turned into the bar's coordinates, then widened from the
        // button's 104 points to the whole column of 105.
        ui::Rect shown = button->convertRect(button->bounds(), scrollNiveles.get());
        shown.origin.y = 0;
        shown.size.width = kRangoWidth;
        scrollNiveles->scrollRectToVisible(shown, true);
    }
}

// Without the common texts the titles stay as they are.
void TrabajosViewController::cargaTextosPantalla() {
    if (textosComun.empty()) {
        return;
    }
    btnAtras->setTitle(Texts::text(textosComun, "atras"));
    sinEnergia.titleButtons(textosComun);
    sinEnergia.showTexts(textosComun);
    sinX.showTexts(textosComun);
    btnFinAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
    txtTituloPantalla->setText(Texts::text(textosComun, "cab_trabajos"));
}

// Shows the rank's picture and its marker and hides the other markers. Ranks count from 1 and
// markers from 0, so rank 3 shows marker 2. Callers pass a rank from 1 to kRangos.
void TrabajosViewController::showRango(int rango) {
    imgFondo->setImage(ui::Image::named(fondoOf(rango)));
    for (int i = 0; i < kRangos; ++i) {
        imgLvl[static_cast<std::size_t>(i)]->setHidden(i != rango - 1);
    }
}

// Redraws the screen from dict. Without a reply the status becomes 0 and the jobs in hand are
// drawn again, which is what an appearance during a pending request gets.
void TrabajosViewController::cargarDatos() {
    estado_ret = 0;
    if (dict) {
        const fd::Value* salida = common::envelope::salida(dict);
        estado_ret = integer(salida, "error");
        const int rango = integer(salida, "mi_rango");
        // The server's rank counts just while none is chosen; after a tap on the bar the chosen
        // rank stays, whatever the reply names.
        if (postNiv == 0) {
            for (const auto& marker : imgLvl) {
                marker->setHidden(true);
            }
            // A rank out of range leaves postNiv at 0, so the next reply gets to set it.
            if (rango >= 1 && rango <= kRangos) {
                showRango(rango);
                postNiv = rango;
            }
        }
        // JSON null, or anything but a list, empties the table.
        const fd::Value* trabajos = fd::find(salida, "trabajos");
        arrayTrabajos = fd::isList(trabajos) ? *trabajos : fd::Value::array();
        // Status 1 brings a message in place of jobs, and the rank names are then left as they
        // were.
        if (estado_ret == 1) {
            lblNoTrabajos->setHidden(false);
            lblNoTrabajos->setText(text(salida, "error_txt"));
        } else {
            lblNoTrabajos->setHidden(true);
            const fd::Value* rangos = fd::find(salida, "rangos");
            if (!fd::isNull(rangos)) {
                dictRangos = fd::isList(rangos) ? *rangos : fd::Value::array();
                // A shorter list leaves the ranks it lacks as they were.
                const auto count = std::min<std::size_t>(kRangos, dictRangos.size());
                for (std::size_t i = 0; i < count; ++i) {
                    const fd::Value* rank = &dictRangos[i];
                    lblLvl[i]->setText(text(rank, "nombre"));
                    // With "min_lvl" 5 and "max_lvl" 9 the line reads as the word for level
                    // followed by "5-9".
                    lblNiv[i]->setText(Texts::text(textosComun, "nivel") + " " +
                                       text(rank, "min_lvl") + "-" + text(rank, "max_lvl"));
                    if (integer(rank, "bloqueado") != 0) {
                        btnLvl[i]->setImage("bloqueado.png");
                    }
                }
            }
        }
    }
    // The reload comes before the scroll, since the table must know its new rows before it is sent
    // to one.
    tablaTrabajos->reloadData();
    cargaTextosPantalla();
    // An empty table has no row 0 to scroll to.
    if (!arrayTrabajos.empty()) {
        tablaTrabajos->scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
    }
}

// ---- Table --------------------------------------------------------------------

int TrabajosViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayTrabajos.size());
}

// A row without a job returns the cell unfilled.
std::shared_ptr<ui::TableViewCell> TrabajosViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellTrabajos>(table, "tblCellTrabajos",
                                                        "TableCellTrabajos", *this);
    if (const fd::Value* job = fd::find(arrayTrabajos, path.row); cell && job) {
        fillTrabajo(*cell, *job);
    }
    return cell;
}

// Fills a cell that may have shown another job. The slots are cleared first because the new job
// may use fewer of them, and the old figures would stay in the rest.
void TrabajosViewController::fillTrabajo(TableCellTrabajos& cell, const fd::Value& job) {
    ui::View* content = cell.contentView().get();
    // Runs from 1 to 6, as the bound is 4 + 3 = 7 and is left out.
    for (int tag = kFirstCoste; tag < kFirstRecompensa + 3; ++tag) {
        common::hideImageWithTag(tag, content);
        common::hideLabelWithTag(tag, content);
    }
    cell.lblTitTrabajo->setText(text(&job, "nombre"));
    cell.lblDesc->setText(text(&job, "desc"));
    cell.lblNivelNec->setText(text(&job, "nivel_nec"));
    cell.txtRequiere->setText(Texts::text(textosTrabajos, "requiere") + ":");
    cell.txtConsigues->setText(Texts::text(textosTrabajos, "consigues") + ":");

    // As used below, 0 is a locked job, 1 one that can be done and 2 one still recharging.
    const int activado = integer(&job, "activado");
    const bool recharging = activado == 2;
    // The time is written when the row is filled; it does not count down by itself.
    cell.lblTemp->setText(recharging ? rechargeText(integer(&job, "recarga")) : "");
    cell.btnDoJob->setEnabled(!recharging);
    cell.btnDoJob->setBackgroundImage(recharging ? "candado_celda_bloqueada.png"
                                                 : "realizar_trabajo.png");

    // Costs of 1 or more, in order from slot 1; money shows as it comes.
    const fd::Value* coste = fd::find(job, "coste");
    int slot = kFirstCoste;
    // A cost below 1 takes no slot, so the rest move up: energy 0, money 900 and members 3 put the
    // money in slot 1 and the members in slot 2.
    for (const Slot& c : kCostes) {
        const fd::Value* value = fd::find(coste, c.key);
        if (fd::int64Value(value) >= 1) {
            // The key is made a string so that the characters are compared; two plain pointers
            // would be compared by address.
            const std::string shown = std::string(c.key) == "job_bt_dinero"
                                          ? fd::textValue(value)
                                          : std::to_string(fd::intValue(value));
            fillSlot(slot++, shown, c.image, content);
        }
    }
    // Rewards that are there, in order from slot 4, as they come.
    const fd::Value* recompensa = fd::find(job, "recompensa");
    slot = kFirstRecompensa;
    for (const Slot& r : kRecompensas) {
        // Unlike a cost, a reward of 0 is shown: presence alone decides.
        if (const fd::Value* value = fd::find(recompensa, r.key); present(value)) {
            fillSlot(slot++, fd::textValue(value), r.image, content);
        }
    }

    // A recharging job keeps the ground and the level line it had.
    if (activado == 0) {
        cell.imageView()->setImage(ui::Image::named("celda_trabajos_new_bloqueados.png"));
        cell.btnDoJob->setBackgroundImage("candado_celda_bloqueada.png");
        cell.btnDoJob->setEnabled(false);
        // The needed level shows on a locked job and is hidden once the job can be done.
        cell.lblNivelNec->setHidden(false);
    } else if (activado == 1) {
        cell.imageView()->setImage(ui::Image::named("celda_trabajos_new.png"));
        cell.btnDoJob->setBackgroundImage("realizar_trabajo.png");
        cell.btnDoJob->setEnabled(true);
        cell.lblNivelNec->setHidden(true);
    }
}

// ---- Ranks --------------------------------------------------------------------

void TrabajosViewController::cambiarTrabajos(ui::Control& sender) {
    // The rank is the sender's place in the bar plus one; a control that is not in the bar is
    // ignored. cerrarTrabajoFin also calls this, with the current rank's own button, to load the
    // jobs again.
    const auto it = std::find_if(btnLvl.begin(), btnLvl.end(),
                                 [&sender](const ui::ButtonPtr& b) { return b.get() == &sender; });
    if (it == btnLvl.end()) {
        return;
    }
    const int rango = static_cast<int>(it - btnLvl.begin()) + 1;
    showRango(rango);
    // Set before the request goes out, so that cargarDatos keeps this rank when the reply comes
    // rather than taking the server's.
    postNiv = rango;
    // A locked rank is asked for like any other: the server decides.
    dict.reset();
    post("trabajos", kScript, fd::FormBody().add("id_nivel", rango));
}

// ---- Doing a job --------------------------------------------------------------

void TrabajosViewController::buttonMethod(ui::Control& sender) {
    // Goes from the button to its cell, from the cell to its row and from the row to the job. If
    // one of these is missing the tap does nothing.
    const auto cell = common::cellOf(sender);
    const auto path = cell ? tablaTrabajos->indexPathForCell(*cell) : std::nullopt;
    const fd::Value* job = path ? fd::find(arrayTrabajos, path->row) : nullptr;
    if (!job) {
        return;
    }
    id_job_sel = text(job, "id_trabajo");
    // Kept beyond this tap: cerrarTrabajoFin takes it off the stored energy once the result is
    // accepted.
    auxCosteEnergia = fd::intValue(fd::lookup(job, "coste", "job_bt_energia"));
    // Energy first, then members; money is the server's to check.
    if (common::SessionStore::integer("energia") < auxCosteEnergia) {
        // A cost equal to the stored energy passes: with 5 stored, a cost of 5 goes on and a cost
        // of 6 ends here.
        sinEnergia.show(*view());
        return;
    }
    if (fd::intValue(fd::lookup(job, "coste", "job_bt_socios")) >
        common::SessionStore::integer("socios")) {
        // The tag is set before the panel shows, because MasX posts under it and the reply's tag
        // then picks the offer to open.
        masXTag = "junta_directiva_socios";
        sinX.show("alert_socios.png",
                  Texts::text(textosComun, "no_suficientes") + " " +
                      Texts::text(textosComun, "socios"),
                  *view());
        return;
    }
    doTrabajo(id_job_sel);
}

// Clears the last result, sends the job and puts the animation up. The order matters: the panel
// can appear before the reply does, and must then be empty with its button disabled.
void TrabajosViewController::doTrabajo(const std::string& idTrabajo) {
    // Nothing of an earlier result may be accepted for this job.
    auxDineroFin = 0;
    auxExpe = 0;
    btnFinAceptar->setEnabled(false);
    txtOk_wrong->setText("");
    for (const int tag : kSlots) {
        common::hideLabelWithTag(tag, TrabajoFinView.get());
        common::hideImageWithTag(tag, TrabajoFinView.get());
    }
    dictTrabajos.reset();
    // If nothing was sent there is no result to wait for, so the animation does not start.
    if (!post("fin_trabajo", kFinScript, fd::FormBody().add("trabajo", idTrabajo))) {
        return;
    }
    // Added last, so it lies over the jobs table while the job runs.
    view()->addSubview(AnimacionView);
    // Scheduled under a name so that stopCounter can cancel it.
    performAfter("animacionTrabajos", kAnimacionDelay, [this] { animacionTrabajos(); });
}

void TrabajosViewController::animacionTrabajos() {
    // An image view left from an earlier run is taken out before its pointer is replaced, or it
    // would stay in the view with nothing to remove it.
    if (imgAnimacion) {
        imgAnimacion->removeFromSuperview();
    }
    imgAnimacion = ui::ImageView::make({81, 67, 160, 160});
    imgAnimacion->setName("imgAnimacion");
    imgAnimacion->setAnimationImages(
        {ui::Image::named("trabajos01.png"), ui::Image::named("trabajos02.png")});
    // The time is for the whole cycle, so the two pictures get 0.15 s each.
    imgAnimacion->setAnimationDuration(kFrameCycle);
    // Zero repeats without end; removeAnimacion stops it.
    imgAnimacion->setAnimationRepeatCount(0);
    AnimacionView->addSubview(imgAnimacion);
    imgAnimacion->startAnimating();
    // The end is timed and does not wait for the server. With a slow reply the result panel comes
    // up unfilled, and trabajoFin fills it later.
    performAfter("closeAnimacion", kAnimacionLength, [this] { closeAnimacion(); });
}

void TrabajosViewController::closeAnimacion() {
    removeAnimacion();
    view()->addSubview(TrabajoFinView);
}

void TrabajosViewController::removeAnimacion() {
    AnimacionView->removeFromSuperview();
    // Each job makes its own animation: the last one goes with the view.
    if (imgAnimacion) {
        // The image view may not exist yet, when a job is dropped before its animation began.
        imgAnimacion->stopAnimating();
        imgAnimacion->removeFromSuperview();
        imgAnimacion.reset();
    }
}

void TrabajosViewController::stopCounter() {
    // Either step may be the pending one, depending on how far the animation has come, so both are
    // cancelled.
    cancelPerforms("closeAnimacion");
    // A reply quicker than the animation's start must not see it start later.
    cancelPerforms("animacionTrabajos");
}

// Takes a job off the screen at whatever stage it is. The timers go first, or closeAnimacion could
// still bring up the result panel of a job that failed.
void TrabajosViewController::abandonTrabajo() {
    stopCounter();
    removeAnimacion();
    TrabajoFinView->removeFromSuperview();
}

// Fills the result panel from dictTrabajos, possibly while the animation still covers the screen.
// It does not show the panel; closeAnimacion does that.
void TrabajosViewController::trabajoFin() {
    const fd::Value* salida = common::envelope::salida(dictTrabajos);
    if (!salida) {
        // No result to show or apply.
        common::showReadFailureAlert(this);
        abandonTrabajo();
        return;
    }
    txtOk_wrong->setText(text(salida, "error_txt"));
    imgOk_wrong->setImage(ui::Image::named("trabajo_ok.png"));
    // A refused job ends before its gains are read, so the amounts stay at the 0 doTrabajo gave
    // them and the button stays disabled.
    if (integer(salida, "error") != 0) {
        common::showFailureAlert(text(salida, "error_txt"), Texts::text(textosComun, "btn_aceptar"),
                                 this);
        abandonTrabajo();
        return;
    }
    txtRequerido->setText(Texts::text(textosTrabajos, "requerido"));
    txtConseguido->setText(Texts::text(textosTrabajos, "conseguido"));
    ui::View* panel = TrabajoFinView.get();
    for (const int tag : kSlots) {
        common::hideLabelWithTag(tag, panel);
        common::hideImageWithTag(tag, panel);
        // A slot that showed a red +0 last time may now hold another gain.
        common::changeColorOfLabelWithTag(tag, ui::Color::whiteColor(), panel);
    }
    const fd::Value* gains = fd::lookup(salida, "trabajos", "beneficios");
    // The amount for the stored money needs the separators removed; the panel below shows the text
    // as it came.
    auxDineroFin = moneyWithoutDots(fd::find(gains, "capital"));
    // Gains beyond the panel's slots are not shown.
    std::size_t slot = 0;
    for (const Slot& g : kGanancias) {
        const fd::Value* value = fd::find(gains, g.key);
        // An absent gain takes no slot: with just "capital" and "socios" in the reply, these fill
        // the first two tags of kSlots.
        if (!present(value) || slot >= kSlots.size()) {
            continue;
        }
        const int tag = kSlots[slot++];
        if (std::string(g.key) == "experiencia") {
            const int gain = fd::intValue(value);
            // A gain of 0 experience shows as a red "+0"; other values are white.
            common::changeColorOfLabelWithTag(
                tag, gain != 0 ? ui::Color::whiteColor() : ui::Color::red(), panel);
            fillSlot(tag, "+" + std::to_string(gain), g.image, panel);
        } else {
            fillSlot(tag, "+" + fd::textValue(value), g.image, panel);
        }
    }
    // Read apart from the loop, so the experience is applied even if the panel had no slot left
    // for it.
    auxExpe = fd::int64Value(fd::find(gains, "experiencia"));
    // Comes last, when the amounts that accepting will apply are set.
    btnFinAceptar->setEnabled(true);
}

// Applies the accepted result to the stored session, closes the panel and loads the rank's jobs
// again.
void TrabajosViewController::cerrarTrabajoFin() {
    // A second call for the same result ends here, so the gains are not applied twice.
    if (!btnFinAceptar->enabled()) {
        return;
    }
    // Applied once: the panel's next job enables it again.
    btnFinAceptar->setEnabled(false);
    const fd::Value record = common::SessionStore::record();
    // Without a session or a record there is nothing to update; the panel still closes and the
    // jobs are still asked for.
    if (!common::SessionStore::sessionArray().empty() && !record.empty()) {
        // The update is worked out from the energy spent and the money and experience won; the
        // panel's other gains are not passed to it.
        const common::GainsUpdate update =
            common::gainsUpdate(record, {auxCosteEnergia, auxDineroFin, auxExpe});
        auto* app = common::AppContext::current();
        if (update.levelReached) {
            // A new level: the next header comes from the server.
            common::SessionStore::setKeys(update.keys);
            if (app) {
                app->setUpdateHeader(1);
                app->datosCabecera();
            }
        } else {
            // Without a new level the stored values are patched and the server is not asked for
            // the header.
            common::SessionStore::patch(update.keys);
        }
    }
    TrabajoFinView->removeFromSuperview();
    // With no valid rank chosen there is no button to stand in for, and the jobs are not asked for
    // again.
    if (postNiv >= 1 && postNiv <= kRangos) {
        cambiarTrabajos(*btnLvl[static_cast<std::size_t>(postNiv - 1)]);
    }
}

// ---- Panels and the board shop ------------------------------------------------

void TrabajosViewController::cerrarSin() {
    sinEnergia.close();
}

void TrabajosViewController::RecargaEnergia() {
    // The old board reply goes first, so a failed request leaves none behind.
    dictAux.reset();
    post("junta_directiva", kBoardScript);
}

void TrabajosViewController::MasX() {
    if (masXTag.empty()) {
        return;
    }
    dictAux.reset();
    // The tag alone tells members from money: both requests use the same script, and
    // requestFinished chooses the offer by the tag.
    post(masXTag, kBoardScript);
}

void TrabajosViewController::cerrarSinX() {
    sinX.close();
}

void TrabajosViewController::RecargaEnergiaAction() {
    // The panel stays under the board shop; its return hands fresh jobs back.
    openBoardShop(dictAux, kOfertaEnergia, 1);
}

void TrabajosViewController::MasXAction(int indScroll) {
    // Money and members come back with nothing: the reply in hand is shown again.
    openBoardShop(dictAux, indScroll, 0);
}

// Sets the board shop up completely before pushing it. An indScrollVolver of 0 means that no
// return value is set on it.
void TrabajosViewController::openBoardShop(const common::Reply& reply, int indScroll,
                                           int indScrollVolver) {
    auto directiva = DirectivaViewController::make();
    directiva->setDict(reply);
    directiva->setIndScroll(indScroll);
    if (indScrollVolver != 0) {
        directiva->setIndScrollVolver(indScrollVolver);
    }
    // The opener is made from this screen, so that the board shop can reach it with a hand-back.
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

// ---- Replies ------------------------------------------------------------------

void TrabajosViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Handled ahead of the check for an unreadable reply, because trabajoFin must also take the
    // animation and the panel down in that case.
    if (tag == "fin_trabajo") {
        setDictTrabajos(reply);
        trabajoFin();
        return;
    }
    if (!reply) {
        // Nothing to show or open: the screen stays as it was.
        common::showReadFailureAlert(this);
        return;
    }
    if (tag == "trabajos") {
        // Stored first, as cargarDatos reads dict and not the reply.
        setDict(reply);
        cargarDatos();
    } else if (tag == "junta_directiva") {
        setDictAux(reply);
        RecargaEnergiaAction();
    } else if (tag == "junta_directiva_socios") {
        setDictAux(reply);
        MasXAction(kOfertaSocios);
    } else if (tag == "junta_directiva_presupuesto") {
        setDictAux(reply);
        MasXAction(kOfertaPresupuesto);
    }
}

void TrabajosViewController::requestFailed(const std::string& tag, const common::Error&) {
    // A failed job must be cleared away, or its animation would end in a result panel whose button
    // is disabled. Other failed requests have put nothing over the screen.
    if (tag == "fin_trabajo") {
        abandonTrabajo();
    }
}

} // namespace zarvo::club
