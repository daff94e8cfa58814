/*
 * Cuts one history reply into ten month lists and shows them through three tables that move among
 * ten page views. Each appearance runs cargarDatos, which fills arrayMes and ends in pageStep;
 * pageStep places the views and copies three months into the lists the tables read. While the
 * player scrolls, didScroll changes page_actual alone, and pageStep follows when the scroll comes
 * to rest. The reply must be set before the screen appears, or the months stay empty. Tapping a
 * played row posts its match-day, and requestFinished keeps the reply in dict for verJornadaAction
 * to push the result screen.
 */
#include "matches/HcoPuntuacionesViewController.h"

#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "matches/EnfrentamientoViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <cmath>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// Handed to all three tables when they are set up.
constexpr float kRowHeight = 40;
// A match-day not played is sent with points below this.
constexpr int kPlayedFrom = -98;

// Built before the Screen base, which takes the options in its constructor. Turning the failure
// alert off covers failed connections; a reply that arrives empty or with an error still raises
// its alert in requestFinished.
common::RequestOptions historyRequest() {
    common::RequestOptions options;
    options.bodyLog = common::BodyLog::Post;
    // A failed connection only logs.
    options.failureAlert = false;
    return options;
}

// Reads one key of a row as text, whatever kind the reply used for it.
std::string text(const fd::Value& v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

// The months a page's three views show (1 to 10), by the page in view.
struct PagePlacement {
    // Month numbers count from 1, so an index into arrayMes or pageViews is the month less one.
    int prev, current, next;
};
// Gives the months for prevView, currentView and nextView. A middle page takes its neighbours:
// page 4 gives 4, 5, 6. The ends have a single neighbour, so one month is used twice: page 0 gives
// 1, 1, 2 and page 9 gives 9, 10, 10. The result stays within 1 to 10 as long as page is within 0
// to 9.
PagePlacement placementOf(int page) {
    if (page == 0) {
        return {1, 1, 2};
    }
    // Without this case page 9 would ask for month 11, one past the end of both arrays.
    if (page == HcoPuntuacionesViewController::kPages - 1) {
        return {page, page + 1, page + 1};
    }
    return {page, page + 1, page + 2};
}

} // namespace

// The constructor is protected, so std::make_shared could not reach it; the object is created here
// and owned at once.
std::shared_ptr<HcoPuntuacionesViewController> HcoPuntuacionesViewController::make() {
    return std::shared_ptr<HcoPuntuacionesViewController>(new HcoPuntuacionesViewController());
}

HcoPuntuacionesViewController::HcoPuntuacionesViewController()
    : Screen("HcoPuntuaciones", historyRequest()) {
    // Every month starts as an empty list, so pageStep has something to copy even when no reply
    // was set.
    arrayMes.fill(fd::Value::array());
}

// Connects the scroll view and the tables before any data is read; the rows come later, from
// viewWillAppear.
void HcoPuntuacionesViewController::viewDidLoad() {
    setupPage();
    for (const auto& table : {tablaDatos1, tablaDatos2, tablaDatos3}) {
        common::setUpScreenTable(*table, *this, kRowHeight);
    }
    // Both text sections must be loaded before cargaTextosPantalla, which skips a section that is
    // empty.
    textosHco = Texts::section("historico");
    textosComun = Texts::section("comun");
    cargaTextosPantalla();
    jornada_sel = 0;
    page_actual = 0;
    wireBar({.back = btnAtras, .home = btnHome, .info = btnInfo, .seccion = "puntuaciones"});
}

void HcoPuntuacionesViewController::setupPage() {
    svTablas->setDelegate(this, lifetime());
    // Ten pages of 320 side by side make 3200 points of width. The height does not change, so the
    // paging is sideways.
    svTablas->setContentSize({320.0f * kPages, 267});
    page_actual = 0;
}

// An empty section leaves the titles of the layout as they are.
void HcoPuntuacionesViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosHco.empty()) {
        txtTituloPantalla->setText(Texts::text(textosHco, "titulo_pantalla"));
        txtPtsTotales->setText(Texts::text(textosHco, "exp_tot_camp"));
    }
}

// Also runs on the way back from a result. page_actual is not reset here, so the player returns to
// the month they left.
void HcoPuntuacionesViewController::viewWillAppear(bool) {
    cargarDatos();
}

void HcoPuntuacionesViewController::cargarDatos() {
    // With no reply the lists keep what they had, but pageStep below still places the views and
    // reloads the tables.
    if (dictJornadas) {
        const fd::Value* salida = common::envelope::salida(dictJornadas);
        const fd::Value* meses = fd::find(salida, "desgloseMeses");
        // Index 0 reads "mes1" and index 9 reads "mes10".
        for (int i = 0; i < kPages; ++i) {
            // A month absent, null or of another kind has no rows.
            const fd::Value* mes = fd::find(meses, "mes" + std::to_string(i + 1));
            arrayMes[static_cast<std::size_t>(i)] = fd::isList(mes) ? *mes : fd::Value::array();
        }
        lblPtsTotales->setText(fd::textValue(fd::find(salida, "total_puntuaciones")) + " Pts.");
    }
    pageStep();
}

// Must run after every change of page_actual or arrayMes, since the tables read the copies in
// arrayDatos1 to arrayDatos3 and not the months themselves.
void HcoPuntuacionesViewController::pageStep() {
    // A bounce past either end can leave page_actual at -1 or 10. The views then stay where they
    // are and the tables just reload.
    if (page_actual >= 0 && page_actual < kPages) {
        const PagePlacement months = placementOf(page_actual);
        // All three are taken out before any is put back, so the stacking depends on the order of
        // the adds below and not on where the views were before.
        for (const auto& v : {prevView, currentView, nextView}) {
            v->removeFromSuperview();
        }
        // A later view lies above an earlier one in the same page view.
        auto page = [this](int month) { return pageViews[static_cast<std::size_t>(month - 1)]; };
        page(months.prev)->addSubview(prevView);
        page(months.current)->addSubview(currentView);
        page(months.next)->addSubview(nextView);
        // The lists must follow the same placement as the views. At the ends two tables hold the
        // same month, so the one lying on top shows the right rows.
        arrayDatos1 = arrayMes[static_cast<std::size_t>(months.prev - 1)];
        arrayDatos2 = arrayMes[static_cast<std::size_t>(months.current - 1)];
        arrayDatos3 = arrayMes[static_cast<std::size_t>(months.next - 1)];
    }
    for (const auto& table : {tablaDatos1, tablaDatos2, tablaDatos3}) {
        table->reloadData();
    }
}

// ---- Paging -----------------------------------------------------------------

void HcoPuntuacionesViewController::didScroll(ui::ScrollView& scrollView) {
    // Both conditions matter: the month tables scroll as well, and the scroll started by
    // changePage would otherwise count through the pages it passes.
    if (&scrollView != svTablas.get() || homeScreenPageControlIsChangingPage) {
        return;
    }
    const float w = scrollView.frame().size.width;
    // Before layout there is no width to page by.
    if (w <= 0) {
        // Dividing by a width of zero would give no usable page number.
        return;
    }
    // With a width of 320, an offset of 159 gives floor(-0.003) + 1 = 0 and an offset of 160 gives
    // floor(0) + 1 = 1.
    const float x = scrollView.contentOffset().x;
    // The page turns half-way.
    page_actual = static_cast<int>(std::floor((x - w * 0.5f) / w)) + 1;
    pageControl->setCurrentPage(page_actual);
    fd::logf("Cambio de pagina - PAG: %d", page_actual);
}

// Clears the flag set by changePage. It stays set after the animated scroll has ended, until the
// player's next drag of the pages.
void HcoPuntuacionesViewController::willBeginDragging(ui::ScrollView& scrollView) {
    if (&scrollView == svTablas.get()) {
        homeScreenPageControlIsChangingPage = false;
    }
}

// A swipe that runs out ends here and a scroll started by code ends in the other callback; both
// need the same placement step.
void HcoPuntuacionesViewController::didEndDecelerating(ui::ScrollView& scrollView) {
    didEndScrollingAnimation(scrollView);
}

// Moving the views waits for this point, so nothing is taken out from under the finger during a
// swipe.
void HcoPuntuacionesViewController::didEndScrollingAnimation(ui::ScrollView& scrollView) {
    if (&scrollView != svTablas.get()) {
        return;
    }
    fd::log("FIN SCROLL");
    pageStep();
}

// Sets the page at once, then starts the scroll; the month views follow in
// didEndScrollingAnimation.
void HcoPuntuacionesViewController::changePage(ui::Control&) {
    page_actual = pageControl->currentPage();
    // The offsets of the animated scroll must not move the page.
    homeScreenPageControlIsChangingPage = true;
    // The target is exactly one page: page 3 at a width of 320 starts at x 960.
    const ui::Size size = svTablas->frame().size;
    svTablas->scrollRectToVisible(
        {size.width * static_cast<float>(page_actual), 0, size.width, size.height}, true);
    fd::log("Cambiar de pagina pulsando pageControlButtons");
}

// ---- The month tables ---------------------------------------------------------

const fd::Value* HcoPuntuacionesViewController::rowsOf(const ui::TableView& table) const {
    if (&table == tablaDatos1.get()) {
        return &arrayDatos1;
    }
    if (&table == tablaDatos2.get()) {
        return &arrayDatos2;
    }
    if (&table == tablaDatos3.get()) {
        return &arrayDatos3;
    }
    // An unknown table gets null, which numberOfRows turns into no rows.
    return nullptr;
}

int HcoPuntuacionesViewController::numberOfRows(ui::TableView& table, int) {
    const fd::Value* rows = rowsOf(table);
    return fd::isList(rows) ? static_cast<int>(rows->size()) : 0;
}

// The name and picture stand outside the table, so the table decides which of the three sets is
// written. Each row of a month writes them again with that month's values.
void HcoPuntuacionesViewController::showMonth(const ui::TableView& table, const fd::Value& row) {
    ui::ImageViewPtr picture;
    ui::LabelPtr name;
    if (&table == tablaDatos1.get()) {
        picture = imgMes1;
        name = lblMes1;
    } else if (&table == tablaDatos2.get()) {
        picture = imgMes2;
        name = lblMes2;
    } else {
        picture = imgMes3;
        name = lblMes3;
    }
    picture->setImage(ui::Image::named(text(row, "mes_ano") + ".png"));
    name->setText(text(row, "nombre_mes"));
}

std::shared_ptr<ui::TableViewCell> HcoPuntuacionesViewController::cellForRow(ui::TableView& table,
                                                                             ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellHcoPuntuaciones>(table, "tblCellHcoPuntuaciones",
                                                               "TableCellHcoPuntuaciones", *this);
    const fd::Value* found = fd::find(rowsOf(table), path.row);
    // A row that is not found becomes an empty object, so the lines below need no null check.
    const fd::Value row = found ? *found : fd::Value::object();
    // Every row carries its month's name and picture.
    showMonth(table, row);
    cell->lblJornada->setText("Jornada " + text(row, "jornada"));
    cell->lblFecha->setText("(" + text(row, "fecha") + ")");
    // Points of -98 count as played and are shown as they are; -99 does not, so the row shows "0
    // pts." and hides its button.
    const int puntos = fd::intValue(fd::find(row, "puntos"));
    const bool played = puntos >= kPlayedFrom;
    // Set in both directions, because a reused cell still carries the state of its last row.
    cell->btnMas->setHidden(!played);
    cell->lblPts->setText(played ? std::to_string(puntos) + " pts." : "0 pts.");
    cell->imgCasa->setHidden(fd::intValue(fd::find(row, "casa")) == 0);
    cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                               : ui::Color::rgb255(242, 242, 247));
    return cell;
}

void HcoPuntuacionesViewController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    // Kept weakly, since deselect runs a second later and must not keep the table alive.
    tablaSelec = std::dynamic_pointer_cast<ui::TableView>(table.shared_from_this());
    const fd::Value* row = fd::find(rowsOf(table), path.row);
    jornada_sel = fd::intValue(fd::find(row, "jornada"));
    // Scheduled before the test below, so a row with nothing to open loses its highlight too.
    performAfter("deselect", 1.0, [this] { deselect(); });
    // A match-day not played has no result to open.
    if (fd::intValue(fd::find(row, "puntos")) < kPlayedFrom) {
        return;
    }
    // Drops the result opened before, so dict is empty until this reply arrives.
    dict.reset();
    post("enfrentamiento", "enfrentamiento_iphone.php", fd::FormBody().add("jornada", jornada_sel),
         "POST: ");
}

void HcoPuntuacionesViewController::deselect() {
    // The table may be gone by now, or have no row selected; either way there is nothing to do.
    if (auto table = tablaSelec.lock()) {
        if (auto selected = table->indexPathForSelectedRow()) {
            table->deselectRow(*selected, true);
        }
    }
}

// ---- Replies ------------------------------------------------------------------

void HcoPuntuacionesViewController::requestFinished(const std::string& tag,
                                                    const common::Reply& reply) {
    fd::log(reply ? fd::describe(*reply) : "(null)");
    // Stored before any check, because verJornadaAction takes the result from dict and not from an
    // argument.
    dict = reply;
    if (tag != "enfrentamiento") {
        return;
    }
    // The null case comes first so the error lookups below work on a reply that exists.
    if (!reply) {
        // Nothing came that could be shown: no result is opened.
        common::showReadFailureAlert(this);
    } else if (common::envelope::nestedError(reply) != 0) {
        common::showFailureAlert(common::envelope::nestedErrorText(reply),
                                 Texts::text(textosComun, "btn_aceptar"), this, "Error!");
    } else {
        verJornadaAction();
    }
}

// Reached from requestFinished once the reply is present and carries no error. The data is set
// before the push, so the new screen has it when it loads.
void HcoPuntuacionesViewController::verJornadaAction() {
    auto enfrentamiento = EnfrentamientoViewController::make();
    enfrentamiento->setDictAlineacion(dict);
    enfrentamiento->setCallCalendario(1);
    if (auto nav = navigationController()) {
        nav->push(enfrentamiento, true);
    }
}

} // namespace zarvo::matches
