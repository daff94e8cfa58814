// The home desk: its gates, its logout or delete button, the tips once, the
// banner poll, and what a person sees of it after login.
#include "shell/RootViewController.h"
#include "common/SessionStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/render/Screenshot.h"
#include "platform/services/AdBannerView.h"
#include "shell/LoginViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/Picture.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <utility>

#include <filesystem>
#include <optional>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using platform::services::AdBannerView;
using server::Json;
using testing::AppHarness;

Json record(Json changes = Json::object()) {
    Json r = {{"user_vq", "812"},
              {"id_fb", "0"},
              {"idioma", "en"},
              {"nombre", "Atlético Demo"},
              {"jugando", "1"},
              {"config_iphone_abierto", "1"},
              {"version_obsoleta", "1.0"},
              {"config_iad_abierto", "0"},
              {"presupuesto", "1.200.000"},
              {"energia", "8"},
              {"energia_maxima", "10"},
              {"energia_recarga", "1"},
              {"config_energia_time", "5"},
              {"countdown_energia", "605"},
              {"countdown_energia_fake", "10:06"},
              {"experiencia", "120"},
              {"siguiente_nivel", "200"},
              {"nivel", "2"},
              {"nivel_%", "0.6"},
              {"escudos", "25"},
              {"socios", "340"},
              {"fecha_jornada", "Jornada 12"},
              {"puntos_jornada", "37"},
              {"convo_realizada", "1"},
              {"ali_realizada", "0"},
              {"mensajes_sin_leer", "3"},
              {"inst_sin_recoger", "1"}};
    r.update(changes);
    return r;
}

// The record stored and the login gone: the desk appears, its header
// refresh answered with the same record.
void launchToDesk(AppHarness& h, const Json& r, bool closeNotice = true) {
    fd::UserDefaults::standard().set("session", Json::array({r}));
    h.server().reply("session_iphone.php", Json{{"session", Json::array({r})}});
    h.launchToLogin();
    h.server().clearRequests();
    h.app().rootController->dismissModal(false);
    h.runUntilIdle();
    // The first appearance of a run puts the new-version notice over the desk.
    if (closeNotice) {
        ASSERT_TRUE(h.tap("btnClose"));
    }
}

// Covered by the login and shown again, as after a logout and a new login.
void appearAgain(AppHarness& h) {
    h.app().rootController->presentModal(h.app().loginScreen(), false);
    h.runUntilIdle();
    h.app().rootController->dismissModal(false);
    h.runUntilIdle();
}

TEST(HomeDeskGates, MaintenanceObsoleteVersionAndAFinishedGame) {
    struct Case {
        const char* name;
        Json changes;
        std::string closed;   // lblClosed
        std::string appStore; // lblAppStore
        bool fullHeader;
    };
    const Case cases[] = {
        {"maintenance",
         {{"config_iphone_abierto", "0"}, {"version_obsoleta", "9.0"}},
         "We are improving the game. Come back soon.",
         "",
         false},
        {"same version",
         {{"version_obsoleta", "2.5"}},
         "",
         "This version can no longer be used. Get the new one.",
         false},
        {"older version", {{"version_obsoleta", "2.4"}}, "", "", true},
        {"finished game", {{"jugando", "0"}}, "", "", false},
        // Only the server opens the game: a record without the flag is closed.
        {"no flag", Json::object(), "We are improving the game. Come back soon.", "", false},
        {"empty flag",
         {{"config_iphone_abierto", ""}},
         "We are improving the game. Come back soon.",
         "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        Json r = record(c.changes);
        if (std::string(c.name) == "no flag") {
            r.erase("config_iphone_abierto");
        }
        launchToDesk(h, r, false);
        auto& app = h.app();
        const bool closed = !c.closed.empty() || !c.appStore.empty();
        EXPECT_EQ(h.isVisible("closedView"), closed);
        EXPECT_EQ(app.lblClosed->text(), c.closed);
        EXPECT_EQ(app.lblAppStore->text(), c.appStore);
        EXPECT_EQ(h.isVisible("btnAppStore"), !c.appStore.empty());
        EXPECT_EQ(app.compactHeader().cabeceraNoData->superview() == nullptr, c.fullHeader);
        // The steps after the gates run in every case.
        auto sent = h.server().lastTo("session_iphone.php");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->field("escritorio"), "1");
        EXPECT_EQ(app.rootController->txtResUltJornada->text(), "Last match-day:");
        EXPECT_EQ(app.rootController->lblNombreUsu->text(), "Atlético Demo");
    }
}

// Without a record nothing can close the game: neither gate applies.
TEST(HomeDeskGates, NoRecordClosesNothing) {
    for (const Json& session : {Json::array(), Json::array({Json::object()})}) {
        AppHarness h;
        fd::UserDefaults::standard().set("session", session);
        h.launchToLogin();
        h.app().rootController->dismissModal(false);
        h.runUntilIdle();
        EXPECT_FALSE(h.isVisible("closedView"));
        EXPECT_EQ(h.app().lblClosed->text(), "");
    }
}

// The squad building never takes the action button's place: an established
// manager whose record still carries "disponible" reaches the call-up.
TEST(HomeDeskSquadBuilding, ShowsBesideTheActionButtonWhileTheBudgetIsCarried) {
    struct Case {
        const char* name;
        std::optional<const char*> disponible;
        bool building;
    };
    const Case cases[] = {
        {"absent", std::nullopt, false},
        {"empty", "", false},
        {"zero", "0", true},
        {"an amount", "250000000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        Json r = record({{"convo_realizada", "0"}});
        if (c.disponible) {
            r["disponible"] = *c.disponible;
        }
        launchToDesk(h, r);
        auto& desk = *h.app().rootController;
        EXPECT_EQ(h.isVisible("btnConfeccionar"), c.building);
        ASSERT_TRUE(h.isVisible("btnAccion"));
        // Side by side, neither over the other.
        EXPECT_FALSE(desk.btnAccion->frame().intersects(desk.btnConfeccionar->frame()) &&
                     c.building);
        EXPECT_FLOAT_EQ(desk.btnAccion->frame().width(), c.building ? 132 : 304);

        h.server().reply("convocatoria_iphone.php", Json{{"salida", Json::object()}});
        ASSERT_TRUE(h.tap("btnAccion"));
        EXPECT_EQ(h.server().countTo("convocatoria_iphone.php"), 1u);
    }
}

TEST(HomeDeskLogoutButton, FollowsTheKindOfAccount) {
    struct Case {
        const char* idFb;
        const char* userVq;
        const char* title;
        const char* action;
        bool logout2Shown;
    };
    for (const Case c : {Case{"5", "812", "Log out", "logoff", true},
                         Case{"0", "812", "Delete game", "bajaUsu", false}}) {
        SCOPED_TRACE(c.action);
        AppHarness h;
        launchToDesk(h, record({{"id_fb", c.idFb}, {"user_vq", c.userVq}}));
        appearAgain(h);
        auto& desk = *h.app().rootController;
        EXPECT_EQ(desk.btnLogoff->currentTitle(), c.title);
        EXPECT_EQ(desk.btnLogoff->targetCount(ui::ControlEvent::TouchUpInside), 1u);
        EXPECT_TRUE(desk.btnLogoff->hasTarget(&h.app(), c.action, ui::ControlEvent::TouchUpInside));
        EXPECT_EQ(h.app().compactHeader().btnLogout2->hidden(), !c.logout2Shown);
    }

    // An account of neither kind keeps the button as it was.
    AppHarness h;
    launchToDesk(h, record());
    common::SessionStore::patch({{"user_vq", "0"}});
    appearAgain(h);
    auto& desk = *h.app().rootController;
    EXPECT_EQ(desk.btnLogoff->currentTitle(), "Delete game");
    EXPECT_TRUE(desk.btnLogoff->hasTarget(&h.app(), "bajaUsu", ui::ControlEvent::TouchUpInside));
    ASSERT_TRUE(h.tap("btnLogoff"));
    EXPECT_TRUE(h.isVisible("BajaUserView"));
}

TEST(HomeDeskTips, OpenOnceAfterTheFirstSquad) {
    {
        AppHarness h;
        fd::UserDefaults::standard().set("aparece_zuk", "1");
        launchToDesk(h, record());
        EXPECT_TRUE(h.isVisible("consejosView"));
        EXPECT_EQ(h.app().helpAndTips().tips().labelConsejos->text(), "Tips");
        EXPECT_EQ(fd::textValue(fd::UserDefaults::standard().object("aparece_zuk")), "0");
        ASSERT_TRUE(h.tap("cerrarConsejos"));
        appearAgain(h);
        EXPECT_FALSE(h.isVisible("consejosView"));
    }
    {
        AppHarness h;
        fd::UserDefaults::standard().set("aparece_zuk", "1");
        launchToDesk(h, record({{"jugando", "0"}}));
        EXPECT_FALSE(h.isVisible("consejosView"));
        EXPECT_EQ(fd::textValue(fd::UserDefaults::standard().object("aparece_zuk")), "1");
    }
}

TEST(HomeDeskHelp, InfoOpensThePageAndTheTipsButtonTheTips) {
    AppHarness h;
    h.server().reply("help_iphone/ayuda_seccion.php",
                     server::Reply::bytes("<p>Escritorio</p>", "text/html"));
    launchToDesk(h, record());
    ASSERT_TRUE(h.tap("btnInfo"));
    EXPECT_TRUE(h.isVisible("helpView"));
    auto sent = h.server().lastTo("help_iphone/ayuda_seccion.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("seccion"), "ayuda_portada_en");
    ASSERT_TRUE(h.tap("cerrarAyuda"));
    ASSERT_TRUE(h.tap("btnConsejos"));
    EXPECT_TRUE(h.isVisible("consejosView"));
}

TEST(HomeDeskBanner, WaitsForTheNoticeToCloseThenAttachesAtOnce) {
    AppHarness h;
    launchToDesk(h, record({{"config_iad_abierto", "1"}, {"config_iad_min_version", "4.0"}}),
                 false);
    auto& desk = *h.app().rootController;
    ASSERT_TRUE(h.isVisible("DescatalogedView"));
    h.advance(3.0);
    EXPECT_EQ(desk.dailyYet, 1);
    EXPECT_EQ(desk.iADBannerView, nullptr);
    EXPECT_EQ(AdBannerView::shared()->superview(), nullptr);

    h.server().clearRequests();
    ASSERT_TRUE(h.tap("btnClose"));
    EXPECT_FALSE(h.isVisible("DescatalogedView"));
    EXPECT_EQ(desk.newsYet, 1);
    // The notice's close asks the server for the header.
    EXPECT_EQ(h.server().countTo("session_iphone.php"), 1u);
    ASSERT_NE(desk.iADBannerView, nullptr);
    EXPECT_EQ(desk.iADBannerView->superview(), desk.view());
    EXPECT_FLOAT_EQ(desk.iADBannerView->center().y, 460 + 25 + 44);
    desk.iADBannerView->simulateLoad();
    h.advance(0.5);
    EXPECT_FLOAT_EQ(desk.iADBannerView->center().y, 460 - 25 - 44);
    EXPECT_FLOAT_EQ(desk.contentView->frame().height(), 410);

    // Taken by another screen, it comes back at the next appearance.
    auto other = ui::View::make(ui::Rect(0, 0, 320, 460));
    other->addSubview(desk.iADBannerView);
    appearAgain(h);
    EXPECT_EQ(AdBannerView::shared()->superview(), desk.view());
    // The notice came once in this run.
    EXPECT_FALSE(h.isVisible("DescatalogedView"));
}

// The picture a person sees: the desk after login, header filled.
TEST(HomeDeskScreenshot, TheDeskAfterLoginWithItsHeader) {
    AppHarness h;
    Json r = AppHarness::homeRecord();
    r.update(record());
    h.server().reply("session_iphone.php", Json{{"session", Json::array({r})}});
    h.launchToHome(AppHarness::Launch{}, r);
    ASSERT_TRUE(h.tap("btnClose"));
    h.advance(1.0);
    const auto path = h.screenshotOf("RootViewController");

    for (const char* text :
         {"\"1.200.000 €\"", "\"10:05\"", "\"Set your line-up\"", "\"Jornada 12\"", "\"37 pts\"",
          "\"Messages\"", "\"3\"", "\"Delete game\"", "\"Atlético Demo\""}) {
        EXPECT_TRUE(h.isVisible(text)) << text;
    }
    // The club header's band is drawn at the top, below the status strip.
    const testing::Picture pic(path);
    ASSERT_TRUE(pic.ok()) << pic.error();
    EXPECT_TRUE(pic.at(300, 20 + 58).near({16, 40, 72}, 4));
    // The messages envelope is closed: its flap folds to the middle, so its
    // lower corners are plain paper (a cross there reads as a broken picture).
    const auto messages = h.areaOf("btnMensajes");
    ASSERT_GT(messages.w, 40);
    for (const auto& [dx, dy] : {std::pair{14, 29}, {31, 29}, {23, 29}}) {
        EXPECT_TRUE(pic.at(messages.x + dx, messages.y + dy).light(240)) << dx << ", " << dy;
    }
    // Help and tips show the pictures every screen's bar shows.
    EXPECT_EQ(h.find("btnInfo")->visibleImageName(), "boton_info.png");
    EXPECT_EQ(h.find("btnConsejos")->visibleImageName(), "boton_consejos.png");
}

} // namespace
} // namespace zarvo::shell
