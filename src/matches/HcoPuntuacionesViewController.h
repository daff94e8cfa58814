#pragma once

#include "common/Screen.h"
#include "matches/TableCellHcoPuntuaciones.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <array>
#include <memory>
#include <string>

namespace zarvo::matches {

// The season match-day by match-day, one swipeable page per calendar month
// (ten pages): each match-day's date, the points the team earned and whether
// it played at home, under the season's total. A played match-day opens its
// result. Three month views travel between the pages, so a page and its two
// neighbours are always filled while the player swipes.
class HcoPuntuacionesViewController final : public common::Screen,
                                            public platform::ui::TableViewDataSource,
                                            public platform::ui::TableViewDelegate {
public:
    static constexpr int kPages = 10;

    static std::shared_ptr<HcoPuntuacionesViewController> make();
    const char* className() const override { return "HcoPuntuacionesViewController"; }

    // The history reply; shown for the screen's whole life.
    void setDictJornadas(common::Reply reply) { dictJornadas = std::move(reply); }

    void cargarDatos();
    void setupPage();
    void cargaTextosPantalla();
    // The three month views into the page views of page_actual, and their lists.
    void pageStep();
    void changePage(platform::ui::Control& sender);
    void verJornadaAction();
    void deselect();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Paging of svTablas (the tables' own scrolls are no page's).
    void didScroll(platform::ui::ScrollView& scrollView) override;
    void willBeginDragging(platform::ui::ScrollView& scrollView) override;
    void didEndDecelerating(platform::ui::ScrollView& scrollView) override;
    void didEndScrollingAnimation(platform::ui::ScrollView& scrollView) override;

    // The three month tables, one section each.
    int numberOfRows(platform::ui::TableView& table, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView& table, platform::ui::IndexPath path) override;

    common::Reply dictJornadas;
    // The last reply of the screen's own request.
    common::Reply dict;
    // The rows of months 1 to 10 (arrayMes1 to arrayMes10).
    std::array<platform::foundation::Value, kPages> arrayMes;
    // What the three tables show.
    platform::foundation::Value arrayDatos1 = platform::foundation::Value::array();
    platform::foundation::Value arrayDatos2 = platform::foundation::Value::array();
    platform::foundation::Value arrayDatos3 = platform::foundation::Value::array();
    // The page in view, 0 to 9: page p shows month p + 1.
    int page_actual = 0;
    // Set while the page control's own animated scroll runs.
    bool homeScreenPageControlIsChangingPage = false;
    int jornada_sel = 0;
    std::weak_ptr<platform::ui::TableView> tablaSelec;
    platform::foundation::Value textosHco = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::ScrollView> svTablas;
    platform::ui::PageControlPtr pageControl;
    // The ten page views inside svTablas (view1 to view10).
    std::array<platform::ui::ViewPtr, kPages> pageViews;
    // The three month views, each with its table, month name and picture.
    platform::ui::ViewPtr prevView, currentView, nextView;
    std::shared_ptr<platform::ui::TableView> tablaDatos1, tablaDatos2, tablaDatos3;
    platform::ui::LabelPtr lblMes1, lblMes2, lblMes3;
    platform::ui::ImageViewPtr imgMes1, imgMes2, imgMes3;
    platform::ui::LabelPtr txtTituloPantalla, txtPtsTotales, lblPtsTotales;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo;
    // What the cell file hands over.
    std::shared_ptr<TableCellHcoPuntuaciones> tblCell;

protected:
    HcoPuntuacionesViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // The rows a table shows, and its month label and picture.
    const platform::foundation::Value* rowsOf(const platform::ui::TableView& table) const;
    void showMonth(const platform::ui::TableView& table, const platform::foundation::Value& row);
};

} // namespace zarvo::matches
