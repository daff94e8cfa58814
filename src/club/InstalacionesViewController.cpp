/*
 * Lists a category's facilities, sells them, collects their money and buys new ones from a
 * catalogue laid over the table. Actions drop dictInst and post; requestFinished stores the reply
 * and has cargarDatos copy it into mutDictInst, arrayInst and arrayItems, from which the cells are
 * filled. Drawing a cell can start a one-second timer whose ticks lower the counters in those
 * arrays and redraw the tables. updatingTime tells cargarDatos to keep the ticked arrays instead
 * of reading the reply again, and updateData keeps a second timer from starting. Code that takes a
 * new reply must clear updatingTime and stop the timers before calling cargarDatos.
 */
#include "club/InstalacionesViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/WiringFault.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <cstdint>

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

constexpr const char* kScript = "instalaciones_iphone.php";
constexpr const char* kBoardScript = "junta_directiva_iphone.php";
constexpr float kFacilityRow = 143;
constexpr float kItemRow = 100;
// The board shop's offers this screen opens it on.
constexpr int kOfertaPresupuesto = 3;
constexpr int kOfertaInstalaciones = 19;

// Pairs a layout file with the reuse name its cells are dequeued by; cellForRow tries the name
// first and loads the file when no cell comes back.
struct CellFile {
    const char* file;
    const char* reuse;
};
constexpr CellFile kBuiltFile{"TableCellInstalaciones", "tblCellInstalaciones"};
constexpr CellFile kPlotFile{"TableCellConstruir", "tblCellConstruir"};
constexpr CellFile kLandFile{"TableCellMasTerrenos", "tblCellMasTerrenos"};
constexpr CellFile kItemFile{"TableCellItems", "tblCellItems"};

std::string text(const fd::Value& v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

int integer(const fd::Value& v, const char* key) {
    return fd::intValue(fd::find(v, key));
}

std::string money(const fd::Value& v, const char* key) {
    return common::getformatedNumber(fd::int64Value(fd::find(v, key)));
}

// A countdown's seconds without their sign; wide enough for any integer read.
std::int64_t secondsOf(const fd::Value& v, const char* key) {
    const std::int64_t t = integer(v, key);
    return t < 0 ? -t : t;
}

void setShown(const ui::ViewPtr& v, bool shown) {
    if (v) {
        v->setHidden(!shown);
    }
}

// "01h 02m 05s": each figure below 10 gets a "0"; hours go past two digits.
std::string facilityCountdown(std::int64_t t) {
    // For 3725 seconds h is 1, m is 2 and s is 5. The padding is decided on the seconds: below
    // 36000 the hours have one digit, and less than 600 into the hour the minutes do. 360000
    // seconds read "100h 00m 00s".
    const std::int64_t h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    return fd::format("%s%lldh %s%lldm %s%llds", t < 36000 ? "0" : "", static_cast<long long>(h),
                      t % 3600 < 600 ? "0" : "", static_cast<long long>(m), s < 10 ? "0" : "",
                      static_cast<long long>(s));
}

// "01d 01h 01m 01s" from a day on, else "23h 59m 59s".
std::string limitedCountdown(std::int64_t t) {
    // For 90061 seconds d is 1, the 3661 left over give h 1, and the last 61 give m 1 and s 1. At
    // 86399 the day part is dropped.
    const auto d = static_cast<long long>(t / 86400);
    const auto h = static_cast<long long>((t % 86400) / 3600);
    const auto m = static_cast<long long>((t % 3600) / 60);
    const auto s = static_cast<long long>(t % 60);
    if (t >= 86400) {
        return fd::format("%02lldd %02lldh %02lldm %02llds", d, h, m, s);
    }
    return fd::format("%02lldh %02lldm %02llds", h, m, s);
}

// A reply's list: JSON null keeps the one in hand, anything but a list is empty.
fd::Value listFrom(const fd::Value* list, const fd::Value& inHand) {
    if (fd::isNull(list)) {
        return inHand;
    }
    return fd::isList(list) ? *list : fd::Value::array();
}

// Lowers `key` of every record by one, written back as text; true when one
// of them became exactly 0. Entries that are no records are left alone.
bool countDown(fd::Value& list, const char* key, bool& changed) {
    bool reachedZero = false;
    for (auto& record : list) {
        if (!record.is_object()) {
            continue;
        }
        // The subtraction is done in 64 bits so that the smallest int cannot overflow. A counter
        // going from 1 to 0 reports true; on the next tick it goes to -1 and does not, so one
        // expiry is reported a single time.
        const std::int64_t t = static_cast<std::int64_t>(integer(record, key)) - 1;
        record[key] = std::to_string(t);
        // Set here and not cleared, so one flag can gather the outcome of both lists.
        changed = true;
        reachedZero = reachedZero || t == 0;
    }
    return reachedZero;
}

} // namespace

std::shared_ptr<InstalacionesViewController> InstalacionesViewController::make() {
    return std::shared_ptr<InstalacionesViewController>(new InstalacionesViewController());
}

InstalacionesViewController::InstalacionesViewController()
    : Screen("Instalaciones"), BannerHost(*this, {44, 301}) {}

bool InstalacionesViewController::takeFromBoardShop(common::BoardHandBack kind,
                                                    const common::Reply& reply) {
    if (kind != common::BoardHandBack::Instalaciones) {
        return false;
    }
    // The reply is just stored; viewWillAppear unpacks it when the screen shows again.
    setDictInst(reply);
    return true;
}

int InstalacionesViewController::categoria() const {
    const int segment = scInst ? scInst->selectedSegmentIndex() : 0;
    // Segments 0 to 2 stand for categories 1 to 3. A missing control, or an index outside that
    // range such as -1, counts as category 1.
    return segment >= 0 && segment <= 2 ? segment + 1 : 1;
}

void InstalacionesViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaInst, *this, kFacilityRow);
    common::setUpScreenTable(*tablaItems, *this, kItemRow);
    textosInst = Texts::section("instalaciones");
    textosComun = Texts::section("comun");
    textosPublicaciones = Texts::section("publicaciones");
    wireBar({.back = btnAtras,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "instalaciones",
             .consejos = "instalaciones",
             .onBack = [this] { volver(); }});
    // Home stops the countdown first, as back does.
    btnHome->addTarget(this, "volverHome", ui::ControlEvent::TouchUpInside, lifetime(),
                       [this](ui::Control&) { volverHome(); });
    bannerTable = tablaInst;
}

void InstalacionesViewController::viewWillAppear(bool) {
    if (auto* app = common::AppContext::current()) {
        app->setSeccion("instalaciones");
        app->setSecConsejos("instalaciones");
        app->setCurrentView(view());
    }
    // The timer leaves updatingTime set, and with it set cargarDatos would ignore a reply stored
    // while another screen was up. Stopping the timer also lets the cells drawn next start a new
    // one.
    killAnimationTimers();
    updatingTime = false;
    cargarDatos();
    cargaTextosPantalla();
    // The segment stays as it was chosen; setting it again would fetch the
    // category that the reply in hand was just fetched for.
    attachBannerIfAllowed();
}

void InstalacionesViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        btnCancelar->setTitle(Texts::text(textosComun, "btn_cancelar"));
        sinX.showTexts(textosComun);
    }
    if (!textosInst.empty()) {
        txtTituloPantalla->setText(Texts::text(textosInst, "tit_instalaciones"));
        const char* segments[] = {"toravel_i", "ciudad_depor", "rest_mundo_i"};
        for (int i = 0; i < 3; ++i) {
            scInst->setTitle(Texts::text(textosInst, segments[i]), i);
        }
    }
}

// Unpacks a new reply, or on a timer tick just redraws. With updatingTime set the arrays keep
// their lowered counters, and the picture cache and the header are left alone. While a request
// runs dictInst is empty, so the ticks skip the reply block with error at 0 and still redraw from
// the arrays.
void InstalacionesViewController::cargarDatos() {
    int error = 0;
    if (dictInst) {
        if (!updatingTime) {
            // The countdown writes into mutDictInst, so that is a copy and the stored reply stays
            // as it came.
            const fd::Value* salida = common::envelope::salida(dictInst);
            mutDictInst = salida ? *salida : fd::Value::object();
        }
        error = integer(mutDictInst, "error");
        const int error2 = integer(mutDictInst, "error2");
        if (error == 2 && error2 == 0) {
            common::showFailureAlert(text(mutDictInst, "error_txt"),
                                     Texts::text(textosComun, "btn_aceptar"), this);
        } else if (error2 == 3) {
            showWallPost();
        }
        if (!updatingTime) {
            arrayInst = listFrom(fd::find(mutDictInst, "instalaciones"), arrayInst);
            arrayItems = listFrom(fd::find(mutDictInst, "items"), arrayItems);
        }
    }
    if (!updatingTime) {
        if (auto* app = common::AppContext::current()) {
            // The limited editions' pictures go into the cache while the reply is fresh.
            for (const auto& item : arrayItems) {
                if (integer(item, "limited") != 0) {
                    app->getImageNaty(text(item, "imagen"), "jpg");
                }
            }
            app->datosCabecera();
        }
    }
    // Under error 2 the tables are not reloaded here; clickedButton reloads the facilities once
    // the alert is answered.
    if (error != 2) {
        tablaInst->reloadData();
        tablaItems->reloadData();
    }
}

// ---- Tables -------------------------------------------------------------------

int InstalacionesViewController::numberOfRows(ui::TableView& table, int) {
    // One object serves both tables, so they are told apart by address.
    if (&table == tablaItems.get()) {
        return static_cast<int>(arrayItems.size());
    }
    // The last row is always the one that buys more land.
    return static_cast<int>(arrayInst.size()) + 1;
}

std::shared_ptr<ui::TableViewCell> InstalacionesViewController::cellForRow(ui::TableView& table,
                                                                           ui::IndexPath path) {
    // Reuses a cell of the given kind or loads its layout, which must put the new cell into the
    // matching outlet of this screen. Moving it out leaves the outlet empty, so a later load that
    // sets no cell is caught by checkWiring instead of handing out the previous one.
    auto cellFrom = [&](const CellFile& file, std::shared_ptr<TableCellInstalaciones>& outlet) {
        auto cell = std::dynamic_pointer_cast<TableCellInstalaciones>(
            table.dequeueReusableCell(file.reuse));
        if (!cell) {
            ui::loadLayout(file.file, *this);
            cell = std::move(outlet);
            fd::checkWiring(cell != nullptr,
                            std::string("Layout \"") + file.file + "\" handed no cell");
        }
        return cell;
    };
    // The extra last row has no record: with 4 facilities, row 4 finds nothing and becomes the
    // land row below.
    const fd::Value* record =
        fd::find(&table == tablaItems.get() ? arrayItems : arrayInst, path.row);
    if (&table == tablaItems.get()) {
        auto cell = cellFrom(kItemFile, tblCellItems);
        if (cell && record) {
            fillItem(*cell, *record, path.row);
        }
        return cell;
    }
    if (!record) {
        auto cell = cellFrom(kLandFile, tblCell3);
        if (cell) {
            cell->btnMasTerrenos->setTitle(Texts::text(textosInst, "btnMasInst"));
        }
        return cell;
    }
    // A record whose libre is not 0 is a plot with just a build button; none of its other values
    // are shown.
    if (integer(*record, "libre") != 0) {
        auto cell = cellFrom(kPlotFile, tblCell2);
        if (cell) {
            cell->btnConstruir->setTitle(Texts::text(textosInst, "btnConstruir"));
        }
        return cell;
    }
    auto cell = cellFrom(kBuiltFile, tblCell);
    if (cell) {
        fillInstalacion(*cell, *record);
    }
    return cell;
}

void InstalacionesViewController::fillInstalacion(TableCellInstalaciones& cell,
                                                  const fd::Value& record) {
    cell.lblNombre->setText(text(record, "nombre"));
    auto* app = common::AppContext::current();
    cell.imgInst->setImage(app ? app->getImageNaty(text(record, "imagen"), "jpg") : nullptr);
    const std::string beneficio = money(record, "beneficio");
    cell.lblRecibes->setText(Texts::text(textosInst, "recibes") + " " + beneficio + "€ " +
                             Texts::text(textosInst, "cada") + " " +
                             text(record, "tiempo_beneficio"));
    // Cells are reused, so the sale price and button are hidden as well as shown here; otherwise a
    // facility without a price would keep those of another.
    const bool forSale = integer(record, "venta") >= 1;
    setShown(cell.lblPrecioVenta, forSale);
    setShown(cell.btnVender, forSale);
    if (forSale) {
        cell.lblPrecioVenta->setText(Texts::text(textosInst, "precio_venta") + ": " +
                                     money(record, "venta") + "€");
        cell.btnVender->setTitle(Texts::text(textosInst, "bt_vender"));
    }
    // Called for each facility drawn, but startCountdown returns at once while a timer runs, so
    // the cells share one tick.
    startCountdown(one_timer);
    cell.lblCuentaAtras->setText("+" + beneficio + Texts::text(textosInst, "eur_en") + " " +
                                 facilityCountdown(secondsOf(record, "tiempo_siguiente")));
    // Other values leave the three as they were.
    const int recoger = integer(record, "recoger");
    // At 0 the clock and the countdown show; at 1 the collect button takes their place.
    if (recoger == 0 || recoger == 1) {
        setShown(cell.imgChrono, recoger == 0);
        setShown(cell.lblCuentaAtras, recoger == 0);
        setShown(cell.btnRecoger, recoger == 1);
    }
    if (recoger == 1) {
        cell.btnRecoger->setTitle(Texts::text(textosInst, "recoger") + " " + beneficio + "€");
    }
    // Facilities, plots, land and items share one cell class but come from four layouts, so an
    // outlet may be null; setShown passes over those.
    setShown(cell.btnConstruir, false);
    setShown(cell.btnMasTerrenos, false);
}

void InstalacionesViewController::fillItem(TableCellInstalaciones& cell, const fd::Value& item,
                                           int row) {
    const bool limited = integer(item, "limited") != 0;
    cell.imageView()->setImage(
        ui::Image::named(limited ? "celda_items_le.png" : "celda_comprar_instalaciones.jpg"));
    const int nivel = integer(item, "nivel");
    // Row 0 is never drawn as locked. Further down, a nivel of 3 shows the lock picture and a text
    // ending in 3, hides the name and the buying controls, and returns before the prices are
    // filled in.
    if (nivel >= 1 && row != 0) {
        cell.imgInst->setImage(ui::Image::named("inst_locked.png"));
        cell.lblLocked->setText(Texts::text(textosInst, "mas_insta") + " " + std::to_string(nivel));
        for (const ui::ViewPtr& v : {ui::ViewPtr(cell.lblNombre), ui::ViewPtr(cell.icoCompra),
                                     ui::ViewPtr(cell.imgNuevo), ui::ViewPtr(cell.btnComprar)}) {
            setShown(v, false);
        }
        cell.lblRecibes->setText("");
        cell.lblPrecioVenta->setText("");
        cell.lblLimitedEdition->setText("");
        return;
    }
    // Undoes what a locked item may have left in this reused cell.
    cell.lblLocked->setText("");
    for (const ui::ViewPtr& v : {ui::ViewPtr(cell.lblNombre), ui::ViewPtr(cell.icoCompra),
                                 ui::ViewPtr(cell.imgNuevo), ui::ViewPtr(cell.btnComprar)}) {
        setShown(v, true);
    }
    cell.lblNombre->setText(text(item, "nombre"));
    // Units win over time: with 5 units and an end time the label shows 5, and no countdown is
    // started from here. For an item that is not limited the label is emptied again further down.
    if (integer(item, "unidades") >= 1) {
        cell.lblLimitedEdition->setText(std::to_string(integer(item, "unidades")));
    } else if (integer(item, "fecha_limited") >= 1) {
        startCountdown(two_timer);
        cell.lblLimitedEdition->setText(limitedCountdown(secondsOf(item, "fecha_limited")));
    } else {
        // Neither units nor time left: a reused cell must not show another item's.
        cell.lblLimitedEdition->setText("");
    }
    auto* app = common::AppContext::current();
    cell.imgInst->setImage(app ? app->getImageNaty(text(item, "imagen"), "jpg") : nullptr);
    if (limited) {
        cell.lblNombre->setTextColor(ui::Color{1.0f, 0.82f, 0.2f, 1.0f});
    } else {
        cell.lblLimitedEdition->setText("");
        cell.lblNombre->setTextColor(ui::Color{0.66f, 0.67f, 0.83f, 1.0f});
    }
    cell.lblRecibes->setText(Texts::text(textosInst, "recibes") + " " + money(item, "beneficio") +
                             "€ " + Texts::text(textosInst, "cada") + " " +
                             text(item, "tiempo_formateado"));
    // A money cost of 1 or more is the price; without it the price is in crests. buttonMethod2 has
    // to choose the currency the same way, or it would check a balance other than the one shown.
    if (fd::int64Value(fd::find(item, "coste")) >= 1) {
        cell.icoCompra->setImage(ui::Image::named("presupuesto_icono_peq.png"));
        cell.lblPrecioVenta->setText(money(item, "coste") + "€");
    } else {
        cell.icoCompra->setImage(ui::Image::named("escudos.png"));
        cell.lblPrecioVenta->setText(std::to_string(integer(item, "escudos")));
    }
    cell.btnComprar->setTitle(Texts::text(textosInst, "bt_comprar"));
    setShown(cell.imgNuevo, integer(item, "nuevo") != 0);
}

void InstalacionesViewController::didSelectRow(ui::TableView&, ui::IndexPath) {
    performAfter("deselect", 1.0, [this] { deselect(); });
}

// The selection is looked up when the delay has passed and not when the row was tapped, as a
// reload in between may have cleared it.
void InstalacionesViewController::deselect() {
    if (auto selected = tablaInst->indexPathForSelectedRow()) {
        tablaInst->deselectRow(*selected, true);
    }
}

// Finds a button's record by way of its cell and that cell's present row, since a reused cell
// changes rows. The result is null for a control outside a cell or a cell the table cannot place.
// It points into the list, so it must be used before the list is replaced.
const fd::Value* InstalacionesViewController::recordAt(const fd::Value& list, ui::TableView& table,
                                                       const ui::Control& sender) const {
    const auto cell = common::cellOf(sender);
    const auto path = cell ? table.indexPathForCell(*cell) : std::nullopt;
    return path ? fd::find(list, path->row) : nullptr;
}

// ---- Actions ------------------------------------------------------------------

void InstalacionesViewController::cambiarCategoria() {
    filtrar();
}

void InstalacionesViewController::filtrar() {
    dictInst.reset();
    post("filtrar", kScript, fd::FormBody().add("id_categoria", categoria()));
}

// Collecting and selling differ in their tag and in the key the id goes under. The category is the
// one selected at the moment of sending.
void InstalacionesViewController::sendOnFacility(const std::string& tag, const char* key, int id) {
    dictInst.reset();
    post(tag, kScript, fd::FormBody().add("id_categoria", categoria()).add(key, id));
}

void InstalacionesViewController::buttonMethod(ui::Control& sender) {
    switch (sender.tag()) {
    case kVender: {
        const fd::Value* record = recordAt(arrayInst, *tablaInst, sender);
        if (!record) {
            return;
        }
        // The sheet answers later, so the id is kept in id_recoger until didDismiss; the row may
        // have moved by then.
        id_recoger = integer(*record, "id");
        auto sheet = ui::ActionSheet::make("\n" + Texts::text(textosInst, "preg_vender"), this,
                                           Texts::text(textosComun, "btn_cancelar"),
                                           Texts::text(textosComun, "btn_aceptar"));
        sheet->showInView(view().get());
        break;
    }
    case kRecoger: {
        const fd::Value* record = recordAt(arrayInst, *tablaInst, sender);
        if (!record) {
            return;
        }
        id_recoger = integer(*record, "id");
        sendOnFacility("recoger", "id_instalacion_recoger", id_recoger);
        break;
    }
    case kConstruir:
        // The plot tapped is not remembered: a purchase sends the item and the category, not a
        // place.
        view()->addSubview(viewItems);
        break;
    case kMasTerrenos:
        // This just asks for the board's data; the shop opens when requestFinished receives it.
        AumentarInstalaciones();
        break;
    default:
        break;
    }
}

void InstalacionesViewController::didDismiss(ui::ActionSheet& sheet, int index) {
    // A dismissal by a button other than cancel sells the facility whose id buttonMethod stored.
    if (index != sheet.cancelButtonIndex()) {
        sendOnFacility("vender", "id_user_instalacion", id_recoger);
    }
}

void InstalacionesViewController::closeViewItems() {
    viewItems->removeFromSuperview();
    tablaInst->reloadData();
}

// Compares the session's balance with the price before asking to buy. Too little money or too few
// crests open the panel with a way to get more, and no purchase is posted.
void InstalacionesViewController::buttonMethod2(ui::Control& sender) {
    const fd::Value* item = recordAt(arrayItems, *tablaItems, sender);
    if (!item) {
        return;
    }
    const fd::Value record = common::SessionStore::record();
    const std::int64_t m = fd::int64Value(fd::find(record, "presupuesto_actual_usuario"));
    const int c = integer(record, "escudos");
    const std::int64_t coste = fd::int64Value(fd::find(*item, "coste"));
    // The accept button gets the panel's one action.
    auto offer = [this](const char* action, void (InstalacionesViewController::*step)()) {
        // Both offers share this button, so the action of an earlier one is removed first;
        // otherwise one tap could run MasX and masEscudos together.
        sinX.btnMasX->removeTarget(this, "MasX", ui::ControlEvent::TouchUpInside);
        sinX.btnMasX->removeTarget(this, "masEscudos", ui::ControlEvent::TouchUpInside);
        sinX.btnMasX->addTarget(this, action, ui::ControlEvent::TouchUpInside, lifetime(),
                                [this, step](ui::Control&) { (this->*step)(); });
    };
    // A cost of 5000 with 3000 in hand stops here; exactly 5000 passes.
    if (coste >= 1 && m < coste) {
        offer("MasX", &InstalacionesViewController::MasX);
        sinX.show("alert_presupuesto.png",
                  Texts::text(textosComun, "no_suficiente") + " " +
                      Texts::text(textosComun, "presupuesto"),
                  *view());
        return;
    }
    // For an item without a money cost, a price of 10 crests stops at 9 in hand and passes at 10.
    if (coste < 1 && c < integer(*item, "escudos")) {
        offer("masEscudos", &InstalacionesViewController::masEscudos);
        sinX.show("alert_escudo.png",
                  Texts::text(textosComun, "no_suficientes") + " " +
                      Texts::text(textosComun, "escudos"),
                  *view());
        return;
    }
    // id_recoger holds a catalogue item's id here, while selling and collecting keep a facility's
    // id in it.
    id_recoger = integer(*item, "id");
    dictInst.reset();
    post("comprar", kScript,
         fd::FormBody().add("comprar", 1).add("item", id_recoger).add("id_categoria", categoria()));
}

void InstalacionesViewController::MasX() {
    // The money offer's reply has its own member, apart from dict for the land offer. The panel
    // stays up until MasXAction closes it, so it is still there if the request fails.
    dictAux2.reset();
    post("junta_directiva_presu", kBoardScript);
}

void InstalacionesViewController::masEscudos() {
    sinX.close();
    // Crests are sold only by the new version of the game.
    if (auto tops = ui::loadLayout("DescatalogedView", *this); !tops.empty()) {
        // The last top view of the loaded layout is the one shown; an empty load just leaves the
        // panel closed.
        descatalogedView = tops.back();
        view()->addSubview(descatalogedView);
    }
}

// Refusing the offer closes the catalogue too and returns to the facilities.
void InstalacionesViewController::cerrarSinX() {
    sinX.close();
    closeViewItems();
}

void InstalacionesViewController::AumentarInstalaciones() {
    dict.reset();
    post("junta_directiva", kBoardScript);
}

// Runs once the board's reply is in dict. The shop gets its data, its offer, the category and its
// opener before it is pushed, and the countdown stops so that no tick works beneath it. On return
// viewWillAppear reads the stored reply, and drawing the cells starts the timer again.
void InstalacionesViewController::AumentarInstalacionesAction() {
    auto directiva = DirectivaViewController::make();
    directiva->setDict(dict);
    directiva->setIndScroll(kOfertaInstalaciones);
    directiva->setId_rep_jug(categoria());
    directiva->setOpener(common::BoardShopOpener::of(*this));
    killAnimationTimers();
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

void InstalacionesViewController::MasXAction() {
    sinX.close();
    auto directiva = DirectivaViewController::make();
    directiva->setDict(dictAux2);
    directiva->setIndScroll(kOfertaPresupuesto);
    // Nothing comes back from a money offer: this screen shows its reply again.
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

// Fills the post from the reply's fb values and lays it over the screen with a single skip button
// showing. Closing the catalogue at the end also reloads the facilities beneath.
void InstalacionesViewController::showWallPost() {
    publi.txtPubli1->setText(text(mutDictInst, "titulo_fb"));
    publi.txtPubli2->setText(text(mutDictInst, "msg_fb") + " - \"" +
                             text(mutDictInst, "concepto_fb") + "\"");
    publi.titleButtons(textosComun);
    publi.btnPublicar->setHidden(true);
    publi.btnSkip->setHidden(true);
    publi.btnSkip2->setHidden(false);
    static constexpr const char* kPictures[] = {"toravel_iphone.png", "quensa_iphone.png",
                                                "mundo_iphone.png"};
    const int categoriaFb = integer(mutDictInst, "id_categoria");
    // Categories 1 to 3 pick pictures 0 to 2; the check keeps the index inside the array, and
    // another value leaves the picture as it was.
    if (categoriaFb >= 1 && categoriaFb <= 3) {
        publi.imgPubli->setImage(ui::Image::named(kPictures[categoriaFb - 1]));
    }
    auto* app = common::AppContext::current();
    publi.imgPubli2->setImage(
        app ? app->getImageNaty(text(mutDictInst, "imagen_fb") + ".jpg", "jpg") : nullptr);
    view()->addSubview(publi.FB_PubliView);
    closeViewItems();
}

void InstalacionesViewController::cerrarPubli() {
    publi.cerrarPubli();
}

void InstalacionesViewController::feedPublish() {
    if (auto* app = common::AppContext::current()) {
        app->setWallPost(Texts::text(textosPublicaciones, "tit_compra_instalacion"),
                         text(mutDictInst, "error_txt"), text(mutDictInst, "imagen_fb") + ".png");
    }
}

// The timer is stopped before leaving, so that no tick redraws or sends a request while another
// screen is up.
void InstalacionesViewController::volver() {
    killAnimationTimers();
    if (auto* app = common::AppContext::current()) {
        app->goBack();
    }
}

void InstalacionesViewController::volverHome() {
    killAnimationTimers();
    if (auto* app = common::AppContext::current()) {
        app->goHome();
    }
}

// ---- The countdown ------------------------------------------------------------

void InstalacionesViewController::startCountdown(fd::TimerHandle& slot) {
    // The first counting cell drawn after a stop starts the timer, and later calls return here
    // until killAnimationTimers clears updateData. Which slot holds the timer depends on that
    // cell, but one tick serves facilities and items alike.
    if (updateData) {
        return;
    }
    updatingTime = true;
    slot = scheduleTimer(1.0, true, [this] { updateTime(); });
    updateData = true;
}

// One tick lowers the counters of both lists, asks for a fresh reply when one reaches 0, and
// redraws. A facility at 1 goes to 0 and sends filtrar, which drops dictInst, so the redraw that
// follows uses the arrays alone.
void InstalacionesViewController::updateTime() {
    bool changed = false;
    const bool facilityReady = countDown(arrayInst, "tiempo_siguiente", changed);
    const bool itemEnded = countDown(arrayItems, "fecha_limited", changed);
    if (changed) {
        mutDictInst["instalaciones"] = arrayInst;
        mutDictInst["items"] = arrayItems;
        // The error codes are erased, or cargarDatos would put up the same alert or wall post
        // again on each tick.
        mutDictInst.erase("error");
        mutDictInst.erase("error2");
    }
    // One request a tick at most, and none over one in flight: its reply is fresher.
    if ((facilityReady || itemEnded) && !requestInFlight()) {
        filtrar();
    }
    // Set before cargarDatos, which would otherwise copy the reply's old counters over the lowered
    // ones.
    updatingTime = true;
    cargarDatos();
}

// Clears both slots because either may hold the running timer. updatingTime is left alone, so a
// caller that wants the reply read afresh clears it too, as takeFacilitiesReply does.
void InstalacionesViewController::killAnimationTimers() {
    one_timer.invalidate();
    two_timer.invalidate();
    one_timer = {};
    two_timer = {};
    updateData = false;
}

// ---- Replies ------------------------------------------------------------------

void InstalacionesViewController::takeFacilitiesReply(const common::Reply& reply,
                                                      bool scrollToTop) {
    setDictInst(reply);
    updatingTime = false;
    killAnimationTimers();
    if (scrollToTop) {
        for (const auto& table : {tablaInst, tablaItems}) {
            // The scroll runs before the new lists are read, on the rows already there. The
            // catalogue may be empty and then has no row 0 to scroll to.
            if (table->numberOfRows(0) > 0) {
                table->scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
            }
        }
    }
    cargarDatos();
}

void InstalacionesViewController::requestFinished(const std::string& tag,
                                                  const common::Reply& reply) {
    if (!reply) {
        // Nothing the server said can be shown or acted on: the screen stays as it was.
        common::showReadFailureAlert(this);
        return;
    }
    // Acting on one facility or item keeps the tables where they are; a category fetch goes back
    // to the top, including one sent by the countdown.
    if (tag == "recoger" || tag == "vender" || tag == "comprar") {
        takeFacilitiesReply(reply, false);
    } else if (tag == "filtrar") {
        takeFacilitiesReply(reply, true);
    } else if (tag == "junta_directiva") {
        setDict(reply);
        AumentarInstalacionesAction();
    } else if (tag == "junta_directiva_presu") {
        setDictAux2(reply);
        // MasXAction does not stop the countdown itself, unlike AumentarInstalacionesAction, so it
        // is stopped here before the shop is pushed.
        killAnimationTimers();
        MasXAction();
    }
}

void InstalacionesViewController::clickedButton(ui::AlertView&, int index) {
    if (index != 0) {
        return;
    }
    // With the codes gone a redraw does not repeat the alert, and the reload that cargarDatos held
    // back follows after half a second.
    mutDictInst.erase("error");
    mutDictInst.erase("error2");
    performAfter("reloadInst", 0.5, [this] { tablaInst->reloadData(); });
}

} // namespace zarvo::club
