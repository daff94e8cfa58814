// Leaving the board shop: what it fetches again for the screen that opened it,
// what it hands back, and how far it goes.
#include "club/BancoViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/SociosViewController.h"
#include "club/TrabajosViewController.h"
#include "common/SessionStore.h"
#include "market/Mercado2ViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "matches/RankingViewController.h"
#include "squad/PlantillaViewController.h"
#include "tests/club/DirectivaSupport.h"

#include <gtest/gtest.h>

namespace zarvo::club {
namespace {

using directiva_test::board;
using directiva_test::offers;
using server::Json;
using server::Reply;
using Form = std::vector<std::pair<std::string, std::string>>;
namespace ui = platform::ui;

// The fixture sets up two replies for the whole class, so a table row that sets estimulos or
// equipamiento finds a list waiting when its shop opens. DirectivaTest::SetUp runs first and the
// replies are added after it.
class DirectivaVolver : public directiva_test::DirectivaTest {
protected:
    void SetUp() override {
        DirectivaTest::SetUp();
        // The lists of the tabs the stimuli and equipment openers open on.
        for (const char* script : {"junta_equipamiento_iphone.php", "junta_estimulos_iphone.php"}) {
            // Both scripts answer with the same board. A test that needs other offers sets its own
            // reply later, as the "more money asked" row does with its coste of 9000.
            h.server().reply(script, board(offers({70})));
        }
    }
};

// What the opener holds of the fresh reply, or the challenge result's flags.
using Holds = std::function<bool(ui::ViewController&, const Json&)>;

// Builds a check from a pointer to the field that should receive the reply; T follows from that
// pointer, so a row names only the field.
template <typename T> Holds holds(common::Reply T::*member) {
    // The member pointer is captured by value because the returned function outlives this call.
    return [member](ui::ViewController& vc, const Json& reply) {
        auto* s = dynamic_cast<T*>(&vc);
        // A screen of another type makes the cast null, and the check is then false rather than a
        // crash. Otherwise the whole stored reply is compared, not single fields.
        return s && s->*member == common::Reply(reply);
    };
}

// Each row opens the shop above its opener, taps back once and checks the request, the screen on
// top and the data handed over. The rows share one app and one server, so the end of the loop has
// to undo what a row leaves behind.
TEST_F(DirectivaVolver, EachOpenerGetsWhatItsRowSays) {
    // The challenge result row fetches nothing, so this check ignores the reply and looks for the
    // two flags set on the opener instead.
    const Holds flags = [](ui::ViewController& vc, const Json&) {
        auto* s = dynamic_cast<matches::LanzarRetoViewController*>(&vc);
        return s && s->callVolverDirectiva == 1 && s->error_ret == 1;
    };
    // The four numbers together pick the way back. indScroll alone is not enough: 2 goes with five
    // different openers, told apart by volverKey 1 to 5, and 14 means the squad with key 1 but the
    // player shop with key 2. With -1, estimulos or equipamiento decides.
    struct Case {
        const char* what;
        std::function<ui::ViewControllerPtr()> opener;
        int indScroll, volverKey, estimulos, equipamiento;
        const char* script; // "" when nothing is fetched
        Form extra;         // the fields after the session
        Holds handed;       // null when nothing is handed over
    } cases[] = {
        {"jobs, energy",
         [] { return TrabajosViewController::make(); },
         2,
         1,
         0,
         0,
         "trabajos_iphone.php",
         {},
         holds(&TrabajosViewController::dict)},
        {"player card, energy",
         [] { return BancoViewController::make(); },
         2,
         2,
         0,
         0,
         "",
         {},
         nullptr},
        {"training, energy",
         [] { return BancoViewController::make(); },
         2,
         3,
         0,
         0,
         "",
         {},
         nullptr},
        {"rivals, energy",
         [] { return matches::PartidosViewController::make(); },
         2,
         4,
         0,
         0,
         "partidos_iphone.php",
         {},
         holds(&matches::PartidosViewController::dictPartidos)},
        {"challenge result, energy",
         [] { return matches::LanzarRetoViewController::make(); },
         2,
         5,
         0,
         0,
         "",
         {},
         flags},
        {"members",
         [] { return SociosViewController::make(); },
         4,
         0,
         0,
         0,
         "socios_iphone.php",
         {},
         holds(&SociosViewController::dictSocios)},
        {"squad, re-signing",
         [] { return squad::PlantillaViewController::make(); },
         13,
         0,
         0,
         0,
         "plantilla_iphone.php",
         {},
         holds(&squad::PlantillaViewController::dictPlantilla)},
        {"squad, extra place",
         [] { return squad::PlantillaViewController::make(); },
         14,
         1,
         0,
         0,
         "plantilla_iphone.php",
         {},
         holds(&squad::PlantillaViewController::dictPlantilla)},
        {"player shop, extra place",
         [] { return market::Mercado2ViewController::make(); },
         14,
         2,
         0,
         0,
         "mercado_iphone.php",
         {},
         holds(&market::Mercado2ViewController::dict)},
        {"rankings, country",
         [] { return matches::RankingViewController::make(); },
         17,
         0,
         0,
         0,
         "ranking_iphone.php",
         {},
         holds(&matches::RankingViewController::dictRanking)},
        {"facilities, land of category 2",
         [] { return InstalacionesViewController::make(); },
         19,
         0,
         0,
         0,
         "instalaciones_iphone.php",
         {{"id_categoria", "2"}},
         holds(&InstalacionesViewController::dictInst)},
        {"rivals, stimuli",
         [] { return matches::PartidosViewController::make(); },
         0,
         0,
         1,
         0,
         "partidos_iphone.php",
         {},
         holds(&matches::PartidosViewController::dictPartidos)},
        {"own team card, stimuli",
         [] { return matches::FichaEquipoViewController::make(); },
         -1,
         0,
         3,
         0,
         "ficha_equipo_iphone.php",
         {},
         holds(&matches::FichaEquipoViewController::dict)},
        {"own team card, equipment",
         [] { return matches::FichaEquipoViewController::make(); },
         -1,
         0,
         0,
         1,
         "ficha_equipo_iphone.php",
         {},
         holds(&matches::FichaEquipoViewController::dict)},
        {"bank, budget", [] { return BancoViewController::make(); }, 3, 0, 0, 0, "", {}, nullptr},
        {"home desk menu", nullptr, -1, 0, 0, 0, "", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row keeps its own pointer to the opener, so its fields can still be read after the
        // shop has gone. An empty function gives a null opener, as for the home desk menu.
        const ui::ViewControllerPtr opener = c.opener ? c.opener() : nullptr;
        // Taken before the shop is opened. With no opener to compare against, returning to this
        // same depth is what shows that the shop has left the stack.
        const std::size_t depth = h.app().navigationController()->count();
        open(
            board(offers({2, 3})),
            [&](auto& s) {
                s.setIndScroll(c.indScroll);
                s.setIndScrollVolver(c.volverKey);
                s.setEstimulos(c.estimulos);
                s.setEquipamiento(c.equipamiento);
                s.setId_rep_jug(2);
            },
            opener);
        // The row's name is put in the reply to make it unique. The two squad rows use the same
        // script, and data from one could not pass for data from the other.
        const Json fresh = {{"salida", {{"error", 0}}}, {"fresco", c.what}};
        const std::string script = c.script;
        if (!script.empty()) {
            h.server().reply(script, fresh);
        }
        ASSERT_TRUE(h.tap("btnAtras"));
        h.advance(1.0);
        if (!script.empty()) {
            // This is an assertion that stops the test, because the lines below read through the
            // request that was sent.
            ASSERT_EQ(h.requestsTo(script).size(), 1u);
            const auto sent = h.lastRequestTo(script);
            EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
            // The first field is the session, checked above, so the comparison starts at the
            // second. For the facilities row that leaves id_categoria = 2; for the other fetching
            // rows it leaves an empty list. Order counts, since these are vectors.
            EXPECT_EQ(Form(sent->form.begin() + 1, sent->form.end()), c.extra);
        }
        if (opener) {
            EXPECT_EQ(h.topScreen(), opener);
            if (c.handed) {
                EXPECT_TRUE(c.handed(*opener, fresh));
            }
        } else {
            EXPECT_EQ(h.app().navigationController()->count(), depth);
        }
        // Scripts recur between rows, partidos_iphone.php for one. Without clearing, its second
        // row would count two requests where exactly one is expected.
        h.server().clearRequests();
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

TEST_F(DirectivaVolver, AHandOffReachesOnlyTheOpenerWhileItIsOnTheStack) {
    // From the jobs screen for members: the members reply is fetched but the
    // jobs screen has no setter for it and keeps its data.
    auto jobs = TrabajosViewController::make();
    // The old data differs from the members reply set below, so an overwrite would show in the
    // last comparison.
    const Json old = {{"salida", {{"error", 0}}}, {"antiguo", 1}};
    jobs->setDict(old);
    // The value 4 is the one the members row uses, but here the opener is the jobs screen. The
    // fetch follows indScroll, while the hand-over also depends on the opener's type.
    open(
        board(offers({4})), [](auto& s) { s.setIndScroll(4); }, jobs);
    h.server().reply("socios_iphone.php", Json{{"socios", 12}});
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.requestsTo("socios_iphone.php").size(), 1u);
    EXPECT_EQ(h.topScreen(), jobs);
    EXPECT_EQ(jobs->dict, common::Reply(old));

    // An opener no longer on the stack gets nothing; the pop still happens.
    auto squad = squad::PlantillaViewController::make();
    auto other = BancoViewController::make();
    h.app().navigationController()->push(squad, false);
    h.runUntilIdle();
    // The shop is put together by hand because the opener must be recorded first and another
    // screen must then take its place beneath the shop.
    shop = DirectivaViewController::make();
    shop->setDict(board(offers({13})));
    shop->setIndScroll(13);
    shop->setOpener(common::BoardShopOpener::of(*squad));
    // This takes the squad off the stack, but the local pointer keeps it alive. The test therefore
    // shows that being on the stack is what counts, not merely still existing.
    h.app().navigationController()->popToRoot(false);
    h.app().navigationController()->push(other, false);
    h.app().navigationController()->push(shop, false);
    h.runUntilIdle();
    h.server().reply("plantilla_iphone.php", Json{{"porteros", Json::array()}});
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), other);
    EXPECT_FALSE(squad->dictPlantilla);
}

// The squad screen opens the shop in every row, and something is done in the shop before back is
// tapped. With indScroll 13 and nothing done, back would fetch the squad; here the first two rows
// must not.
TEST_F(DirectivaVolver, WhatTheScreenDidMeanwhileDecidesTheWayBack) {
    struct Case {
        const char* what;
        int indScroll;
        // Returns void because ASSERT_TRUE leaves a function with a plain return.
        std::function<void()> meanwhile;
        bool home;              // else one screen back
        const char* notFetched; // the opener's script, never asked
    } cases[] = {
        {"an offer outside the table bought", 13,
         [this] { ASSERT_TRUE(tapIn(1, &TableCellDirectiva::btnEscudos)); }, true,
         "plantilla_iphone.php"},
        {"more money asked", 13,
         [this] {
             // Set before the segment is switched, so the dearer offer is already there when the
             // equipment list is asked for.
             h.server().reply("junta_equipamiento_iphone.php",
                              board(Json::array({directiva_test::offer(7, {{"coste", 9000}})})));
             ASSERT_TRUE(h.selectSegment("scTienda", 1));
             ASSERT_TRUE(tapIn(0, &TableCellDirectiva::btnCoste));
             ASSERT_TRUE(h.tap("btnMasX"));
         },
         false, "plantilla_iphone.php"},
        {"the home desk's shop after an outside offer", -1,
         [this] { ASSERT_TRUE(tapIn(1, &TableCellDirectiva::btnEscudos)); }, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto squad = squad::PlantillaViewController::make();
        open(
            board(offers({13, 5})), [&](auto& s) { s.setIndScroll(c.indScroll); }, squad);
        // Set once the shop is open, ready for any reload of the board that the row's action
        // causes.
        h.server().reply("junta_directiva_iphone.php", board(offers({13, 5})));
        c.meanwhile();
        h.advance(1.0);
        ASSERT_TRUE(h.tap("btnAtras"));
        // The explicit conversion gives both arms of the conditional the same pointer type.
        EXPECT_EQ(h.topScreen(),
                  c.home ? h.app().navigationController()->controllerAt(0) : ui::ViewControllerPtr(squad));
        if (*c.notFetched) {
            EXPECT_TRUE(h.requestsTo(c.notFetched).empty());
        }
        // Requests need no clearing here: the rows that name a script name the same one and expect
        // it never to be asked.
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

// Three back taps ask the same script and get a dropped connection, unreadable bytes and then a
// good reply. Only the last may change the squad or leave the shop.
TEST_F(DirectivaVolver, AFailedOrUnreadableRefetchLeavesTheShopOnScreen) {
    auto squad = squad::PlantillaViewController::make();
    const Json old = {{"porteros", Json::array()}};
    squad->setDictPlantilla(old);
    open(
        board(offers({13})), [](auto& s) { s.setIndScroll(13); }, squad);
    h.server().reply("plantilla_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topScreen(), shop);
    // The alert is dismissed before back is tapped again, and the next alert seen is then a new
    // one.
    ASSERT_TRUE(h.tapAlertButton(0));

    h.server().replyBytes("plantilla_iphone.php", "not json");
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topScreen(), shop);
    // Checked after both failures: the squad still holds its old reply, so nothing is handed over
    // until a reply can be read.
    EXPECT_EQ(squad->dictPlantilla, common::Reply(old));
    ASSERT_TRUE(h.tapAlertButton(0));

    // Back again repeats the whole return.
    const Json fresh = {{"porteros", Json::array({{{"id_jugador", "1"}, {"nombre", "New"}}})}};
    h.server().reply("plantilla_iphone.php", fresh);
    ASSERT_TRUE(h.tap("btnAtras"));
    // Failed attempts count too: one closed connection, one unreadable answer and one success make
    // three.
    EXPECT_EQ(h.requestsTo("plantilla_iphone.php").size(), 3u);
    EXPECT_EQ(h.topScreen(), squad);
    EXPECT_EQ(squad->dictPlantilla, common::Reply(fresh));
    // The old reply had no goalkeepers, so this name can only come from the fresh one.
    EXPECT_TRUE(h.isVisible("\"New\""));
}

// Uses the same opener and indScroll 13 that make back fetch the squad. Home skips both the fetch
// and the opener, going straight to the bottom of the stack.
TEST_F(DirectivaVolver, HomeLeavesWithoutFetching) {
    auto squad = squad::PlantillaViewController::make();
    open(
        board(offers({13})), [](auto& s) { s.setIndScroll(13); }, squad);
    ASSERT_TRUE(h.tap("btnHome"));
    EXPECT_EQ(h.topScreen(), h.app().navigationController()->controllerAt(0));
    EXPECT_TRUE(h.requestsTo("plantilla_iphone.php").empty());
}

} // namespace
} // namespace zarvo::club
