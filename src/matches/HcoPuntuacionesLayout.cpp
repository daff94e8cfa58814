// The "HcoPuntuaciones" layout file: the season's total under the club
// header, the ten month pages side by side in svTablas with the page control
// below them, the three month views that travel between the pages, and the
// foot bar with help; and the cell file "TableCellHcoPuntuaciones".
#include "common/Look.h"
#include "common/RowLayout.h"
#include "common/ScreenBar.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/TableCellHcoPuntuaciones.h"
#include "platform/ui/Layout.h"

#include <string>

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

constexpr float kPageHeight = 267;
constexpr float kMonthBand = 36;

// A month view: its picture and name over its table, a page wide.
void addMonthView(ui::Layout& layout, const char* name, ui::ViewPtr& view,
                  std::shared_ptr<ui::TableView>& table, ui::LabelPtr& lblMes,
                  ui::ImageViewPtr& imgMes, int n) {
    view = layout.top(ui::View::make({0, 0, 320, kPageHeight}));
    view->setName(name);
    auto band =
        layout.add(view, std::string(name) + "Cabecera", ui::View::make({0, 0, 320, kMonthBand}));
    band->setBackgroundColor(look::header());
    const std::string suffix = std::to_string(n);
    imgMes = layout.add(view, "imgMes" + suffix, ui::ImageView::make({8, 4, 28, 28}));
    lblMes =
        layout.add(view, "lblMes" + suffix, look::label({44, 0, 268, kMonthBand}, look::title()));
    table = layout.add(view, "tablaDatos" + suffix,
                       ui::TableView::make({0, kMonthBand, 320, kPageHeight - kMonthBand}));
}

} // namespace

void buildHcoPuntuacionesLayout(HcoPuntuacionesViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "HcoPuntuaciones");

    // The season's total between the club header and the pages.
    auto total = layout.add(root, "totalView", ui::View::make({0, 62, 320, 38}));
    owner.txtPtsTotales =
        layout.add(total, "txtPtsTotales", look::label({8, 0, 200, 38}, look::body()));
    owner.lblPtsTotales =
        layout.add(total, "lblPtsTotales", look::label({208, 0, 104, 38}, look::bigNumber()));
    owner.lblPtsTotales->setTextAlignment(ui::TextAlignment::Right);

    owner.svTablas = layout.add(root, "svTablas", ui::ScrollView::make({0, 100, 320, kPageHeight}));
    owner.svTablas->setPagingEnabled(true);
    owner.svTablas->setShowsHorizontalScrollIndicator(false);
    for (int i = 0; i < HcoPuntuacionesViewController::kPages; ++i) {
        owner.pageViews[static_cast<std::size_t>(i)] =
            layout.add(owner.svTablas, "view" + std::to_string(i + 1),
                       ui::View::make({320.0f * static_cast<float>(i), 0, 320, kPageHeight}));
    }
    addMonthView(layout, "prevView", owner.prevView, owner.tablaDatos1, owner.lblMes1,
                 owner.imgMes1, 1);
    addMonthView(layout, "currentView", owner.currentView, owner.tablaDatos2, owner.lblMes2,
                 owner.imgMes2, 2);
    addMonthView(layout, "nextView", owner.nextView, owner.tablaDatos3, owner.lblMes3,
                 owner.imgMes3, 3);

    owner.pageControl = layout.add(root, "pageControl", ui::PageControl::make({0, 372, 320, 30}));
    owner.pageControl->setNumberOfPages(HcoPuntuacionesViewController::kPages);
    layout.connect(
        owner.pageControl, owner, "changePage",
        [&owner](ui::Control& sender) { owner.changePage(sender); },
        ui::ControlEvent::ValueChanged);

    const auto bar = common::addScreenBar(layout, root, true);
    common::takeScreenBar(bar, owner);
    // No tips here: only the help page.
    bar.btnConsejos->setHidden(true);
}

void buildTableCellHcoPuntuacionesLayout(HcoPuntuacionesViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellHcoPuntuaciones::make("tblCellHcoPuntuaciones"));
    cell->setFrame({0, 0, 320, 40});
    const auto& c = cell->contentView();
    cell->lblJornada =
        row::text(layout, c, "lblJornada", {8, 0, 100, 40}, ui::Font::boldSystem(14));
    cell->lblFecha = row::text(layout, c, "lblFecha", {108, 0, 80, 40});
    cell->imgCasa = row::icon(layout, c, "imgCasa", {190, 10, 20, 20}, "ico_casa.png");
    cell->lblPts = row::text(layout, c, "lblPts", {212, 0, 76, 40}, ui::Font::boldSystem(14));
    cell->lblPts->setTextAlignment(ui::TextAlignment::Right);
    auto mas = ui::Button::make({292, 10, 20, 20});
    mas->setImage("boton_mas_jornada.png");
    // A marker only: the row takes the tap.
    mas->setUserInteractionEnabled(false);
    cell->btnMas = layout.add(c, "btnMas", mas);
    owner.tblCell = cell;
}

} // namespace zarvo::matches
