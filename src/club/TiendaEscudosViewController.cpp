/*
 * Sells crest packs in a chain of steps, each started by the end of the one before. A buy tap
 * posts the announcement, its reply starts the payment and a repeating timer, and the timer posts
 * the outcome once the store is no longer busy. The reply to that takes the overlay down and
 * refreshes the header and the count. productID carries the chosen pack from the tap to the
 * payment, and overlayUp_ tells the failure handler whether there is an overlay to remove.
 */
#include "club/TiendaEscudosViewController.h"

#include "club/StoreKitManager.h"
#include "common/AppContext.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::app;
using common::SessionStore;
using common::Texts;
using fd::Value;

namespace {

constexpr const char* kScriptEnvio = "pagos_envio_iphone.php";
constexpr const char* kScriptRecibo = "pagos_recibo_iphone.php";

// The running season's store lays the overlay for each of its requests; the
// squad-building one only for the payment.
common::RequestOptions optionsOf(const EscudosKind& kind) {
    common::RequestOptions o;
    o.overlay = kind.squadBuilding ? common::OverlayPolicy::Never : common::OverlayPolicy::Always;
    return o;
}

} // namespace

// kind_ is kept as a reference, so the EscudosKind passed in must outlive the screen.
TiendaEscudosViewController::TiendaEscudosViewController(std::string layoutName,
                                                         const EscudosKind& kind)
    : Screen(std::move(layoutName), optionsOf(kind)), kind_(kind) {}

// The timer's callback captures this, so it must not outlive the screen.
TiendaEscudosViewController::~TiendaEscudosViewController() {
    timerStop();
}

// ---- Loading and appearing --------------------------------------------------------

void TiendaEscudosViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaEscudos, *this, TableCellEscudos::kHeight);
    // The sections are read before the labels below and the rows, which take their texts from
    // them.
    textosEscudos = Texts::section("escudos");
    textosComun = Texts::section("comun");
    txtTienes->setText(Texts::text(textosEscudos, "tienes"));
    txtComprarMas->setText(Texts::text(textosEscudos, "compra_mas"));
    UpdateEscudos();
    auto& a = app();
    a.showClubHeader();
    if (kind_.squadBuilding) {
        // Help only, from the compact header's button.
        wireBar({.back = btnAtras,
                 .home = btnHome,
                 .info = a.compactHeader().btnInfoEscudos,
                 .seccion = "escudos",
                 .onBack = [this] { volver(); }});
    } else {
        wireBar({.back = btnAtras,
                 .home = btnHome,
                 .info = btnInfo,
                 .tips = btnConsejos,
                 .seccion = "escudos",
                 .consejos = "escudos",
                 .onBack = [this] { volver(); }});
        btnConsejos->setHidden(true);
    }
}

// The squad-building store takes its packs from dict on each appearance. The other store does not
// load them here and gets the notice view laid over it instead.
void TiendaEscudosViewController::viewWillAppear(bool) {
    auto& a = app();
    if (kind_.squadBuilding) {
        if (const auto header = a.compactHeader()) {
            for (const auto& b : {header.btnInfo22, header.btnInfo21, header.btnInfoDirectiva,
                                  header.btnInfoPremios}) {
                // The compact header belongs to the app, not to this screen, so the info buttons
                // of other screens are put away before this one's is shown.
                b->setHidden(true);
            }
            header.btnInfoEscudos->setHidden(false);
        }
        cargarDatos();
    } else if (auto tops = ui::loadLayout("DescatalogedView", *this); !tops.empty()) {
        // Crests are sold only by the new version of the game.
        view()->addSubview(tops.back());
    }
    // The reload follows cargarDatos so that the row count and the cells come from the same list.
    tablaEscudos->reloadData();
    cargaTextosPantalla();
}

// Takes the packs from salida.datos_catalogo of the reply; without a reply the packs in hand stay.
void TiendaEscudosViewController::cargarDatos() {
    if (!dict) {
        return;
    }
    // A null list keeps the packs shown; anything else that is no list shows none.
    const Value* lista = fd::lookup(dict, "salida", "datos_catalogo");
    if (fd::isNull(lista)) {
        return;
    }
    const Value nuevos = fd::isList(lista) ? *lista : Value::array();
    if (nuevos != arrayEscudos) {
        arrayEscudos = nuevos;
    }
}

// With no common texts loaded, the button and the title keep what they had.
void TiendaEscudosViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "escudos"));
    }
}

void TiendaEscudosViewController::volver() {
    if (auto nav = navigationController()) {
        nav->pop(true);
    }
}

// ---- Rows -------------------------------------------------------------------------

int TiendaEscudosViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayEscudos.size());
}

// A reused cell may still show another pack, so its texts and its ground are set on each call. The
// price is the server's own text with the sign added: "4.99" shows as "4.99€".
std::shared_ptr<ui::TableViewCell> TiendaEscudosViewController::cellForRow(ui::TableView& table,
                                                                           ui::IndexPath path) {
    auto cell =
        common::reusableCell<TableCellEscudos>(table, "tblCellEscudos", "TableCellEscudos", *this);
    const Value* pack = fd::find(arrayEscudos, path.row);
    cell->lblEscudos->setText(fd::textValue(fd::find(pack, "escudos")));
    cell->lblPrecio->setText(fd::textValue(fd::find(pack, "precio")) + "€");
    cell->txtEscudos->setText(Texts::text(textosComun, "escudos"));
    cell->btnBuy->setTitle(Texts::text(textosEscudos, "bt_comprar"));
    // Both colours are set outright, as a cell from an even row can come back on an odd one.
    cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                               : ui::Color::rgb255(242, 242, 247));
    return cell;
}

// Selecting a row buys nothing; the highlight goes after 0.1 s. The selection is asked for at that
// moment, since it may have changed or gone by then.
void TiendaEscudosViewController::didSelectRow(ui::TableView&, ui::IndexPath) {
    performAfter("deselect", 0.1, [this] {
        if (auto sel = tablaEscudos->indexPathForSelectedRow()) {
            tablaEscudos->deselectRow(*sel, true);
        }
    });
}

// ---- The purchase -----------------------------------------------------------------

void TiendaEscudosViewController::showStoreAlert(const char* title) {
    common::showFailureAlert(kMensajeEspera, requestAcceptTitle(), this, title);
}

// The fetch is tested before the count: while products are on their way the count may still be 0,
// and the second test would start another fetch. Both early exits end the tap, so the player has
// to tap again once the products are there.
void TiendaEscudosViewController::buttonMethod(ui::Control& sender) {
    auto& store = StoreKitManager::sharedStoreKitManager();
    if (store.isFetchingProducts()) {
        showStoreAlert(kind_.fetchingAlertTitle);
        return;
    }
    if (store.productCount() < 1) {
        store.fetchProducts(app().getProductsID());
        showStoreAlert("AppStore Message");
        return;
    }
    auto cell = common::cellOf(sender);
    // The row is found through the cell that holds the button, because cells are reused between
    // rows. A cell outside the table, or a row without a pack, ends the tap silently.
    const auto path = cell ? tablaEscudos->indexPathForCell(cell.get()) : std::nullopt;
    const Value* pack = path ? fd::find(arrayEscudos, path->row) : nullptr;
    if (!pack) {
        return;
    }
    // Another pack tapped while one is announced replaces it.
    productID = fd::textValue(fd::find(pack, "product"));
    // Nothing is paid yet: ComprarAction runs when this request's reply arrives, and it reads the
    // productID stored above.
    post("btn_comprar", kScriptEnvio,
         fd::FormBody()
             .add("escudos", fd::textValue(fd::find(pack, "escudos")))
             .add("pvp", fd::textValue(fd::find(pack, "precio"))));
}

// Queues the payment first and starts the poll last. checkTransaction takes a store with no
// purchase in progress for a finished one, so a poll begun before the payment was queued could
// report an outcome too early.
void TiendaEscudosViewController::ComprarAction() {
    StoreKitManager::sharedStoreKitManager().purchaseProductWithID(productID);
    // The announcement's own overlay goes; the payment's stays until its end.
    request().stopOverlayNow();
    auto& a = app();
    a.setCurrentView(view());
    a.showLoadingView();
    // From here on a failed request has an overlay to take down.
    overlayUp_ = true;
    // The label is there once the overlay is.
    if (auto label = a.lblTransaccion()) {
        label->setText(Texts::text(textosEscudos, "msg_transaccion"));
    }
    // With a delay of 0 the timer is set at once; otherwise the store gets that many seconds
    // before polling begins.
    if (kind_.pollDelay > 0) {
        performAfter("startTime", kind_.pollDelay, [this] { startTime(); });
    } else {
        startTime();
    }
}

// The old timer is stopped first, so that a second call does not leave two polls reporting the
// same purchase.
void TiendaEscudosViewController::startTime() {
    timerStop();
    thetimer = scheduleTimer(1.0, true, [this] { checkTransaction(); });
}

// Can be called with no timer running: it then just leaves the handle empty. The destructor,
// startTime and checkTransaction rely on that.
void TiendaEscudosViewController::timerStop() {
    if (thetimer.isValid()) {
        thetimer.invalidate();
    }
    thetimer = {};
}

// One tick of the poll. While the store is busy it does nothing and waits for the next tick.
void TiendaEscudosViewController::checkTransaction() {
    auto& store = StoreKitManager::sharedStoreKitManager();
    if (store.isPurchaseInProgress()) {
        return;
    }
    // The poll ends before the outcome is posted, or the following tick would post it again.
    timerStop();
    // If post returns false there is no reply to wait for, and the overlay would stay up for good
    // unless it is removed here.
    if (!post("fin_transaccion", kScriptRecibo,
              fd::FormBody().add("estado", store.wpurchaseState()))) {
        stopOverlay();
    }
}

// The transaction label belongs to the app's overlay, so its text is cleared for whoever shows the
// overlay next.
void TiendaEscudosViewController::FinTransaccion() {
    auto& a = app();
    stopOverlay();
    if (auto label = a.lblTransaccion()) {
        label->setText("");
    }
    a.datosCabecera();
    // The header refresh is asynchronous: the count shows what it has stored by then.
    performAfter("UpdateEscudos", 2.0, [this] { UpdateEscudos(); });
}

// Shows the count held in the stored session; without a record the label keeps its text.
void TiendaEscudosViewController::UpdateEscudos() {
    if (SessionStore::hasRecord()) {
        lblEscudos->setText(std::to_string(SessionStore::integer("escudos")));
    }
}

// The loading view is pointed at this screen's view before it is stopped, as ComprarAction does
// before showing it.
void TiendaEscudosViewController::stopOverlay() {
    auto& a = app();
    a.setCurrentView(view());
    a.stopLoadingView();
    overlayUp_ = false;
}

// ---- Replies ----------------------------------------------------------------------

void TiendaEscudosViewController::requestFinished(const std::string& tag,
                                                  const common::Reply& reply) {
    if (tag == "btn_comprar") {
        // No payment on an announcement the server's reply does not confirm it got.
        if (!reply) {
            common::showReadFailureAlert(this);
            return;
        }
        ComprarAction();
    } else if (tag == "fin_transaccion") {
        // Unlike the announcement, this runs even on an unreadable reply: the store has already
        // settled the payment, and the overlay must not stay.
        FinTransaccion();
    }
}

void TiendaEscudosViewController::requestFailed(const std::string&, const common::Error&) {
    // The alert is up; an outcome that did not reach the server is not sent again.
    if (overlayUp_) {
        // A failed announcement comes before the overlay of the payment is up, so the flag is
        // false and nothing is removed.
        stopOverlay();
    }
}

} // namespace zarvo::club
