// The score history, driven as a person would: the month pages and their
// swiping, the rows of played and unplayed match-days, and a match-day's
// result opened from its row.
#include "matches/EnfrentamientoViewController.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/ui/NavigationController.h"
#include "tests/matches/ResultsSupport.h"

#include <gtest/gtest.h>

namespace zarvo::matches {
namespace {

namespace ui = platform::ui;
using server::Json;

// A match-day row; the month's name and picture come with every row.
Json jornadaRow(int month, Json jornada, Json puntos, Json casa = 0) {
    // The month is padded to two digits below ten, so month 1 gives the date "11/01" and the
    // picture key "mes_01", while month 10 gives "10/10" and "mes_10".
    const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
    return {{"jornada", std::move(jornada)}, {"fecha", "1" + std::to_string(month % 10) + "/" + mm},
            {"puntos", std::move(puntos)},   {"casa", std::move(casa)},
            {"mes_ano", "mes_" + mm},        {"nombre_mes", "Month " + std::to_string(month)}};
}

// Ten months of two match-days each (numbers as texts and as JSON numbers),
// month 1 with one not played; `changes` replaces whole months.
Json history(Json changes = Json::object()) {
    Json meses = Json::object();
    for (int m = 1; m <= 10; ++m) {
        // Month m holds match-days 2m-1 and 2m, so month 10 holds 19 and 20. The first has its
        // number as text and ten times m as points; the second swaps the kinds. In month 1 the
        // second row carries -99, the mark of a match-day not played.
        meses["mes" + std::to_string(m)] =
            Json::array({jornadaRow(m, std::to_string(2 * m - 1), 10 * m, "1"),
                         jornadaRow(m, 2 * m, m == 1 ? Json(-99) : Json(std::to_string(m)))});
    }
    // The update works by whole keys: a month named in `changes` loses both its default rows, and
    // the other months keep theirs.
    meses.update(changes);
    return {{"salida", {{"total_puntuaciones", "123"}, {"desgloseMeses", meses}}}};
}

// Starts the app at home and puts the history on top of the rivals screen. `screen` stays null
// until open() has run, so a test that uses the helpers below must call open() first.
class History : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(results_test::texts(), results_test::record());
        // The launch's own requests are dropped here, so a later count of zero means that the
        // history itself sent nothing.
        h.server().clearRequests();
    }
    void open(const Json& reply = history()) {
        nav().push(PartidosViewController::make(), false);
        screen = HcoPuntuacionesViewController::make();
        // The reply is handed over before the push, so the screen already has its months when it
        // comes up.
        screen->setDictJornadas(reply);
        nav().push(screen, false);
        h.runUntilIdle();
    }
    // The page view each month view lies in (1 to 10), and the month each table shows.
    std::vector<int> placement() {
        // The order is previous, current, next. A view that lies in no page gives 0, which no
        // expected list contains, so a lost view fails the comparison.
        std::vector<int> out;
        for (const auto& v : {screen->prevView, screen->currentView, screen->nextView}) {
            int page = 0;
            for (std::size_t i = 0; i < screen->pageViews.size(); ++i) {
                if (v->superview() == screen->pageViews[i]) {
                    page = static_cast<int>(i) + 1;
                }
            }
            out.push_back(page);
        }
        return out;
    }
    std::vector<std::string> months() {
        return {screen->lblMes1->text(), screen->lblMes2->text(), screen->lblMes3->text()};
    }
    void swipeTo(int page) {
        // The drag is relative to where the table stands: from page 4 (x 1280) to page 9 (x 2880)
        // it is 1600 points. A failed assertion below leaves this helper but not the test that
        // called it.
        const float dx = 320.0f * static_cast<float>(page) - screen->svTablas->contentOffset().x;
        ASSERT_TRUE(screen->svTablas->userScroll(dx, 0));
        h.runUntilIdle();
    }
    std::shared_ptr<TableCellHcoPuntuaciones> row(const std::shared_ptr<ui::TableView>& table,
                                                  int r) {
        // The result is null when the table has no such cell or it is of another kind, so callers
        // check it before reading its labels.
        return std::dynamic_pointer_cast<TableCellHcoPuntuaciones>(table->cellForRow({0, r}));
    }
    ui::NavigationController& nav() { return *h.app().navigationController(); }

    testing::AppHarness h;
    std::shared_ptr<HcoPuntuacionesViewController> screen;
};

// The first month has no month before it. The previous view therefore shares the first page with
// the current one and repeats its month, and the stacking order decides which of the two is seen.
TEST_F(History, OpensOnTheFirstMonthWithTheSeasonsTotal) {
    open();
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Calendar");
    EXPECT_EQ(screen->txtPtsTotales->text(), "Season points");
    EXPECT_EQ(screen->lblPtsTotales->text(), "123 Pts.");
    // Ten pages of 320 points each.
    EXPECT_EQ(screen->svTablas->contentSize().width, 3200);
    EXPECT_EQ(screen->page_actual, 0);
    EXPECT_EQ(placement(), (std::vector{1, 1, 2}));
    // The current view lies above the previous one in the first page.
    EXPECT_EQ(screen->pageViews[0]->subviews().back(), screen->currentView);
    EXPECT_EQ(months(), (std::vector<std::string>{"Month 1", "Month 1", "Month 2"}));
    EXPECT_TRUE(h.isVisible("\"Jornada 1\""));
    // Match-day 3 is the first row of month 2, which is already loaded in the next view but lies
    // one page to the right, out of sight.
    EXPECT_FALSE(h.isVisible("\"Jornada 3\""));
    EXPECT_EQ(screen->imgMes2->image()->name(), "mes_01.png");
}

TEST_F(History, ARowShowsItsPointsWhetherPlayedAndItsHomeMarker) {
    // Just -99 marks a match-day as not played, and its points then read 0; -98 is shown as it
    // stands. Null points count as a played 0. The home marker appears for 1 and for 2, and stays
    // hidden for 0 and null.
    const struct {
        Json puntos, casa;
        const char* pts;
        bool played, home;
    } cases[] = {{7, "1", "7 pts.", true, true},
                 {"-99", 0, "0 pts.", false, false},
                 {-98, 0, "-98 pts.", true, false},
                 {"0", 2, "0 pts.", true, true},
                 {nullptr, nullptr, "0 pts.", true, false}};
    Json mes = Json::array();
    for (const auto& c : cases) {
        // The size is read before the row is added, so the five rows are numbered 1 to 5 in the
        // order of the cases.
        mes.push_back(jornadaRow(1, static_cast<int>(mes.size()) + 1, c.puntos, c.casa));
    }
    open(history({{"mes1", mes}}));
    ASSERT_EQ(screen->tablaDatos2->numberOfRows(0), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto cell = row(screen->tablaDatos2, i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->lblJornada->text(), "Jornada " + std::to_string(i + 1));
        EXPECT_EQ(cell->lblFecha->text(), "(11/01)");
        EXPECT_EQ(cell->lblPts->text(), cases[i].pts);
        // Both flags are turned round because the views report whether they are hidden: the more
        // button belongs to played rows, the house picture to home matches.
        EXPECT_EQ(cell->btnMas->hidden(), !cases[i].played);
        EXPECT_EQ(cell->imgCasa->hidden(), !cases[i].home);
    }
}

TEST_F(History, SwipingPlacesTheMonthViewsOnThePageAndItsNeighbours) {
    open();
    // Pages count from 0 and the expected views from 1. Page 4 therefore has its own month, the
    // fifth, in the middle, with 4 and 6 at its sides. At either end the missing neighbour falls
    // back on the page itself: {9, 10, 10} and {1, 1, 2}.
    const struct {
        int page;
        std::vector<int> views;
        std::vector<std::string> months;
    } cases[] = {{1, {1, 2, 3}, {"Month 1", "Month 2", "Month 3"}},
                 {4, {4, 5, 6}, {"Month 4", "Month 5", "Month 6"}},
                 {9, {9, 10, 10}, {"Month 9", "Month 10", "Month 10"}},
                 {0, {1, 1, 2}, {"Month 1", "Month 1", "Month 2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Each swipe starts where the last one ended, so the last case also covers the longest way
        // back, from page 9 to page 0.
        swipeTo(c.page);
        EXPECT_EQ(screen->page_actual, c.page);
        EXPECT_EQ(screen->pageControl->currentPage(), c.page);
        EXPECT_EQ(placement(), c.views);
        EXPECT_EQ(months(), c.months);
    }
    EXPECT_TRUE(h.logContains("FIN SCROLL"));
}

TEST_F(History, ThePageTurnsHalfWay) {
    open();
    // The page is the whole part of (x + 160) / 320: 159 gives 0, 160 gives 1, 479 still 1 and 480
    // gives 2. The offset is set directly, and the page has to follow at once, without a swipe
    // coming to its end.
    for (auto [x, page] : {std::pair{159.0f, 0}, std::pair{160.0f, 1}, std::pair{2879.0f, 9},
                           std::pair{479.0f, 1}, std::pair{480.0f, 2}}) {
        screen->svTablas->setContentOffset({x, 0});
        EXPECT_EQ(screen->page_actual, page) << x;
    }
    EXPECT_TRUE(h.logContains("Cambio de pagina - PAG: 2"));
}

// A jump by the dots passes the offsets of pages 1 and 2 on its way to 3. The flag marks that the
// page has been chosen already, so the offsets passed on the way must not change it.
TEST_F(History, ThePageControlScrollsToItsPageWithoutTurningOnTheWay) {
    open();
    screen->pageControl->setCurrentPage(3);
    // Setting the page and sending the event are two steps here; together they stand for a touch
    // on the dots.
    screen->pageControl->sendActions(ui::ControlEvent::ValueChanged);
    EXPECT_EQ(screen->page_actual, 3);
    EXPECT_TRUE(screen->homeScreenPageControlIsChangingPage);
    h.advance(1.0);
    h.runUntilIdle();
    // Three pages of 320 points. The month views must have been placed for page 3 too, although no
    // drag brought the table there.
    EXPECT_EQ(screen->svTablas->contentOffset().x, 960);
    EXPECT_EQ(screen->page_actual, 3);
    EXPECT_EQ(placement(), (std::vector{3, 4, 5}));
    // A person's drag counts the pages again.
    swipeTo(5);
    EXPECT_FALSE(screen->homeScreenPageControlIsChangingPage);
    EXPECT_EQ(screen->page_actual, 5);
}

TEST_F(History, MonthsAbsentOrNullAreEmptyAndAnEmptyMonthKeepsTheViewsName) {
    // Month 2 is null and month 3 is a text instead of a list; both must read as a month without
    // rows.
    open(history({{"mes2", nullptr}, {"mes3", "none"}}));
    // Page 0 shows month 2 in the next view: no rows, the name its view had.
    EXPECT_EQ(screen->tablaDatos3->numberOfRows(0), 0);
    swipeTo(1);
    EXPECT_EQ(screen->tablaDatos2->numberOfRows(0), 0);
    EXPECT_EQ(screen->tablaDatos3->numberOfRows(0), 0);
    EXPECT_EQ(screen->tablaDatos1->numberOfRows(0), 2);
    EXPECT_EQ(months()[0], "Month 1");
    // A month's name comes with its rows. With month 2 empty there is nothing to take the name
    // from, so the label cannot say "Month 2".
    EXPECT_NE(months()[1], "Month 2");
}

TEST_F(History, APlayedMatchDayOpensItsResultAndBackReturnsToItsPage) {
    open();
    swipeTo(9);
    // The reply is held back so that the waiting state, with its spinner and the request already
    // sent, can be checked before the result opens.
    h.server().hold("enfrentamiento_iphone.php");
    h.server().reply("enfrentamiento_iphone.php", results_test::matchDay(19));
    // On the last page the next view lies above the current one.
    ASSERT_TRUE(h.tapRow("tablaDatos3", 0, 0));
    auto sent = h.lastRequestTo("enfrentamiento_iphone.php");
    ASSERT_TRUE(sent);
    // Month 10 begins with match-day 19, so the number sent proves that the tapped row belonged to
    // the month on show.
    EXPECT_EQ(sent->field("jornada"), "19");
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    EXPECT_EQ(screen->callFrom(), "enfrentamiento");
    EXPECT_TRUE(h.isVisible("spinner"));
    h.server().release("enfrentamiento_iphone.php");
    h.runUntilIdle();
    EXPECT_FALSE(h.isVisible("spinner"));
    auto result = h.topScreen<EnfrentamientoViewController>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->txtTituloPantalla->text(), "Match-day 19 15/03/2026");
    EXPECT_TRUE(h.logContains("POST: "));

    // Back pops to the history, still on the last month.
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), screen);
    EXPECT_EQ(placement(), (std::vector{9, 10, 10}));
    EXPECT_EQ(months()[2], "Month 10");

    // Each opening is a new result screen.
    ASSERT_TRUE(h.tapRow("tablaDatos3", 0, 1));
    EXPECT_NE(h.topScreen<EnfrentamientoViewController>(), result);
}

TEST_F(History, AMatchDayNotPlayedSendsNothing) {
    open();
    ASSERT_TRUE(h.tapRow("tablaDatos2", 0, 1));
    // Row 1 of month 1 is the match-day with -99. The tap still records its number; what it must
    // not do is send a request or leave the row selected.
    EXPECT_EQ(screen->jornada_sel, 2);
    EXPECT_EQ(h.server().countTo("enfrentamiento_iphone.php"), 0u);
    EXPECT_EQ(h.topScreen(), screen);
    h.advance(1.0);
    EXPECT_FALSE(screen->tablaDatos2->indexPathForSelectedRow());
}

TEST_F(History, ARefusedUnreadableOrLostReplyOpensNothing) {
    const struct {
        const char* name;
        server::Reply reply;
        const char* title;
        const char* message;
    } cases[] = {
        {"refused", server::Reply::json(results_test::refusal("Not played")), "Error!",
         "Not played"},
        {"unreadable", server::Reply::bytes("<html>", "text/html"), "",
         "The server's reply could not be read."},
        {"dropped", server::Reply::closeConnection(), nullptr, nullptr},
    };
    // The screen is opened once for all three cases, so each failure must leave the history on top
    // and usable for the next tap.
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.server().reply("enfrentamiento_iphone.php", c.reply);
        ASSERT_TRUE(h.tapRow("tablaDatos2", 0, 0));
        EXPECT_EQ(h.topScreen(), screen);
        EXPECT_FALSE(h.isVisible("spinner"));
        auto alert = h.topAlert();
        // A null title stands for a case without an alert: the lost connection shows just in the
        // log, which is checked after the loop.
        if (!c.title) {
            EXPECT_EQ(alert, nullptr);
            continue;
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
        // The alert has to be closed before the next case, which would otherwise find this one
        // still on top.
        ASSERT_TRUE(h.tapAlertButton(0));
    }
    EXPECT_TRUE(h.logContains("Connection failed: "));
}

// This test comes in through the buttons and not through open(), so `screen` is null here and the
// history is taken from the top of the stack.
TEST_F(History, TheSecondDeskOpensANewHistoryEachTime) {
    ASSERT_TRUE(h.tap("btnEquipo"));
    h.server().reply("historico_iphone.php", history());
    ASSERT_TRUE(h.tap("btnCalendario"));
    auto first = h.topScreen<HcoPuntuacionesViewController>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(h.isVisible("\"123 Pts.\""));
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.tap("btnCalendario"));
    EXPECT_NE(h.topScreen<HcoPuntuacionesViewController>(), first);
}

TEST_F(History, Screenshot) {
    open();
    const testing::Picture pic(h.screenshotOf("HcoPuntuacionesViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Under the club header: the total, the month band, light rows with
    // their texts, the page control's dots and the foot bar's help button.
    const int top = 20;
    // Each area is given as x, y, width and height, and each bound is well below what a drawn area
    // holds: the rows cover 320 by 80, or 25600 pixels, and 4000 light ones are enough. The test
    // thus notices missing parts, not small shifts in the drawing.
    EXPECT_GT(pic.lightPixels({208, top + 62, 104, 38}), 20) << "total";
    EXPECT_GT(pic.lightPixels({44, top + 100, 200, 36}), 20) << "month name";
    EXPECT_GT(pic.lightPixels({0, top + 136, 320, 80}, 240), 4000) << "rows";
    EXPECT_GT(pic.marked({8, top + 136, 200, 40}), 40) << "first row's texts";
    EXPECT_GT(pic.lightPixels({60, top + 372, 200, 30}), 10) << "page dots";
}

} // namespace
} // namespace zarvo::matches
