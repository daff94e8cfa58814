// The rankings, driven as a person would: the four kinds, the country filter
// or the board shop's country offer, paging, the search, the team cards and
// the friends' pictures.
#include "club/DirectivaViewController.h"
#include "common/AsyncImageView.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/PartidosViewController.h"
#include "matches/RankingViewController.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "tests/matches/ResultsSupport.h"

#include <gtest/gtest.h>

namespace zarvo::matches {
namespace {

namespace ui = platform::ui;
using server::Json;

// The id and position are Json so that callers can mix texts and numbers, as the replies do.
Json manager(Json id, const std::string& nombre, Json posicion, Json foto = nullptr) {
    Json r = {{"id", std::move(id)},   {"nombre", nombre}, {"posicion", std::move(posicion)},
              {"experiencia", "4200"}, {"nivel", 7},       {"imagen", "rk_sube.png"},
              {"pais", "es"}};
    // Without a picture the key is left out altogether instead of being sent as null.
    if (!foto.is_null()) {
        r["foto"] = std::move(foto);
    }
    return r;
}

// A page of the ranking: three managers, the player (1001) the second.
Json rankingReply(Json paginas = "3", Json extra = Json::object()) {
    // The position of a country in paises is what the requests send as pais, so France is 2 and 0
    // means no filter. The player's own id is a JSON number here, which the own row must still be
    // recognised by.
    Json salida = {
        {"error", 0},
        {"ranking", Json::array({manager("2002", "Txuri FC", 1), manager(1001, "Mine", "2"),
                                 manager(2003, "Gorri", 3)})},
        {"paginas", std::move(paginas)},
        {"paises", Json::array({"All", "Spain", "France", "Italy"})},
        {"mi_posicion", "2"},
        {"ultima_actualizacion", "Today 06:00"}};
    salida.update(extra);
    return {{"salida", salida}};
}

// open() pushes the ranking with its first page already set, so the opening sends no ranking
// request, and the counts in the tests begin with the first button pressed.
class Rankings : public ::testing::Test {
protected:
    void SetUp() override {
        Json record = results_test::record();
        // With a country in the record the button opens the filter. Without one it would lead to
        // the board shop, and the filter tests could not reach the picker.
        record["pais"] = "es";
        h.launchToHomeWithTexts(results_test::texts(), record);
        h.server().clearRequests();
        // The standing answer for every ranking request, used until a test sets another.
        h.server().reply("ranking_iphone.php", rankingReply());
    }
    void open(const Json& reply = rankingReply()) {
        // The matches list goes under the ranking, as it does for a player, which makes the
        // ranking the third screen on the stack.
        nav().push(PartidosViewController::make(), false);
        screen = RankingViewController::make();
        // Set before the push, so the data is there when the screen first appears.
        screen->setDictRanking(reply);
        nav().push(screen, false);
        h.runUntilIdle();
    }
    std::shared_ptr<TableCellRanking> row(int r) {
        return std::dynamic_pointer_cast<TableCellRanking>(
            screen->tablaJugadores->cellForRow({0, r}));
    }
    // When no request was sent this reports a failure and returns an empty one, so the caller's
    // comparison fails too instead of reading a missing value.
    server::RecordedRequest last() {
        auto r = h.lastRequestTo("ranking_iphone.php");
        EXPECT_TRUE(r);
        return r ? *r : server::RecordedRequest{};
    }
    // The fields a request carried besides the session, in their order.
    std::string fields(const server::RecordedRequest& r) {
        // Writes each field as "&name=value" in the order sent and with plain values, for example
        // "&pais=2". The session field is left out because it carries the record and would drown
        // the part under test.
        std::string out;
        for (const auto& [name, value] : r.form) {
            if (name != "misesion") {
                out += "&" + name + "=" + value;
            }
        }
        return out;
    }
    ui::NavigationController& nav() { return *h.app().navigationController(); }

    testing::AppHarness h;
    std::shared_ptr<RankingViewController> screen;
};

TEST_F(Rankings, ShowsThePageWithThePlayersPositionAndOwnRow) {
    open();
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Rankings");
    EXPECT_EQ(screen->scRanking->titleForSegment(1), "Friends");
    EXPECT_EQ(screen->txtPosicion->text(), "Your position:");
    EXPECT_EQ(screen->lblPosicion->text(), "2º");
    EXPECT_EQ(screen->txtTiempo->text(), "Updated:");
    EXPECT_EQ(screen->lblTiempo->text(), "Today 06:00");
    EXPECT_EQ(screen->imgCabecera->image()->name(), "cabecera_1.png");
    EXPECT_EQ(screen->paginas, 3);
    ASSERT_EQ(screen->tablaJugadores->numberOfRows(0), 3);
    EXPECT_FLOAT_EQ(screen->tablaJugadores->rectForRow({0, 0}).height(), 60);

    auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->reuseIdentifier(), "tblCellRankingView");
    EXPECT_EQ(first->lblNombre->text(), "Txuri FC");
    EXPECT_EQ(first->lblPosicion->text(), "1º");
    EXPECT_EQ(first->lblExperiencia->text(), "4200");
    EXPECT_EQ(first->lblNivel->text(), "7");
    EXPECT_EQ(first->txtNivel->text(), "Level");
    EXPECT_EQ(first->icoPosicion->image()->name(), "rk_sube.png");
    EXPECT_EQ(first->icoPais->image()->name(), "es.gif");
    EXPECT_EQ(first->imageView()->image()->name(), "fondo_celda_rk60.png");
    // Row 1 has the player's id 1001 and gets the "_on" ground; the row above it has the usual
    // one.
    EXPECT_EQ(row(1)->imageView()->image()->name(), "fondo_celda_rk60_on.png");
}

TEST_F(Rankings, EachKindAsksForItsRankingFromPageOne) {
    open();
    // The numbers sent do not match the segments: 2 and 3 go out as seccion 3 and 4, the friends
    // as am=1 with their list, and segment 0 with a country. The friends list is empty in this
    // test, so amigos has no value.
    const struct {
        int segment;
        const char* sent;
        const char* header;
        bool countryButton;
    } kinds[] = {{2, "&seccion=3", "cabecera_3.png", false},
                 {3, "&seccion=4", "cabecera_4.png", false},
                 {1, "&am=1&amigos=", "cabecera_2.png", false},
                 {0, "&pais=0", "cabecera_1.png", true}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.segment);
        // Moved off page one by hand, so that the 1 checked below can only come from choosing the
        // kind.
        screen->pagina = 2;
        ASSERT_TRUE(h.selectSegment("scRanking", k.segment));
        EXPECT_EQ(fields(last()), k.sent);
        EXPECT_EQ(screen->pagina, 1);
        EXPECT_EQ(screen->imgCabecera->image()->name(), k.header);
        EXPECT_EQ(h.isVisible("btnPaises"), k.countryButton);
    }
    EXPECT_TRUE(h.logContains("post FB: "));
}

TEST_F(Rankings, TheFriendsKindSendsTheFriendsListAndPagesWithIt) {
    // One uid as text and one as number; the list must reach the server with both types unchanged.
    const Json friends = Json::array({Json{{"uid", "77"}}, Json{{"uid", 78}}});
    h.app().myList = friends;
    h.server().reply("ranking_iphone.php", rankingReply("2"));
    open();
    ASSERT_TRUE(h.selectSegment("scRanking", 1));
    EXPECT_EQ(last().field("am"), "1");
    // Compared as parsed JSON, so the spacing of the text sent does not matter.
    EXPECT_EQ(Json::parse(last().field("amigos")), friends);
    ASSERT_TRUE(h.tap("btnNext"));
    // The 30 characters are "&pagina=2" (9), "&seccion=0" (10), "&pais=0" (7) and "&am=" (4). The
    // cut leaves out the friends list, which is compared on its own below. When paging, seccion is
    // 0 for friends as well, and am tells the kind.
    EXPECT_EQ(fields(last()).substr(0, 30), "&pagina=2&seccion=0&pais=0&am=");
    EXPECT_EQ(Json::parse(last().field("amigos")), friends);
    // The log keeps the list out.
    EXPECT_FALSE(h.logContains("\"uid\""));
}

TEST_F(Rankings, PagingStaysWithinThePages) {
    open(rankingReply("2"));
    ASSERT_TRUE(h.tap("btnBack"));
    EXPECT_EQ(h.server().countTo("ranking_iphone.php"), 0u) << "no page before the first";
    // Each reply sets the number of pages again. With the standing reply of 3 pages the second
    // press of Next would be allowed and send a request.
    h.server().reply("ranking_iphone.php", rankingReply("2"));
    ASSERT_TRUE(h.tap("btnNext"));
    EXPECT_EQ(fields(last()), "&pagina=2&seccion=0&pais=0");
    ASSERT_TRUE(h.tap("btnNext"));
    EXPECT_EQ(h.server().countTo("ranking_iphone.php"), 1u) << "no page after the last";
    ASSERT_TRUE(h.tap("btnBack"));
    EXPECT_EQ(fields(last()), "&pagina=1&seccion=0&pais=0");

    // One page, or none told: both buttons do nothing.
    for (Json paginas : {Json(1), Json(nullptr)}) {
        // The last round's requests are dropped, and open() then puts a new pair of screens on top
        // of the old ones.
        h.server().clearRequests();
        open(rankingReply(paginas));
        ASSERT_TRUE(h.tap("btnNext"));
        ASSERT_TRUE(h.tap("btnBack"));
        EXPECT_EQ(h.server().countTo("ranking_iphone.php"), 0u);
    }
}

TEST_F(Rankings, APickedCountryFiltersAndChoosingTheKindAgainClearsIt) {
    open();
    EXPECT_EQ(screen->btnPaises->currentTitle(), "All countries");
    EXPECT_EQ(screen->btnPaises->backgroundImage(ui::ControlState::Normal)->name(),
              "desplegable.png");
    ASSERT_TRUE(h.tap("btnPaises"));
    // Row 2 of the list. The choice changes the title at once, but the request goes out with Done
    // and carries the row number, not the name.
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 2));
    EXPECT_EQ(screen->btnPaises->currentTitle(), "France");
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(fields(last()), "&pais=2");
    EXPECT_EQ(screen->btnPaises->currentTitle(), "France");
    ASSERT_TRUE(h.tap("btnNext"));
    // The filter is kept while paging; losing it here would mix pages of two different rankings.
    EXPECT_EQ(fields(last()), "&pagina=2&seccion=0&pais=2");

    // This kind is already selected, and choosing it again still asks anew, with the filter back
    // at 0.
    ASSERT_TRUE(h.selectSegment("scRanking", 0));
    EXPECT_EQ(fields(last()), "&pais=0");
    EXPECT_EQ(screen->btnPaises->currentTitle(), "All countries");
}

TEST_F(Rankings, ACountryListThatShrinksUnderTheChoiceNamesNoCountry) {
    open();
    ASSERT_TRUE(h.tap("btnPaises"));
    // Italy, the last of four. The next reply has two countries, so the choice 3 points past the
    // end of the list.
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 3));
    h.server().reply("ranking_iphone.php",
                     rankingReply("3", {{"paises", Json::array({"All", "Spain"})}}));
    ASSERT_TRUE(h.tapBarItem("Done"));
    // The choice itself is kept and goes on being sent; just the title falls back, because there
    // is no name at index 3 to read.
    EXPECT_EQ(screen->pais_sel, 3);
    EXPECT_EQ(screen->btnPaises->currentTitle(), "All countries");
    // The picker opens with no row beyond its list; paging keeps the filter sent.
    ASSERT_TRUE(h.tap("btnPaises"));
    EXPECT_EQ(screen->myPickerView->numberOfRows(0), 2);
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(fields(last()), "&pais=3");
    // A null list empties the stored countries instead of keeping the previous ones, and the
    // chosen number still goes out with the page.
    h.server().reply("ranking_iphone.php", rankingReply("3", {{"paises", nullptr}}));
    ASSERT_TRUE(h.tap("btnNext"));
    EXPECT_EQ(fields(last()), "&pagina=2&seccion=0&pais=3");
    EXPECT_TRUE(screen->arrayPaises.empty());
}

TEST_F(Rankings, WithoutACountryTheButtonOffersTheBoardShopUntilOneIsSet) {
    // The empty text, the literal text "(null)" and a JSON null all count as having no country.
    for (Json pais : {Json(""), Json("(null)"), Json(nullptr)}) {
        SCOPED_TRACE(pais.dump());
        // Changed before open(), since the button's title and picture are chosen when the screen
        // is shown.
        matches_test::setRecordKeys({{"pais", pais}});
        open();
        EXPECT_EQ(screen->btnPaises->currentTitle(), "Choose a country");
        EXPECT_EQ(screen->btnPaises->backgroundImage(ui::ControlState::Normal)->name(),
                  "boton_mas.png");
        h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
        ASSERT_TRUE(h.tap("btnPaises"));
        EXPECT_FALSE(h.isVisible("myPickerView"));
        auto shop = h.topScreen<club::DirectivaViewController>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->indScroll, RankingViewController::kOfertaPais);
        EXPECT_EQ(shop->opener.screen(), screen);
        // Back to the home desk, so that each round starts from the same stack.
        nav().popToRoot(false);
        h.runUntilIdle();
    }
    // Once the record has a country the next showing offers the picker.
    matches_test::setRecordKeys({{"pais", "es"}});
    open();
    // The rounds above have already asked for the shop, so the check is that this number does not
    // grow, not that it is 0.
    const auto requests = h.server().countTo("junta_directiva_iphone.php");
    ASSERT_TRUE(h.tap("btnPaises"));
    EXPECT_TRUE(h.isVisible("myPickerView"));
    EXPECT_EQ(h.server().countTo("junta_directiva_iphone.php"), requests);
}

TEST_F(Rankings, TheBoardShopHandsBackAFreshRanking) {
    open();
    // The reply is taken for the Ranking kind and refused for another. Had the second one been
    // taken too, the position would read 2 and the pages 3 instead of 9 and 5.
    ASSERT_TRUE(screen->takeFromBoardShop(common::BoardHandBack::Ranking,
                                          rankingReply("5", {{"mi_posicion", 9}})));
    EXPECT_FALSE(screen->takeFromBoardShop(common::BoardHandBack::Socios, rankingReply()));
    // Covering the screen and uncovering it again makes it appear, which is when the handed back
    // ranking is drawn.
    nav().push(PartidosViewController::make(), false);
    nav().pop(false);
    h.runUntilIdle();
    EXPECT_EQ(screen->lblPosicion->text(), "9º");
    EXPECT_EQ(screen->paginas, 5);
}

TEST_F(Rankings, AnErrorReplyIsShownWithItsRowsAndFromFriendsLeadsBackToTheFirstKind) {
    open();
    // An error reply is still read in full: its null ranking empties the table, and its page count
    // and country list replace the old ones.
    h.server().reply("ranking_iphone.php", rankingReply("0", {{"error", "1"},
                                                              {"error_txt", "No friends yet"},
                                                              {"ranking", nullptr},
                                                              {"paises", Json::array({"All"})}}));
    ASSERT_TRUE(h.selectSegment("scRanking", 1));
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "No friends yet");
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(0), 0);
    EXPECT_EQ(screen->paginas, 0);
    EXPECT_EQ(screen->arrayPaises.size(), 1u);

    // Has to be set before the alert is closed, because closing it selects the first kind and asks
    // for its ranking straight away.
    h.server().reply("ranking_iphone.php", rankingReply());
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(screen->scRanking->selectedSegmentIndex(), 0);
    EXPECT_EQ(fields(last()), "&pais=0");
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(0), 3);
    EXPECT_TRUE(h.logContains("cancel"));
}

TEST_F(Rankings, ALostRankingKeepsTheRowsAndAnUnreadableOneShowsNoFigures) {
    open();
    h.server().reply("ranking_iphone.php", server::Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnNext"));
    ASSERT_NE(h.topAlert(), nullptr) << "the connection's alert";
    // The page moves on before the answer arrives and is not taken back when the connection is
    // lost.
    EXPECT_EQ(screen->pagina, 2);
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(0), 3);

    h.server().reply("ranking_iphone.php", server::Reply::bytes("<html>", "text/html"));
    // Page 3 of 3, still allowed because the lost reply left the page count alone. Unlike the lost
    // connection, an unreadable reply brings no alert: the rows stay, and the position and the
    // time go blank.
    ASSERT_TRUE(h.tap("btnNext"));
    EXPECT_EQ(h.topAlert(), nullptr);
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(0), 3);
    EXPECT_EQ(screen->lblPosicion->text(), "");
    EXPECT_EQ(screen->lblTiempo->text(), "");
}

TEST_F(Rankings, TheSearchAsksByPositionOrByName) {
    open();
    // Both searches send both fields, the unused one empty, together with page 1.
    const struct {
        const char* button;
        const char* field;
        ui::KeyboardType keyboard;
        const char* placeholder;
        const char* typed;
        const char* sent;
    } searches[] = {
        {"btnPos", "txtFieldPosicion", ui::KeyboardType::NumberPad, "Position", "12",
         "&nombre=&posicion=12&pagina=1"},
        {"btnNom", "txtFieldNombre", ui::KeyboardType::Default, "Name", "Gorri FC",
         "&nombre=Gorri FC&posicion=&pagina=1"},
    };
    for (const auto& s : searches) {
        SCOPED_TRACE(s.button);
        // Away from page one, so that the reset made by the search can be seen.
        screen->pagina = 3;
        ASSERT_TRUE(h.tap(s.button));
        auto alert = h.topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "Search");
        EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"Cancel", "Accept"}));
        auto field = std::dynamic_pointer_cast<ui::TextField>(h.find(s.field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->keyboardType(), s.keyboard);
        EXPECT_EQ(field->placeholder(), s.placeholder);
        // The field has the focus as soon as the alert is up, so the player can type without
        // tapping it first.
        EXPECT_TRUE(field->isFirstResponder());
        ASSERT_TRUE(h.type(s.field, s.typed));
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(fields(last()), s.sent);
        EXPECT_EQ(screen->pagina, 1);
    }
    // In the friends kind the list goes with it; a cancelled search sends nothing.
    ASSERT_TRUE(h.selectSegment("scRanking", 1));
    ASSERT_TRUE(h.tap("btnNom"));
    ASSERT_TRUE(h.type("txtFieldNombre", "Ane"));
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    // The search fields come first and the friends fields after them; amigos is empty because no
    // friends list was set.
    EXPECT_EQ(fields(last()), "&nombre=Ane&posicion=&pagina=1&am=1&amigos=");
    // Taken after the last search, so an equal count below proves that Cancel sent nothing.
    const auto sent = h.server().countTo("ranking_iphone.php");
    ASSERT_TRUE(h.tap("btnPos"));
    ASSERT_TRUE(h.tapAlertButton("Cancel"));
    EXPECT_EQ(h.server().countTo("ranking_iphone.php"), sent);
}

TEST_F(Rankings, ARowOpensItsTeamsCard) {
    open();
    // The rows of a ranking carry no edition, so the card request uses the player's own. Changing
    // it after opening shows that it is read when the row is tapped.
    matches_test::setRecordKeys({{"config_equipo_master", "22"}});
    h.server().reply(
        "ficha_equipo_iphone.php",
        Json{{"salida", {{"error", 0}, {"datos", {{"id", 2003}, {"nombre", "Gorri"}}}}}});
    ASSERT_TRUE(h.tapRow("tablaJugadores", 0, 2));
    auto sent = h.lastRequestTo("ficha_equipo_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("id_usuario_ficha"), "2003");
    EXPECT_EQ(sent->field("juego_rival"), "22");
    ASSERT_NE(h.topScreen<FichaEquipoViewController>(), nullptr);
    // The home desk, the matches list, the ranking and the card.
    EXPECT_EQ(nav().count(), 4u);
    EXPECT_TRUE(h.logContains("Ranking: "));
}

TEST_F(Rankings, ARefusedOrUnreadableCardOpensNothing) {
    const struct {
        server::Reply reply;
        const char* message;
    } cases[] = {
        {server::Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Gone"}}}}), "Gone"},
        {server::Reply::bytes("{", "application/json"), "The server's reply could not be read."}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        h.server().reply("ficha_equipo_iphone.php", c.reply);
        ASSERT_TRUE(h.tapRow("tablaJugadores", 0, 0));
        EXPECT_EQ(h.topScreen(), screen);
        auto alert = h.topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), c.message);
        // The alert has to go before the next case taps a row again; the ranking itself is opened
        // once and must still be on top each time.
        ASSERT_TRUE(h.tapAlertButton(0));
    }
}

TEST_F(Rankings, FriendsRowsLoadTheirPictureAndAReusedRowDropsTheOldOne) {
    Json rows = Json::array();
    for (int i = 1; i <= 8; ++i) {
        // The pictures are served by the harness's own server, so the loads can be counted and
        // nothing goes outside the test.
        rows.push_back(
            manager(2100 + i, "Friend " + std::to_string(i), i,
                    h.server().baseUrl() + "imagenes/amigo_" + std::to_string(i) + ".png"));
    }
    h.server().reply("ranking_iphone.php", rankingReply("1", {{"ranking", rows}}));
    open();
    ASSERT_TRUE(h.selectSegment("scRanking", 1));
    auto cell = row(0);
    ASSERT_TRUE(cell);
    // Friends rows have their own identifier, so a cell with a picture is never reused for a kind
    // without one.
    EXPECT_EQ(cell->reuseIdentifier(), "tblCellRankingAmigosView");
    // Looks at the direct subviews and counts all with the tag. viewWithTag would return a single
    // match and hide a second picture left behind by reuse.
    auto countTagged = [](const ui::ViewPtr& content, int tag) {
        int n = 0;
        for (const auto& sub : content->subviews()) {
            n += sub->tag() == tag ? 1 : 0;
        }
        return n;
    };
    // Scrolling down and up again reuses the rows: one picture and one spinner each.
    for (int pass = 0; pass < 3; ++pass) {
        // Going to the last row and back sends the cells through reuse. A row that added its
        // picture without removing the old one would collect more with each pass.
        screen->tablaJugadores->scrollToRow({0, 7}, ui::TableViewScrollPosition::Bottom, false);
        h.runUntilIdle();
        screen->tablaJugadores->scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
        h.runUntilIdle();
    }
    for (const auto& visible : screen->tablaJugadores->visibleCells()) {
        EXPECT_EQ(countTagged(visible->contentView(), 999), 1);
        EXPECT_EQ(countTagged(visible->contentView(), 998), 1);
    }
    auto foto =
        std::dynamic_pointer_cast<common::AsyncImageView>(row(0)->contentView()->viewWithTag(999));
    ASSERT_NE(foto, nullptr);
    // The loaded picture must cover exactly the place the cell's layout keeps for it.
    EXPECT_EQ(foto->frame(), row(0)->foto->frame());
    // At least one load and not exactly one, since row 0 is set up again each time it scrolls back
    // into view.
    EXPECT_TRUE(h.server().countTo("imagenes/amigo_1.png") >= 1u);
}

TEST_F(Rankings, TheClockShowsTheLastUpdateOverTheScreen) {
    open();
    EXPECT_FALSE(h.isVisible("viewCrono"));
    ASSERT_TRUE(h.tap("btnCrono"));
    EXPECT_TRUE(h.isVisible("viewCrono"));
    EXPECT_TRUE(h.isVisible("\"Today 06:00\""));
    ASSERT_TRUE(h.tap("btnCerrarCrono"));
    EXPECT_FALSE(h.isVisible("viewCrono"));
    // Closing must take away the image behind the clock too; left in place, it would still cover
    // the ranking.
    EXPECT_FALSE(h.isVisible("imgTransicion"));
}

TEST_F(Rankings, TheSecondDeskOpensIt) {
    // The way a player takes, through the second desk. The ranking is requested here and answered
    // by the standing reply from SetUp, and the back button must return to that second desk.
    ASSERT_TRUE(h.tap("btnClub"));
    ASSERT_TRUE(h.tap("btnRanking"));
    auto shown = h.topScreen<RankingViewController>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(h.isVisible("\"Txuri FC\""));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_TRUE(h.isVisible("btnRanking"));
}

TEST_F(Rankings, Screenshot) {
    open();
    const testing::Picture pic(h.screenshotOf("RankingViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The height of the status strip, added to each y because the picture shows the whole window.
    const int top = 20;
    // The kinds, the country button on the header, the own position, rows
    // with their texts (the own one in its own ground) and the paging buttons.
    EXPECT_GT(pic.marked({8, top + 66, 304, 30}), 100) << "kinds";
    EXPECT_GT(pic.marked({8, top + 101, 148, 32}), 60) << "country button";
    EXPECT_GT(pic.lightPixels({128, top + 136, 100, 32}), 10) << "own position";
    EXPECT_GT(pic.marked({40, top + 169, 200, 60}), 60) << "first row";
    // Rows are 60 high from 169, so the areas are row 0 (169 to 229) and row 1 (229 to 289). Row 1
    // is the player's own, and its ground must differ clearly from the row above.
    EXPECT_GT(pic.differing({0, top + 169, 320, 60}, {0, top + 229, 320, 60}), 200)
        << "the own row stands out";
    // Counts the pixels near the button's blue, with a tolerance of 10. The area has 96 x 38 =
    // 3648, so more than 1000 means a filled button and not stray blue, while leaving room for its
    // label and edges.
    EXPECT_GT(pic.count({60, top + 374, 96, 38},
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255}, 10);
                        }),
              1000)
        << "search button";
}

} // namespace
} // namespace zarvo::matches
