// The finances: income and expenses with their totals and colours, the kind
// switched, the period wheel at its ends, and what a failure leaves.
#include "club/FinanzasViewController.h"
#include "club/OfficeSupport.h"
#include "club/TableCellFinanzas.h"
#include "platform/ui/PickerView.h"

namespace zarvo::club {
namespace {

using office_test::OfficeTest;
using server::Json;
namespace ui = platform::ui;

// Checks the finance table by comparing it whole. The fixture gives the screen a reply before
// pushing it, so the first display needs no request; after that, choosing a segment or closing the
// period wheel posts to finanzas_iphone.php, and the reply has to be scripted beforehand. rows()
// turns the table into concept, amount and whether the amount is red. The chosen period goes out
// as jornada_sel and outlives replies whose list of periods is shorter. This red is compared
// exactly, so a near shade does not count.
const ui::Color kRed = ui::Color::rgb255(255, 0, 0);

Json item(const std::string& concepto, Json cantidad) {
    return {{"concepto", concepto}, {"cantidad", cantidad}};
}

// The totals are fixed, not summed from the lists: a reply with one income of 5 still shows a
// TOTAL of 900. That lets tests tell the server's total from one worked out on screen.
Json finances(Json ingresos, Json gastos, Json extra = Json::object()) {
    Json salida = {{"ingresos", ingresos},
                   {"gastos", gastos},
                   {"total_ingresos", "900"},
                   {"total_gastos", 150},
                   {"jornadas", Json::array({"Season", "Day 1", "Day 2", "Day 3"})},
                   {"fecha", "2026"},
                   {"balance", "750"}};
    // Overwrites defaults, which is how a test shortens or nulls "jornadas".
    salida.update(extra);
    return {{"salida", salida}};
}

class Finanzas : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // setDict comes before the push so that the screen appears with the lists in hand.
        screen = FinanzasViewController::make();
        screen->setDict(
            finances(Json::array({item("Gate", 800), item("Members", "100")}),
                     Json::array({item("Wages", 100), item("Repairs", "0"), item("Fees", "50")})));
        nav().push(screen, false);
        h.runUntilIdle();
    }
    std::shared_ptr<TableCellFinanzas> row(int r) {
        return std::dynamic_pointer_cast<TableCellFinanzas>(screen->tablaDatos->cellForRow({0, r}));
    }
    // Concept, amount and the amount's colour of each row.
    struct Shown {
        std::string concepto, amount;
        bool red;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> rows() {
        h.runUntilIdle();
        std::vector<Shown> out;
        // The count includes the total row, so it ends up last in the result.
        for (int r = 0; r < screen->tablaDatos->numberOfRows(0); ++r) {
            auto c = row(r);
            if (!c) {
                // Records the failure and stops, since the lines below would use a null cell. The
                // rows read so far are still returned.
                ADD_FAILURE() << "row " << r << " has no cell";
                break;
            }
            out.push_back({c->txtTipoIngGas->text(), c->lblIngGas->text(),
                           c->lblIngGas->textColor() == kRed});
        }
        return out;
    }

    std::shared_ptr<FinanzasViewController> screen;
};

TEST_F(Finanzas, IncomeShowsInBlackWithItsTotalAndTheBalanceAndDate) {
    EXPECT_EQ(rows(),
              (std::vector<Shown>{
                  {"Gate", "800€", false}, {"Members", "100€", false}, {"TOTAL", "900€", false}}));
    // In rows() black and white both read as "not red", so the exact colours are checked here.
    EXPECT_EQ(row(0)->lblIngGas->textColor(), ui::Color::black());
    EXPECT_EQ(row(2)->txtTipoIngGas->textColor(), ui::Color::whiteColor());
    EXPECT_EQ(row(0)->imgFondo->visibleImageName(), "celda40.png");
    EXPECT_EQ(row(2)->imgFondo->visibleImageName(), "celda40_azul.png");
    EXPECT_EQ(labelText("lblFechaJor"), "2026");
    EXPECT_EQ(labelText("lblBalance"), "750€");
    // The first entry of the list is "Season", but for row 0 the button has a text of its own.
    EXPECT_EQ(screen->btnTemporada->currentTitle(), "Whole season");
    EXPECT_EQ(screen->scIngGas->titleForSegment(0), "Income");
    EXPECT_EQ(labelText("txtTituloPantalla"), "Finances");
    EXPECT_FALSE(h.isVisible("btnConsejos"));
}

TEST_F(Finanzas, SwitchingTheKindAsksAgainAndExpensesShowInRedWithAMinus) {
    h.server().reply(
        "finanzas_iphone.php",
        finances(Json::array({item("Gate", 10)}),
                 Json::array({item("Wages", 100), item("Repairs", "0"), item("Fees", "50")})));
    ASSERT_TRUE(h.selectSegment("scIngGas", 1));
    ASSERT_EQ(h.requestsTo("finanzas_iphone.php").size(), 1u);
    // No period has been chosen yet, which is sent as row 0.
    EXPECT_EQ(field("finanzas_iphone.php", "jornada_sel"), "0");
    // Expenses arrive as positive amounts and get the minus on screen: 100 becomes "-100€". A zero
    // takes neither the minus nor the red.
    EXPECT_EQ(rows(), (std::vector<Shown>{{"Wages", "-100€", true},
                                          {"Repairs", "0€", false},
                                          {"Fees", "-50€", true},
                                          {"TOTAL", "-150€", true}}));

    const testing::Picture pic(h.screenshotOf("FinanzasViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Glyph edges blend into the background, so shades within 40 of red count too.
    EXPECT_GT(pic.count(h.areaOf("\"-100€\""),
                        [](testing::Rgb c) {
                            return c.near({255, 0, 0}, 40);
                        }),
              20);
    EXPECT_GT(pic.marked(h.areaOf("lblBalance")), 20);

    // A total of 0 shows white without a sign; back to income, black again.
    h.server().reply("finanzas_iphone.php", finances(Json::array(), Json::array({item("Wages", 0)}),
                                                     {{"total_gastos", "0"}}));
    // The segment is already 1; choosing it again still sends a request.
    ASSERT_TRUE(h.selectSegment("scIngGas", 1));
    EXPECT_EQ(rows().back(), (Shown{"TOTAL", "0€", false}));
    EXPECT_EQ(row(1)->lblIngGas->textColor(), ui::Color::whiteColor());
    ASSERT_TRUE(h.selectSegment("scIngGas", 0));
    // One request for each of the three selections so far.
    EXPECT_EQ(h.requestsTo("finanzas_iphone.php").size(), 3u);
    // With no items there is a single blank row at 0 and no TOTAL, although the reply still says
    // 900.
    EXPECT_EQ(rows(), (std::vector<Shown>{{"", "0€", false}}));
}

TEST_F(Finanzas, AnEmptyOrMissingListShowsOneBlankRow) {
    // An empty list, a null and a text all end in the same blank row.
    for (const Json& list : {Json::array(), Json(nullptr), Json("none")}) {
        SCOPED_TRACE(list.dump());
        h.server().reply("finanzas_iphone.php", finances(list, list));
        ASSERT_TRUE(h.selectSegment("scIngGas", 0));
        EXPECT_EQ(rows(), (std::vector<Shown>{{"", "0€", false}}));
    }
}

TEST_F(Finanzas, ThePeriodWheelSendsTheChosenRowAndOpensWithinItsList) {
    // Taken in when "Done" is tapped. It has two periods in place of four, which sets up the
    // second opening of the wheel.
    h.server().reply("finanzas_iphone.php",
                     finances(Json::array({item("Gate", 5)}), Json::array(),
                              {{"jornadas", Json::array({"Season", "Day 1"})}}));
    ASSERT_TRUE(h.tap("btnTemporada"));
    ASSERT_TRUE(screen->picker.picker);
    EXPECT_EQ(screen->picker.picker->selectedRow(0), 0);
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 3));
    // The title follows the wheel at once, before anything is sent.
    EXPECT_EQ(screen->btnTemporada->currentTitle(), "Day 3");
    ASSERT_TRUE(h.tapBarItem("Done"));
    // The row itself is sent, not the text "Day 3".
    EXPECT_EQ(field("finanzas_iphone.php", "jornada_sel"), "3");
    EXPECT_EQ(rows(), (std::vector<Shown>{{"Gate", "5€", false}, {"TOTAL", "900€", false}}));

    // The reply's list is shorter now: the wheel opens on its last row, and
    // the period asked for stays the one chosen.
    ASSERT_TRUE(h.tap("btnTemporada"));
    // Row 3 is past the end of a list of two, so the wheel opens on its last row, 1.
    EXPECT_EQ(screen->picker.picker->selectedRow(0), 1);
    ASSERT_TRUE(h.tapBarItem("Done"));
    // Closing the wheel untouched sends 3 again: the row it was clamped to is for display and does
    // not replace the choice.
    EXPECT_EQ(field("finanzas_iphone.php", "jornada_sel"), "3");

    // A list with no periods: the wheel has no rows and selects nothing.
    h.server().reply("finanzas_iphone.php",
                     finances(Json::array(), Json::array(), {{"jornadas", nullptr}}));
    // Loads the reply without periods before the wheel is opened on it.
    ASSERT_TRUE(h.selectSegment("scIngGas", 0));
    ASSERT_TRUE(h.tap("btnTemporada"));
    EXPECT_EQ(screen->picker.picker->numberOfRows(0), 0);
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(field("finanzas_iphone.php", "jornada_sel"), "3");
}

TEST_F(Finanzas, AFailureOnlyLogsAndKeepsWhatIsShown) {
    h.server().reply("finanzas_iphone.php", server::Reply::closeConnection());
    ASSERT_TRUE(h.selectSegment("scIngGas", 1));
    EXPECT_FALSE(h.topAlert());
    EXPECT_TRUE(h.logContains("Connection failed: "));
    // The segment now says expenses, yet the income rows stay: a failed connection does not redraw
    // the table.
    EXPECT_EQ(rows().front(), (Shown{"Gate", "800€", false}));

    // A reply that cannot be read holds nothing: the lists in hand stay, the
    // expenses among them shown for their segment.
    h.server().replyBytes("finanzas_iphone.php", "not json");
    ASSERT_TRUE(h.selectSegment("scIngGas", 1));
    EXPECT_FALSE(h.topAlert());
    // Unlike the failed connection, an unreadable reply does redraw, from the lists given in
    // SetUp.
    EXPECT_EQ(rows().front(), (Shown{"Wages", "-100€", true}));
    EXPECT_EQ(rows().back(), (Shown{"TOTAL", "-150€", true}));
    EXPECT_EQ(labelText("lblBalance"), "750€");
}

} // namespace
} // namespace zarvo::club
