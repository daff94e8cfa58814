// The prizes: the squad-building screen kept and handed each fresh reply, its
// rows and their help pages; and the second desk's, under the new-version notice.
#include "club/Premios2ViewController.h"
#include "club/PremiosViewController.h"
#include "club/TableCellPremios.h"
#include "platform/ui/TableView.h"
#include "support/Picture.h"
#include "tests/club/SquadBuildingSupport.h"

#include <gtest/gtest.h>

namespace zarvo::club {
namespace {

using server::Json;
using server::Reply;

// Both other texts are built from the title, so a test can work them out: "Prize 6" goes with
// "Prize 6 sub" and "About Prize 6".
Json premio(const std::string& titulo) {
    return {{"titulo", titulo}, {"subtitulo", titulo + " sub"}, {"desc", "About " + titulo}};
}

// The header and `n` prizes.
Json prizes(int n, const std::string& cabecera = "The contest") {
    // The header is the first entry of the same list as the prizes and carries a title only. Prize
    // i therefore sits in row i, and prizes(6) makes seven rows.
    Json list = Json::array({{{"titulo", cabecera}}});
    for (int i = 1; i <= n; ++i) {
        list.push_back(premio("Prize " + std::to_string(i)));
    }
    return {{"salida", {{"error", 0}, {"premios", list}}}};
}

class Premios2 : public squad_building_test::SquadBuildingTest {
protected:
    // The reply must be set up before this call, because the tap on the button is what loads the
    // list. Opening again after Back is done with a plain tap, so that the new top screen can be
    // compared with the one stored here.
    void open() {
        ASSERT_TRUE(h.tap("btnPremios2"));
        screen = h.topScreen<Premios2ViewController>();
        ASSERT_TRUE(screen);
    }
    int rows() { return screen->tablaPremios->numberOfRows(0); }
    // The row is scrolled to the top and the table left to settle before its cell is asked for, so
    // rows further down can be read too. Each call moves the list, which matters to anything
    // measured on the window beforehand. The result is null if the row has no cell of this type.
    std::shared_ptr<TableCellPremios> cell(int row) {
        screen->tablaPremios->scrollToRow({0, row}, platform::ui::TableViewScrollPosition::Top,
                                          false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellPremios>(
            screen->tablaPremios->cellForRow({0, row}));
    }
    std::string helpSection() { return h.app().helpAndTips().seccion(); }
    // For use while a help page is open: the test makes the same call the app uses for its help,
    // and the page goes away. The section last shown can still be read afterwards.
    void closeHelp() {
        h.app().mostrarAyuda();
        h.runUntilIdle();
    }

    std::shared_ptr<Premios2ViewController> screen;
};

TEST_F(Premios2, TheHeaderAndEachPrizeWithItsPicture) {
    h.server().reply("premios_iphone.php", prizes(6));
    open();
    EXPECT_EQ(labelText("txtTituloPantalla"), "Prizes");
    EXPECT_EQ(screen->btnAtras->currentTitle(), "Back");
    ASSERT_EQ(rows(), 7);
    auto& table = *screen->tablaPremios;
    // The header row is lower than the prize rows, 70 against 190, so the height depends on the
    // row number.
    EXPECT_EQ(screen->heightForRow(table, {0, 0}), 70.0f);
    for (int r = 1; r < 7; ++r) {
        EXPECT_EQ(screen->heightForRow(table, {0, r}), 190.0f) << r;
    }
    auto cabecera = cell(0);
    EXPECT_EQ(cabecera->reuseIdentifier(), "tblCellCabPremios");
    EXPECT_EQ(cabecera->txtCabPremios->text(), "The contest");
    // The picture's name follows the row number, the header counting as 0: row 6 shows
    // premio6.png.
    EXPECT_EQ(cabecera->imgPremio->visibleImageName(), "premio0.png");
    auto sexto = cell(6);
    EXPECT_EQ(sexto->reuseIdentifier(), "tblCellPremios");
    EXPECT_EQ(sexto->txtTitulo->text(), "Prize 6");
    EXPECT_EQ(sexto->lblSubTit->text(), "Prize 6 sub");
    EXPECT_EQ(sexto->lblDescripcion->text(), "About Prize 6");
    EXPECT_EQ(sexto->imgPremio->visibleImageName(), "premio6.png");
    EXPECT_EQ(sexto->btnBases->currentTitle(), "Rules and prizes");
    // Its help from the compact header, whose other buttons are away.
    EXPECT_TRUE(h.isVisible("btnInfoPremios"));
    for (const char* b : {"btnDirectiva2", "btnMasMill2", "btnPremios2", "btnInfo21",
                          "btnInfoEscudos", "btnInfoDirectiva", "btnConsejos"}) {
        EXPECT_FALSE(h.isVisible(b)) << b;
    }
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_TRUE(h.isVisible("btnPremios2"));
}

TEST_F(Premios2, TheKeptScreenShowsEachFreshReply) {
    // One reply for each of the five openings below, in this order, so an opening added or removed
    // shifts all that follow. The refusal carries its error as the text "1" where the good replies
    // have the number 0.
    h.server().replySequence(
        "premios_iphone.php",
        {Reply::json(prizes(2, "First list")), Reply::json(prizes(4, "Second list")),
         Reply::json(Json{{"salida", {{"error", "1"}, {"error_txt", "The contest is closed."}}}}),
         Reply::json(Json{{"salida", {{"error", 0}, {"premios", nullptr}}}}),
         Reply::bytes("<html>")});
    open();
    EXPECT_EQ(rows(), 3);
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.tap("btnPremios2"));
    // The same object comes back, so the second reply has to replace the first one's rows: three
    // become five.
    EXPECT_EQ(h.topScreen<Premios2ViewController>(), screen);
    EXPECT_EQ(rows(), 5);
    EXPECT_EQ(cell(0)->txtCabPremios->text(), "Second list");
    ASSERT_TRUE(h.tap("btnAtras"));

    // A refusal says why and keeps the list shown.
    ASSERT_TRUE(h.tap("btnPremios2"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    EXPECT_EQ(alertMessage(), "The contest is closed.");
    // The alert is closed before Back is tapped. The five rows still there are those of the second
    // reply.
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(rows(), 5);
    ASSERT_TRUE(h.tap("btnAtras"));

    // Null prizes are none, without an alert.
    ASSERT_TRUE(h.tap("btnPremios2"));
    // Not even the header row is left, since it comes from the prizes list itself.
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(h.topAlert(), nullptr);
    ASSERT_TRUE(h.tap("btnAtras"));

    // A reply that cannot be read says so.
    ASSERT_TRUE(h.tap("btnPremios2"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(rows(), 0);
}

TEST_F(Premios2, ThePrizesHelpPages) {
    // Seven prizes give one more than there are help pages.
    h.server().reply("premios_iphone.php", prizes(7));
    open();
    ASSERT_TRUE(tapView(cell(6)->btnInfo));
    EXPECT_EQ(helpSection(), "premio6");
    EXPECT_TRUE(h.app().helpAndTips().helpShown());
    closeHelp();
    ASSERT_TRUE(tapView(cell(1)->btnInfo));
    EXPECT_EQ(helpSection(), "premio1");
    closeHelp();
    // A seventh prize has no page of its own.
    ASSERT_TRUE(tapView(cell(7)->btnInfo));
    EXPECT_FALSE(h.app().helpAndTips().helpShown());
    // The section is still the one from row 1, which shows that the tap changed nothing.
    EXPECT_EQ(helpSection(), "premio1");
    // The rules button does not depend on the row's number, so it works on the seventh prize too.
    ASSERT_TRUE(tapView(cell(7)->btnBases));
    EXPECT_EQ(helpSection(), "bases");
    closeHelp();
    ASSERT_TRUE(h.tap("btnInfoPremios"));
    EXPECT_EQ(helpSection(), "premios");
}

TEST_F(Premios2, Screenshot) {
    h.server().reply("premios_iphone.php", prizes(3));
    open();
    h.advance(1.0);
    const auto head = h.areaOf(*cell(0));
    // Row 1 is taken straight from the table, because cell(1) would scroll it to the top and move
    // the header row just measured.
    const auto bases = h.areaOf(
        *std::dynamic_pointer_cast<TableCellPremios>(screen->tablaPremios->cellForRow({0, 1}))
             ->btnBases);
    const testing::Picture pic(h.screenshotOf("Premios2ViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The compact header, then the list's header row in the header colour and
    // the first prize's rules button in the accent.
    EXPECT_EQ(pic.at(300, 30), (testing::Rgb{16, 40, 72}));
    EXPECT_GE(head.y, 112);
    // The header row is 70 high, so 66 down is still inside it, close to its lower edge.
    EXPECT_EQ(pic.at(head.x + 200, head.y + 66), (testing::Rgb{16, 40, 72}));
    // More than half of the button's area must be near the accent, not all of it, as the title is
    // drawn over it. A button of 100 by 40 would need over 2000 such pixels.
    EXPECT_GT(pic.count(bases,
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255});
                        }),
              bases.w * bases.h / 2);
}

class Premios : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(squad_building_test::texts(), testing::AppHarness::homeRecord());
        // Cleared before the two taps, so that a request made by opening the panel or the screen
        // would be seen by the test.
        h.server().clearRequests();
        ASSERT_TRUE(h.tap("btnClub"));
        ASSERT_TRUE(h.tap("btnPremios"));
        screen = h.topScreen<PremiosViewController>();
        ASSERT_TRUE(screen);
    }
    testing::AppHarness h;
    std::shared_ptr<PremiosViewController> screen;
};

TEST_F(Premios, TheDesksPrizesLieUnderTheNewVersionNotice) {
    EXPECT_TRUE(h.server().requests().empty());
    // The notice covers the screen under its bar, whose buttons stay in reach.
    ASSERT_TRUE(screen->changeVersionView);
    EXPECT_TRUE(h.isVisible("\"Download\""));
    const auto& subviews = screen->view()->subviews();
    // Guards the index two from the end used below.
    ASSERT_GE(subviews.size(), 2u);
    EXPECT_EQ(subviews.back(), screen->toolBar);
    EXPECT_EQ(subviews[subviews.size() - 2], screen->changeVersionView);
    EXPECT_EQ(screen->tablaPremios->numberOfRows(0), 0);
    EXPECT_TRUE(h.isVisible("\"Back\""));
    EXPECT_FALSE(h.isVisible("btnConsejos"));
    ASSERT_TRUE(h.tap("btnInfo"));
    EXPECT_EQ(h.app().helpAndTips().seccion(), "premios");
    h.app().mostrarAyuda();
    h.runUntilIdle();
    h.screenshotOf("PremiosViewController");

    // Closed, and laid again the next time the screen is shown.
    ASSERT_TRUE(h.tap("btnClose"));
    EXPECT_FALSE(h.isVisible("\"Download\""));
    // A second screen of the same kind is pushed over this one and popped again, so that the first
    // is shown anew without being rebuilt.
    h.app().navigationController()->push(PremiosViewController::make(), false);
    h.runUntilIdle();
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    EXPECT_TRUE(h.isVisible("\"Download\""));
    ASSERT_TRUE(h.tap("btnAtras"));
    // The fixture still holds the screen, so the comparison is with a live object and not with a
    // reused address.
    EXPECT_NE(h.topScreen(), screen);
}

} // namespace
} // namespace zarvo::club
