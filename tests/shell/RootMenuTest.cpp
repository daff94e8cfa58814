// The home desk's menu: each button's request, its reply test and the screen
// it pushes with what that screen is handed; the kept screens on later visits.
#include "club/DirectivaViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/TrabajosViewController.h"
#include "lineup/AlineacionViewController.h"
#include "lineup/ConvocatoriaViewController.h"
#include "market/Mercado2ViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/ui/NavigationController.h"
#include "shell/DeskSupport.h"
#include "shell/MensajesViewController.h"
#include "shell/MiCuentaViewController.h"
#include "shell/Root2ViewController.h"
#include "squad/ConfeccionarPlantillaViewController.h"

#include <functional>

namespace zarvo::shell {
namespace {

namespace ui = platform::ui;
using common::Reply;
using desks::deskRecord;
using desks::expectSession;
using desks::launchToDesk;
using desks::marked;
using server::Json;
using testing::AppHarness;

// The body starts with "<html>" and is no JSON. The table test below recognises it by that prefix
// and then expects an empty Reply, so a changed text must keep the prefix.
const server::Reply kUnreadable = server::Reply::bytes("<html>busy</html>");

// Builds {"salida": {"error": ..., "error_txt": ...}}. The code is a Json, so a row can send it as
// a number or as text: salida(2) gives 2, salida("2") gives "2". The text goes out with accepted
// replies too: salida(0) still carries "Refused", and its rows expect no alert, so the text alone
// must not raise one.
server::Reply salida(Json error, const char* text = "Refused") {
    return server::Reply::json(Json{{"salida", {{"error", error}, {"error_txt", text}}}});
}

// Runs one tap per row on a freshly launched desk. The row names the script that must be asked and
// the reply it gets, then either the screen to be pushed with its data check, or no push, with or
// without an alert.
TEST(HomeDeskMenu, EachRowTestsItsReplyAndPushesOrRefuses) {
    using Check = std::function<void(ui::ViewController&, const Reply& sent)>;
    struct Case {
        const char* name;
        // Rows written with {} hold a null Json, which the loop skips, so those run on the plain
        // deskRecord().
        Json record; // changes to the stored record
        const char* button;
        const char* script;
        server::Reply reply;
        // Compared with the top screen's className(). When it is nullptr the home desk itself must
        // still be on top.
        const char* pushed;  // nullptr: nothing pushed
        const char* message; // the refusal alert, if any
        // Runs only for rows that name a pushed screen; the others leave it empty. A row with a
        // name in pushed therefore needs a check, since calling an empty std::function throws.
        Check check;
    };
    auto partidos = [](ui::ViewController& vc, const Reply& sent) {
        EXPECT_EQ(dynamic_cast<matches::PartidosViewController&>(vc).dictPartidos, sent);
    };
    // The cast is to a reference, so a screen of another class throws std::bad_cast instead of
    // passing quietly. The other checks rely on the same.
    auto convocatoria = [](ui::ViewController& vc, const Reply& sent) {
        auto& screen = dynamic_cast<lineup::ConvocatoriaViewController&>(vc);
        EXPECT_EQ(screen.callRoot, 1);
        EXPECT_EQ(screen.dict, sent);
    };
    auto alineacion = [](ui::ViewController& vc, const Reply& sent) {
        EXPECT_EQ(dynamic_cast<lineup::AlineacionViewController&>(vc).dictAlineacion, sent);
    };
    // Besides the reply, the board shop must start with both indScroll and id_rep_jug at -1 and
    // must lead back to the home desk through its opener.
    auto directiva = [](ui::ViewController& vc, const Reply& sent) {
        auto& screen = dynamic_cast<club::DirectivaViewController&>(vc);
        EXPECT_EQ(screen.indScroll, -1);
        EXPECT_EQ(screen.id_rep_jug, -1);
        EXPECT_EQ(screen.dict, sent);
        EXPECT_TRUE(std::dynamic_pointer_cast<RootViewController>(screen.opener.screen()));
    };
    // Returns a check bound to the expected estado_ret, because two accepted codes lead to the
    // same screen: salida(2) must arrive as 2, and the text "0" as the number 0.
    auto trabajos = [](int estado) {
        return [estado](ui::ViewController& vc, const Reply& sent) {
            auto& screen = dynamic_cast<club::TrabajosViewController&>(vc);
            EXPECT_EQ(screen.estado_ret, estado);
            EXPECT_EQ(screen.dict, sent);
        };
    };
    auto instalaciones = [](ui::ViewController& vc, const Reply& sent) {
        EXPECT_EQ(dynamic_cast<club::InstalacionesViewController&>(vc).dictInst, sent);
    };
    auto mercado = [](ui::ViewController& vc, const Reply& sent) {
        EXPECT_EQ(dynamic_cast<market::Mercado2ViewController&>(vc).dict, sent);
    };
    auto miCuenta = [](ui::ViewController& vc, const Reply& sent) {
        EXPECT_EQ(dynamic_cast<MiCuentaViewController&>(vc).dict, sent);
    };
    auto mensajes = [](ui::ViewController& vc, const Reply& sent) {
        EXPECT_EQ(dynamic_cast<MensajesViewController&>(vc).dict, sent);
    };
    // With convo_realizada at "1", btnAccion asks alineacion_iphone.php for the line-up. The rows
    // without this change expect the same button to ask for the call-up.
    const Json convoHecha = {{"convo_realizada", "1"}};
    // The reply tests differ by button. Rivals and jobs accept code 2 as well as 0, while the
    // inbox refuses 2. The call-up opens even on code 1. Call-up, line-up and board shop also open
    // on an unreadable body, with an empty reply; in the other unreadable rows nothing is pushed
    // and no alert shows.
    const Case cases[] = {
        {"rivals",
         {},
         "btnPartidos",
         "partidos_iphone.php",
         salida(0),
         "PartidosViewController",
         nullptr,
         partidos},
        {"rivals with their own panel",
         {},
         "btnPartidos",
         "partidos_iphone.php",
         salida("2"),
         "PartidosViewController",
         nullptr,
         partidos},
        {"rivals refused",
         {},
         "btnPartidos",
         "partidos_iphone.php",
         salida(1, "Come back later"),
         nullptr,
         "Come back later",
         nullptr},
        {"rivals unreadable",
         {},
         "btnPartidos",
         "partidos_iphone.php",
         kUnreadable,
         nullptr,
         nullptr,
         nullptr},
        {"call-up",
         {},
         "btnAccion",
         "convocatoria_iphone.php",
         salida(1),
         "ConvocatoriaViewController",
         nullptr,
         convocatoria},
        {"call-up unreadable",
         {},
         "btnAccion",
         "convocatoria_iphone.php",
         kUnreadable,
         "ConvocatoriaViewController",
         nullptr,
         convocatoria},
        {"line-up unreadable", convoHecha, "btnAccion", "alineacion_iphone.php", kUnreadable,
         "AlineacionViewController", nullptr, alineacion},
        {"board shop",
         {},
         "btnDirectiva",
         "junta_directiva_iphone.php",
         salida(0),
         "DirectivaViewController",
         nullptr,
         directiva},
        {"board shop unreadable",
         {},
         "btnDirectiva",
         "junta_directiva_iphone.php",
         kUnreadable,
         "DirectivaViewController",
         nullptr,
         directiva},
        {"jobs without budget",
         {},
         "btnTrabajos",
         "trabajos_iphone.php",
         salida(2),
         "TrabajosViewController",
         nullptr,
         trabajos(2)},
        {"jobs",
         {},
         "btnTrabajos",
         "trabajos_iphone.php",
         salida("0"),
         "TrabajosViewController",
         nullptr,
         trabajos(0)},
        {"jobs refused",
         {},
         "btnTrabajos",
         "trabajos_iphone.php",
         salida(1, "No jobs"),
         nullptr,
         "No jobs",
         nullptr},
        {"jobs unreadable",
         {},
         "btnTrabajos",
         "trabajos_iphone.php",
         kUnreadable,
         nullptr,
         nullptr,
         nullptr},
        {"facilities",
         {},
         "btnInstalaciones",
         "instalaciones_iphone.php",
         salida(0),
         "InstalacionesViewController",
         nullptr,
         instalaciones},
        {"facilities refused",
         {},
         "btnInstalaciones",
         "instalaciones_iphone.php",
         salida(-1, "Closed"),
         nullptr,
         "Closed",
         nullptr},
        {"facilities unreadable",
         {},
         "btnInstalaciones",
         "instalaciones_iphone.php",
         kUnreadable,
         nullptr,
         nullptr,
         nullptr},
        {"player shop",
         {},
         "btnMercado",
         "mercado_iphone.php",
         salida(0),
         "Mercado2ViewController",
         nullptr,
         mercado},
        {"player shop refused",
         {},
         "btnMercado",
         "mercado_iphone.php",
         salida(3, "Sold out"),
         nullptr,
         "Sold out",
         nullptr},
        {"player shop unreadable",
         {},
         "btnMercado",
         "mercado_iphone.php",
         kUnreadable,
         nullptr,
         nullptr,
         nullptr},
        // clang-format off
        {"account", {}, "btnMiCuenta", "mi_cuenta_iphone.php", salida(0),
         "MiCuentaViewController", nullptr, miCuenta},
        {"account refused", {}, "btnMiCuenta", "mi_cuenta_iphone.php", salida(1, "Later"), nullptr,
         "Later", nullptr},
        {"account refused with -1", {}, "btnMiCuenta", "mi_cuenta_iphone.php", salida(-1, "No"),
         nullptr, "No", nullptr},
        {"account unreadable", {}, "btnMiCuenta", "mi_cuenta_iphone.php", kUnreadable, nullptr,
         nullptr, nullptr},
        {"inbox", {}, "btnMensajes", "mensajes_iphone.php", salida(0), "MensajesViewController",
         nullptr, mensajes},
        {"inbox refused", {}, "btnMensajes", "mensajes_iphone.php", salida(2, "Inbox closed"),
         nullptr, "Inbox closed", nullptr},
        {"inbox unreadable", {}, "btnMensajes", "mensajes_iphone.php", kUnreadable, nullptr,
         nullptr, nullptr},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each row, so no screen kept by an earlier row and no request it sent
        // can affect this one.
        AppHarness h;
        Json record = deskRecord();
        if (c.record.is_object()) {
            record.update(c.record);
        }
        launchToDesk(h, record);
        // The reply has to be in place before the tap, because the tap is what sends the request.
        h.server().reply(c.script, c.reply);
        ASSERT_TRUE(h.tap(c.button));

        const auto got = h.requestsTo(c.script);
        // Exactly one request: a tap that sent its request twice would fail here. The assert also
        // guards got[0] below.
        ASSERT_EQ(got.size(), 1u);
        expectSession(got[0]);
        EXPECT_FALSE(h.isVisible("imgTransicion")) << "the overlay is gone";
        auto top = h.topScreen();
        ASSERT_NE(top, nullptr);
        // A refusal must show the server's own error_txt under an empty title, with Accept as the
        // single button, which is also the cancel button.
        if (c.message) {
            auto alert = h.topAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), "");
            EXPECT_EQ(alert->message(), c.message);
            EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
            EXPECT_EQ(alert->cancelButtonIndex(), 0);
        } else {
            EXPECT_EQ(h.topAlert(), nullptr);
        }
        // A refused or unreadable reply leaves the desk on top. The row ends here because it has
        // no check to call.
        if (!c.pushed) {
            EXPECT_EQ(top, h.app().rootController);
            continue;
        }
        EXPECT_STREQ(top->className(), c.pushed);
        // Rebuilds what the screen should have received. rfind with position 0 tests for a leading
        // "<html>"; such a body becomes an empty Reply and is never given to Json::parse, which
        // would throw on it.
        const Reply sent =
            c.reply.body.rfind("<html>", 0) == 0 ? Reply() : Reply(Json::parse(c.reply.body));
        c.check(*top, sent);
        // The desk keeps the same reply in its own dictRoot, so after an unreadable body that is
        // empty as well.
        EXPECT_EQ(h.app().rootController->dictRoot, sent);
    }
}

TEST(HomeDeskMenu, BoardShopAndJobsLogTheirBodyWithoutTheSession) {
    AppHarness h;
    launchToDesk(h);
    h.server().reply("junta_directiva_iphone.php", salida(0));
    h.server().reply("trabajos_iphone.php", salida(0));
    h.server().reply("mercado_iphone.php", salida(0));
    for (const char* button : {"btnDirectiva", "btnTrabajos", "btnMercado"}) {
        ASSERT_TRUE(h.tap(button));
        // Back to the desk after each shop or job screen, so that the next menu button can be
        // tapped.
        h.app().goHome();
        h.runUntilIdle();
    }
    int post = 0, trabajos = 0;
    for (const auto& line : h.logLines()) {
        // A match at position 0 means the line starts with the text, and case counts: "POST:" does
        // not match "Post trabajos:". The three taps therefore split into two lines of the first
        // kind and one of the second.
        post += line.rfind("POST: &misesion=", 0) == 0 ? 1 : 0;
        trabajos += line.rfind("Post trabajos: &misesion=", 0) == 0 ? 1 : 0;
        // Applied to every collected log line, not just the ones counted above.
        EXPECT_EQ(line.find("Atl"), std::string::npos) << line;
    }
    EXPECT_EQ(post, 2);
    EXPECT_EQ(trabajos, 1);
}

// On the first visit the desk fetches the list and hands it over, so the request has no pestana.
// On the second the desk pushes the kept screen without asking, and the inbox sends the one
// request itself, naming its tab.
TEST(HomeDeskKeptScreens, TheKeptInboxRefreshesItselfOnTheSecondVisit) {
    AppHarness h;
    launchToDesk(h);
    const Json lista = {{"salida", {{"error", 0}, {"mensajes", Json::array()}}}};
    h.server().reply("mensajes_iphone.php", lista);
    ASSERT_TRUE(h.tap("btnMensajes"));
    auto inbox = h.topScreen<MensajesViewController>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(h.app().rootController->mensajesViewController, inbox);
    ASSERT_EQ(h.requestsTo("mensajes_iphone.php").size(), 1u);
    EXPECT_FALSE(h.requestsTo("mensajes_iphone.php")[0].hasField("pestana"));
    // Leaves the inbox on its third segment. The later request must carry this index unchanged, as
    // "2".
    ASSERT_TRUE(h.selectSegment("scMensajes", 2));
    h.app().goHome();
    h.runUntilIdle();

    // Drops what was sent so far, including anything the change of tab caused, so the count below
    // covers the second visit alone.
    h.server().clearRequests();
    ASSERT_TRUE(h.tap("btnMensajes"));
    EXPECT_EQ(h.topScreen(), inbox);
    // Only the inbox's own request, for its current tab.
    const auto got = h.requestsTo("mensajes_iphone.php");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].field("pestana"), "2");
    // The desk and the inbox: the kept screen went back on the stack once.
    EXPECT_EQ(h.app().navigationController()->count(), 2u);
}

// The desk reads the category from the kept screen's segmented control and sends the index plus
// one: segment 2 goes out as "3", and the first segment as "1".
TEST(HomeDeskKeptScreens, FacilitiesSendTheKeptScreensCategory) {
    AppHarness h;
    launchToDesk(h);
    h.server().reply("instalaciones_iphone.php", marked("uno"));
    ASSERT_TRUE(h.tap("btnInstalaciones"));
    // The first visit reads the control before the screen's view exists.
    EXPECT_EQ(h.lastRequestTo("instalaciones_iphone.php")->field("id_categoria"), "1");
    auto kept = h.topScreen<club::InstalacionesViewController>();
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(h.selectSegment("scInst", 2));
    ASSERT_TRUE(h.tap("btnHome"));

    h.server().reply("instalaciones_iphone.php", marked("tres"));
    ASSERT_TRUE(h.tap("btnInstalaciones"));
    const auto got = h.lastRequestTo("instalaciones_iphone.php");
    ASSERT_TRUE(got);
    // Checks the place as well as the value: id_categoria has to be the second field of the form.
    EXPECT_EQ(got->form[1], (std::pair<std::string, std::string>{"id_categoria", "3"}));
    EXPECT_EQ(h.topScreen(), kept);
    EXPECT_EQ(kept->dictInst, Reply(marked("tres")));

    // No segment selected sends the first category.
    ASSERT_TRUE(h.tap("btnHome"));
    // The previous request carried "3", so finding "1" afterwards also shows that a new request
    // was sent.
    kept->scInst->setSelectedSegmentIndex(ui::SegmentedControl::kNoSegment);
    ASSERT_TRUE(h.tap("btnInstalaciones"));
    EXPECT_EQ(h.lastRequestTo("instalaciones_iphone.php")->field("id_categoria"), "1");
}

// The first visit starts with the notice still open, and opening the shop must close it, seen as
// newsYet going from 0 to 1. The second visit must reuse the same shop screen but give it the new
// reply.
TEST(HomeDeskKeptScreens, PlayerShopGetsEachReplyAndClosesTheDesksNotice) {
    AppHarness h;
    launchToDesk(h, deskRecord(), false);
    auto& desk = *h.app().rootController;
    ASSERT_TRUE(h.isVisible("btnClose"));
    EXPECT_EQ(desk.newsYet, 0);
    // Under the notice the menu cannot be reached; the shop's action runs as from its button.
    h.server().reply("mercado_iphone.php", marked("primero"));
    desk.mercadoView(*desk.btnMercado);
    h.runUntilIdle();
    auto shop = h.topScreen<market::Mercado2ViewController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(desk.newsYet, 1);
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_FALSE(h.isVisible("btnClose")) << "the notice is gone";

    // Cleared after the return to the desk, so the session request looked for below belongs to the
    // second visit.
    h.server().clearRequests();
    h.server().reply("mercado_iphone.php", marked("segundo"));
    ASSERT_TRUE(h.tap("btnMercado"));
    EXPECT_EQ(h.topScreen(), shop);
    EXPECT_EQ(shop->dict, Reply(marked("segundo")));
    // The header is asked of the server again.
    EXPECT_FALSE(h.requestsTo("session_iphone.php").empty());
    EXPECT_EQ(h.app().navigationController()->count(), 2u);
}

// Both desk buttons open one shared second desk, and btnRoot records which of them was used. The
// closing sum compares the session and squad-list requests with the total, so a request to any
// other script fails the test.
TEST(HomeDeskKeptScreens, SecondDeskAndSquadBuildingArePushedWithoutARequest) {
    AppHarness h;
    launchToDesk(h);
    auto& desk = *h.app().rootController;
    ASSERT_TRUE(h.tap("btnEquipo"));
    EXPECT_EQ(h.app().btnRoot, desk.btnEquipo);
    auto second = h.topScreen<Root2ViewController>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, desk.root2ViewController);
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.tap("btnClub"));
    EXPECT_EQ(h.app().btnRoot, desk.btnClub);
    EXPECT_EQ(h.topScreen(), second);
    h.app().goHome();
    h.runUntilIdle();

    desk.confeccionarPlantillaView();
    h.runUntilIdle();
    auto building = h.topScreen<squad::ConfeccionarPlantillaViewController>();
    ASSERT_NE(building, nullptr);
    // Pushed again while it is on the stack: refused, not pushed twice.
    desk.confeccionarPlantillaView();
    // Still the desk and one building screen after the second call.
    EXPECT_EQ(h.app().navigationController()->count(), 2u);
    h.app().goHome();
    h.runUntilIdle();
    // Once the screen has left the stack the same call is accepted again, and it brings back the
    // same object rather than a new one.
    desk.confeccionarPlantillaView();
    EXPECT_EQ(h.topScreen(), building);
    EXPECT_TRUE(h.app().navigationController()->navigationBarHidden());
    // The desk asks nothing; the squad-building screen loads its own lists.
    EXPECT_EQ(h.requestsTo("session_iphone.php").size() +
                  h.requestsTo("plantilla_conf_iphone.php").size(),
              h.server().requests().size());
}

} // namespace
} // namespace zarvo::shell
