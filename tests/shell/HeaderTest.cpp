// The club header: its fill from the stored record or the server's reply,
// the home desk's badges and action button, and the energy countdown.
#include "common/SessionStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProgressView.h"
#include "shell/EnergyCountdown.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;

// Base record with energy below its maximum (8 of 10), a recharge of 3 and a period of 5 minutes,
// the figures the countdown tests reckon with. Fields passed in are laid over it key by key:
// record({{"escudos", "31"}}) changes that one value, and a key the base lacks, such as
// convo_realizada, is added.
Json record(Json changes = Json::object()) {
    Json r = {{"user_vq", "1001"},
              {"idioma", "en"},
              {"nombre", "Demo"},
              {"presupuesto", "1.200.000"},
              {"energia", "8"},
              {"energia_maxima", "10"},
              {"energia_recarga", "3"},
              {"config_energia_time", "5"},
              {"countdown_energia", "0"},
              {"countdown_energia_fake", "00:00"},
              {"experiencia", "120"},
              {"siguiente_nivel", "200"},
              {"nivel", "2"},
              {"nivel_%", "0.25"},
              {"escudos", "25"},
              {"socios", "340"},
              {"fecha_jornada", "J. 12"},
              {"puntos_jornada", "37"}};
    r.update(changes);
    return r;
}

// Writes the defaults directly, as an array of one record, the same shape the server's reply
// carries under "session".
void storeRecord(const Json& r) {
    fd::UserDefaults::standard().set("session", Json::array({r}));
}

Json stored() {
    return common::SessionStore::record();
}

// The header keeps its figures while hidden (under the login, in these tests).
std::string headerText(const AppHarness& h, const char* outlet) {
    // A label that isn't found yields a text naming its outlet, so the comparison fails with a
    // readable message instead of following a null pointer.
    const auto label = h.findAny<ui::Label>(outlet);
    return label ? label->text() : "<no label " + std::string(outlet) + ">";
}

// Launched to the login with the record stored, then one fill from the store.
void launchAndFill(AppHarness& h, const Json& r) {
    // The record has to be in place before the launch, because the start-up refresh already works
    // from the stored session.
    storeRecord(r);
    h.launchToLogin();
    // The desk's appearance at start-up refreshes from the server.
    h.runUntilIdle();
    // Start-up traffic is forgotten here, so a later count of requests covers just what the test
    // itself sets off.
    h.server().clearRequests();
    h.app().headerFillFromStoredRecord();
    h.runUntilIdle();
}

TEST(EnergyCountdownText, PadsMinutesAndSeconds) {
    // The number is a count of seconds: 605 is 10 x 60 + 5, hence 10:05. 9 pads both halves, 600
    // leaves the seconds at zero, and 3599 is the last value before a full hour.
    for (const auto& [m, text] : std::vector<std::pair<int, std::string>>{
             {605, "10:05"}, {65, "01:05"}, {9, "00:09"}, {600, "10:00"}, {3599, "59:59"}}) {
        EXPECT_EQ(EnergyCountdown::text(m), text) << m;
    }
}

TEST(HeaderFill, ShowsTheRecordInTheHeaderAndTheDesk) {
    AppHarness h;
    // One count is a string and the other a number on purpose: the fill has to accept both kinds.
    launchAndFill(
        h, record({{"mensajes_sin_leer", "3"}, {"inst_sin_recoger", 2}, {"dir_carnet", "1"}}));
    auto& app = h.app();
    EXPECT_EQ(headerText(h, "lblPresupuesto"), "1.200.000 €");
    EXPECT_EQ(headerText(h, "lblEnergia_user"), "8");
    EXPECT_EQ(headerText(h, "lblEnergia"), "10");
    EXPECT_EQ(headerText(h, "lblExp_user"), "120");
    EXPECT_EQ(headerText(h, "lblExp"), "200");
    EXPECT_EQ(headerText(h, "lblNivel"), "2");
    EXPECT_EQ(headerText(h, "lblEscudos"), "25");
    EXPECT_EQ(headerText(h, "lblSocios"), "340");
    // The bar takes "nivel_%" as it stands, a fraction from 0 to 1. It is not worked out from the
    // experience figures, which would give 120 / 200 = 0.6.
    EXPECT_FLOAT_EQ(h.findAny<ui::ProgressView>("barraExperiencia")->progress(), 0.25f);
    EXPECT_FALSE(h.findAny("imgDravik")->hidden());
    // The 3 is energia_recarga. This wording belongs to a club below its maximum energy; a full
    // one reads "Energy", as the recharge test shows.
    EXPECT_EQ(headerText(h, "txtTiempoEnergia"), "+ 3 Refill in");

    auto& desk = *app.rootController;
    EXPECT_EQ(desk.btnEnfrentamiento->currentTitle(), "J. 12");
    ASSERT_TRUE(desk.btnEnfrentamiento->currentBackgroundImage());
    EXPECT_EQ(desk.btnEnfrentamiento->currentBackgroundImage()->name(),
              "puntuacion_escritorio.png");
    EXPECT_EQ(desk.lblPuntosJornada->text(), "37 pts");
    EXPECT_FALSE(desk.imgFlecha->hidden());
    EXPECT_FALSE(desk.lblMsgSinLeer->hidden());
    EXPECT_EQ(desk.lblMsgSinLeer->text(), "3");
    EXPECT_EQ(desk.btnMensajes->currentBackgroundImage()->name(), "mensajes_on.png");
    EXPECT_FALSE(desk.imgInstSinRecoger->hidden());
    EXPECT_EQ(desk.lblInstSinRecoger->text(), "2");
    // The icon badge is the sum of both counts, 3 messages + 2 installations.
    EXPECT_EQ(h.application().iconBadgeNumber(), 5);

    // Both counts back to none: badges hidden, icon badge 0.
    common::SessionStore::patch({{"mensajes_sin_leer", "0"}, {"inst_sin_recoger", "0"}});
    // The patch alone brings this about: no fill is called and the run loop is not turned before
    // these checks, so the desk follows the store synchronously.
    EXPECT_TRUE(desk.lblMsgSinLeer->hidden());
    EXPECT_TRUE(desk.imgMsgSinLeer->hidden());
    EXPECT_TRUE(desk.lblInstSinRecoger->hidden());
    EXPECT_TRUE(desk.imgInstSinRecoger->hidden());
    EXPECT_EQ(desk.btnMensajes->currentBackgroundImage()->name(), "mensajes_off.png");
    EXPECT_EQ(h.application().iconBadgeNumber(), 0);
}

TEST(HeaderFill, BudgetColourFollowsTheIntegerValue) {
    struct Case {
        const char* presupuesto;
        ui::Color colour;
    };
    // Just the part before the first dot decides the colour. "-1.234" counts as -1 and turns red,
    // while "-0.500" counts as 0 and stays white; dropping the dots as thousands marks would make
    // it -500 and red.
    for (const Case c :
         {Case{"-1.234", ui::Color::red()}, Case{"0", ui::Color::whiteColor()},
          Case{"-0.500", ui::Color::whiteColor()}, Case{"1.200.000", ui::Color::whiteColor()}}) {
        SCOPED_TRACE(c.presupuesto);
        AppHarness h;
        launchAndFill(h, record({{"presupuesto", c.presupuesto}}));
        EXPECT_EQ(h.findAny<ui::Label>("lblPresupuesto")->textColor(), c.colour);
    }
}

TEST(HeaderFill, ActionButtonFollowsCallUpAndLineUp) {
    struct Case {
        const char* convo;
        const char* ali;
        const char* target;
        const char* title;
    };
    // The call-up comes first: until convo_realizada is "1" the button leads to the squad. After
    // that the target is the line-up in both cases, and ali_realizada changes the title alone.
    for (const Case c : {Case{"0", "0", "convocatoriaView", "Pick your squad"},
                         Case{"1", "0", "alineacionView", "Set your line-up"},
                         Case{"1", "1", "alineacionView", "See line-up"}}) {
        SCOPED_TRACE(std::string(c.convo) + c.ali);
        AppHarness h;
        launchAndFill(h, record({{"convo_realizada", c.convo}, {"ali_realizada", c.ali}}));
        // A second fill must not leave two targets behind.
        h.app().headerFillFromStoredRecord();
        auto& desk = *h.app().rootController;
        const auto& button = *desk.btnAccion;
        // hasTarget would also hold with a stale second target, so the count is what shows that a
        // fill replaces the old action instead of adding to it.
        EXPECT_EQ(button.targetCount(ui::ControlEvent::TouchUpInside), 1u);
        EXPECT_TRUE(button.hasTarget(&desk, c.target, ui::ControlEvent::TouchUpInside));
        EXPECT_EQ(button.currentTitle(), c.title);
    }
}

TEST(HeaderRefresh, APatchFillsFromTheStoreAndTheNextRefreshAsksTheServer) {
    AppHarness h;
    storeRecord(record());
    // This reply serves both the start-up refresh and the explicit one further down.
    h.server().reply("session_iphone.php",
                     Json{{"session", Json::array({record({{"escudos", "31"}})})}});
    h.launchToLogin();
    h.runUntilIdle();
    // The start-up reply has put 31 into the store. Going back to the base record makes the 31 at
    // the end proof of a second reply.
    storeRecord(record());
    h.server().clearRequests();

    common::SessionStore::patch({{"escudos", "99"}});
    h.runUntilIdle();
    EXPECT_EQ(headerText(h, "lblEscudos"), "99");
    // The new figure reached the header with no request sent. headerUpdate() stands at 1 after
    // such a fill, and the refresh that follows does go to the server.
    EXPECT_EQ(h.server().countTo("session_iphone.php"), 0u);
    EXPECT_EQ(h.app().headerUpdate(), 1);

    h.app().datosCabeceraEscritorio();
    h.runUntilIdle();
    auto sent = h.server().lastTo("session_iphone.php");
    ASSERT_TRUE(sent);
    // The desk's refresh marks itself with "escritorio"; plain datosCabecera() sends no such
    // field. "amigos" is absent because myList was not filled.
    EXPECT_EQ(sent->field("escritorio"), "1");
    EXPECT_EQ(sent->field("idioma"), "en");
    EXPECT_FALSE(sent->hasField("amigos"));
    // The post carries the store as it was before the reply, patched 99 included. The 31 arrives
    // afterwards and overwrites it.
    EXPECT_EQ(Json::parse(sent->field("misesion"))[0]["escudos"], "99");
    // The reply's record replaces the stored one and fills the header.
    EXPECT_EQ(stored()["escudos"], "31");
    EXPECT_EQ(headerText(h, "lblEscudos"), "31");
}

// A reply whose "session" holds no record, or one too large to keep, leaves
// the stored record: the next request posts it, and the defaults stay small.
TEST(HeaderRefresh, ARefreshWithoutAUsableRecordKeepsTheStoredOne) {
    const std::string big(2 * 1024 * 1024, 'x');
    const std::string huge(30 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        server::Reply reply;
    };
    // The first three replies have a "session" without any object in it. The last two hold a
    // well-formed record that is too large, with energia at "3", so a record kept by mistake would
    // show as 3 where 8 is expected. The streamed one announces no length up front, so its size
    // shows only as it arrives.
    const Case cases[] = {
        {"an empty list", server::Reply::json(Json{{"session", Json::array()}})},
        {"a null", server::Reply::json(Json{{"session", Json::array({nullptr})}})},
        {"a text", server::Reply::json(Json{{"session", Json::array({"x"})}})},
        {"a record of 2 MB",
         server::Reply::json(
             Json{{"session", Json::array({record({{"nombre", big}, {"energia", "3"}})})}})},
        {"a record of 30 MB, streamed",
         server::Reply::chunked(R"({"session":[{"energia":"3","nombre":")" + huge + R"("}]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        storeRecord(record());
        // An object without "session" lets the start-up refresh pass without touching the stored
        // record, so each case begins from record().
        h.server().reply("session_iphone.php", Json::object());
        h.launchToLogin();
        h.runUntilIdle();
        h.server().reply("session_iphone.php", c.reply);
        h.app().datosCabecera();
        h.runUntilIdle();
        EXPECT_EQ(stored(), record());
        EXPECT_EQ(headerText(h, "lblEnergia_user"), "8");
        // An alert is neither demanded nor forbidden by this test. If one came up it is closed, so
        // that the next refresh starts with nothing on top.
        if (auto alert = h.topAlert()) {
            alert->dismissWithClickedButtonIndex(0, false);
        }

        // The second refresh looks at the outgoing side: what is posted must still be an array
        // with the one original record.
        h.server().reply("session_iphone.php", Json::object());
        h.app().datosCabecera();
        h.runUntilIdle();
        auto sent = h.server().lastTo("session_iphone.php");
        ASSERT_TRUE(sent);
        EXPECT_EQ(Json::parse(sent->field("misesion")), Json::array({record()}));
        // The file on disk is measured too, since an oversized record could be absent from the
        // session and still have been written. 64 KB is far above the small record and far below 2
        // MB.
        EXPECT_LT(std::filesystem::file_size(fd::UserDefaults::standard().filePath()), 64u * 1024);
    }
}

TEST(HeaderRefresh, FriendsGoAlongOnlyWhenThereAreSome) {
    AppHarness h;
    storeRecord(record());
    h.server().reply("session_iphone.php", Json::object());
    h.launchToLogin();
    // One uid is a string and the other a number; both must reach the server in the kind they had,
    // as compact JSON.
    h.app().myList = Json::array({Json{{"uid", "77"}}, Json{{"uid", 78}}});
    h.app().datosCabecera();
    h.runUntilIdle();
    auto sent = h.server().lastTo("session_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("amigos"), R"([{"uid":"77"},{"uid":78}])");
    EXPECT_FALSE(sent->hasField("escritorio"));
    // A reply without "session" keeps the stored record.
    EXPECT_EQ(stored(), record());
}

TEST(EnergyCountdownRun, ShowsTheTimeLeftEverySecond) {
    AppHarness h;
    // The two fields differ so their roles can be told apart: countdown_energia_fake is the text
    // shown at once by the fill, countdown_energia the seconds the ticks count. The first tick
    // shows 605 before taking one off, the second shows 604.
    launchAndFill(h, record({{"countdown_energia", "605"}, {"countdown_energia_fake", "10:06"}}));
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "10:06");
    h.advance(1.0);
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "10:05");
    h.advance(1.0);
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "10:04");
}

TEST(EnergyCountdownRun, ARecordAtZeroBelowTheMaximumStartsAFullPeriod) {
    AppHarness h;
    // With energy at 8 of 10 and no seconds left, the period comes from config_energia_time: 5
    // minutes are 300 seconds, shown whole on the first tick.
    launchAndFill(h, record({{"countdown_energia", "0"}}));
    h.advance(1.0);
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "05:00");
}

TEST(EnergyCountdownRun, AtZeroRechargesTheStoredRecord) {
    struct Case {
        const char* energia;
        const char* energy;
        const char* countdown;
        bool running;
    };
    // 8 + 3 would be 11, so the energy is capped at 10, the countdown is stored as 0 and stops. 2
    // + 3 gives 5, still below 10, so a new period of 300 seconds begins; 299 is stored because
    // its first second is already counted.
    for (const Case c : {Case{"8", "10", "0", false}, Case{"2", "5", "299", true}}) {
        SCOPED_TRACE(c.energia);
        AppHarness h;
        // With 1 second left, the first tick shows 00:01 and the second finds zero and recharges.
        launchAndFill(h, record({{"energia", c.energia}, {"countdown_energia", "1"}}));
        h.advance(1.0);
        EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "00:01");
        h.advance(1.0);
        const Json r = stored();
        EXPECT_EQ(r["energia"], c.energy);
        // The energy is kept under two keys, and a recharge has to write both or they drift apart.
        EXPECT_EQ(r["USER_ENERG"], c.energy);
        EXPECT_EQ(r["countdown_energia"], c.countdown);
        EXPECT_EQ(r["countdown_energia_fake"], "00:00");
        EXPECT_EQ(headerText(h, "lblEnergia_user"), c.energy);
        EXPECT_EQ(h.app().clubHeader().countdownRunning(), c.running);
        // The recharge is reckoned on the device and written to the store; no header request goes
        // with it.
        EXPECT_EQ(h.server().countTo("session_iphone.php"), 0u);
        h.advance(1.0);
        if (c.running) {
            EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "04:59");
            EXPECT_EQ(headerText(h, "txtTiempoEnergia"), "+ 3 Refill in");
        } else {
            EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "");
            EXPECT_EQ(headerText(h, "txtTiempoEnergia"), "Energy");
        }
    }
}

TEST(EnergyCountdownRun, AFillWhileItRunsMovesTheTimeButKeepsTheBeat) {
    AppHarness h;
    launchAndFill(h, record({{"countdown_energia", "100"}}));
    // One tick has passed and the next is due at 2.0 seconds, so the patch falls between two
    // beats.
    h.advance(1.5);
    // A restarted timer would tick one second after this fill, not half a second.
    common::SessionStore::patch({{"countdown_energia", "50"}});
    h.advance(0.5);
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "00:50");
}

TEST(EnergyCountdownRun, WithoutARecordTheCountdownStops) {
    AppHarness h;
    launchAndFill(h, record({{"countdown_energia", "100"}}));
    ASSERT_TRUE(h.app().clubHeader().countdownRunning());
    fd::UserDefaults::standard().remove("session");
    // The fill finds no record and must stop the timer as well as blank the label; otherwise the
    // next tick would write the time back.
    h.app().headerFillFromStoredRecord();
    EXPECT_FALSE(h.app().clubHeader().countdownRunning());
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "");
    // Two more seconds would show a tick that was still pending.
    h.advance(2.0);
    EXPECT_EQ(headerText(h, "lblTiempoEnergia"), "");
}

} // namespace
} // namespace zarvo::shell
