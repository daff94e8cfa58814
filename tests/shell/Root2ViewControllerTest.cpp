// The second desk: its panels by the button that opened it, every menu row's
// request and hand-off, the kept training and match-day screens, the scoring
// table, and its picture.
#include "shell/Root2ViewController.h"

#include "club/BancoViewController.h"
#include "club/EntradasViewController.h"
#include "club/PremiosViewController.h"
#include "club/SociosViewController.h"
#include "lineup/AlineacionViewController.h"
#include "market/MercadoViewController.h"
#include "market/OfertasRealizadasViewController.h"
#include "market/OfertasRecibidasViewController.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/RankingViewController.h"
#include "platform/ui/NavigationController.h"
#include "shell/DeskSupport.h"
#include "squad/EntrenamientoViewController.h"
#include "squad/PlantillaViewController.h"

#include <functional>
#include <optional>

namespace zarvo::shell {
namespace {

namespace ui = platform::ui;
using common::Reply;
using desks::expectSession;
using desks::launchToDesk;
using desks::marked;
using server::Json;
using testing::AppHarness;

// The home desk's team or club button pressed: the second desk on top.
std::shared_ptr<Root2ViewController> openDesk(AppHarness& h, const char* button) {
    // EXPECT and not ASSERT: an ASSERT returns without a value, which doesn't compile in a
    // function that returns one. On failure the result is null, so a caller that uses the desk
    // must check it first.
    EXPECT_TRUE(h.tap(button)) << button;
    auto desk = h.topScreen<Root2ViewController>();
    EXPECT_NE(desk, nullptr);
    return desk;
}

// What the pushed screen was handed, read through its own setter's member.
template <typename T> std::function<std::optional<Reply>(ui::ViewController&)> handed(Reply T::*m) {
    // Captures the member pointer by value, so the returned function can outlive this call. Its
    // result has two levels: nullopt means that the screen is of another class, while an empty
    // Reply inside the optional means the right screen was handed nothing readable.
    return [m](ui::ViewController& vc) -> std::optional<Reply> {
        auto* screen = dynamic_cast<T*>(&vc);
        if (!screen) {
            return std::nullopt;
        }
        return screen->*m;
    };
}

// One menu row as data: the two taps that reach it, the request it must send and the screen that
// must receive the reply. A new row of the menu needs only a new entry here.
struct Row {
    const char* panel; // the home desk's button
    const char* button;
    const char* script;
    // What the desk's callFrom must hold after the tap. It tells apart rows that share a script.
    const char* tag;
    // The form fields expected after the session, in the order they are sent; empty where the
    // session goes alone.
    std::vector<std::pair<std::string, std::string>> extra;
    const char* screen;
    // Takes the base class so that readers for different screen types fit into one table; handed()
    // finds the real type again.
    std::function<std::optional<Reply>(ui::ViewController&)> reply;
};

// The fitness and confidence rows, btnEnt and btnPsico, post the same script and push the same
// class, so here only their tags differ. Three market rows send a field of their own: posicion 1
// for btnFichar, and estado -1 for both offer lists.
std::vector<Row> menuRows() {
    return {
        {"btnEquipo",
         "btnPlantilla",
         "plantilla_iphone.php",
         "plantilla",
         {},
         "PlantillaViewController",
         handed(&squad::PlantillaViewController::dictPlantilla)},
        {"btnEquipo",
         "btnFichaEquipo",
         "ficha_equipo_iphone.php",
         "ficha_equipo",
         {},
         "FichaEquipoViewController",
         handed(&matches::FichaEquipoViewController::dict)},
        {"btnEquipo",
         "btnAlineacion",
         "alineacion_iphone.php",
         "alineacion",
         {},
         "AlineacionViewController",
         handed(&lineup::AlineacionViewController::dictAlineacion)},
        {"btnEquipo",
         "btnEnt",
         "plantilla2_iphone.php",
         "entrenamiento",
         {},
         "EntrenamientoViewController",
         handed(&squad::EntrenamientoViewController::dictPlantilla)},
        {"btnEquipo",
         "btnPsico",
         "plantilla2_iphone.php",
         "psicologo",
         {},
         "EntrenamientoViewController",
         handed(&squad::EntrenamientoViewController::dictPlantilla)},
        {"btnEquipo",
         "btnCalendario",
         "historico_iphone.php",
         "calendario",
         {},
         "HcoPuntuacionesViewController",
         handed(&matches::HcoPuntuacionesViewController::dictJornadas)},
        {"btnEquipo",
         "btnUltJornada",
         "enfrentamiento_iphone.php",
         "enfrentamiento",
         {},
         "EnfrentamientoViewController",
         handed(&matches::EnfrentamientoViewController::dictAlineacion)},
        {"btnClub",
         "btnFichar",
         "mercado_iphone.php",
         "mercado",
         {{"posicion", "1"}},
         "MercadoViewController",
         handed(&market::MercadoViewController::dict)},
        {"btnClub",
         "btnOferRealizadas",
         "mercado_ofer_rea_iphone.php",
         "ofer_realizadas",
         {{"estado", "-1"}},
         "OfertasRealizadasViewController",
         handed(&market::OfertasRealizadasViewController::dict)},
        {"btnClub",
         "btnOferRecibidas",
         "mercado_ofer_rec_iphone.php",
         "ofer_recibidas",
         {{"estado", "-1"}},
         "OfertasRecibidasViewController",
         handed(&market::OfertasRecibidasViewController::dict)},
        {"btnClub",
         "btnBanco",
         "banco_iphone.php",
         "banco",
         {},
         "BancoViewController",
         handed(&club::BancoViewController::dict)},
        {"btnClub",
         "btnEntradas",
         "estadio_iphone.php",
         "entradas",
         {},
         "EntradasViewController",
         handed(&club::EntradasViewController::dict)},
        {"btnClub",
         "btnSocios",
         "socios_iphone.php",
         "socios",
         {},
         "SociosViewController",
         handed(&club::SociosViewController::dict)},
        {"btnClub",
         "btnRanking",
         "ranking_iphone.php",
         "ranking",
         {},
         "RankingViewController",
         handed(&matches::RankingViewController::dictRanking)},
    };
}

TEST(SecondDeskMenu, EachRowPostsItsScriptAndPushesItsScreenWithTheReply) {
    for (const Row& row : menuRows()) {
        SCOPED_TRACE(row.button);
        // A new app for each row keeps requests, kept screens and callFrom from carrying over into
        // the next row.
        AppHarness h;
        launchToDesk(h);
        // Made from the script's own name, so a screen that was handed another script's reply
        // would fail the comparison below.
        const Json reply = marked(row.script);
        h.server().reply(row.script, reply);
        auto desk = openDesk(h, row.panel);
        ASSERT_NE(desk, nullptr);
        ASSERT_TRUE(h.tap(row.button));

        const auto got = h.requestsTo(row.script);
        // Exactly one post for one tap. The assertion also guards got[0].
        ASSERT_EQ(got.size(), 1u);
        expectSession(got[0]);
        // The session is field 0 and the extras start at 1. For btnFichar the size must be 1 + 1 =
        // 2, and form[1] must be posicion 1. Asserting the size first keeps the loop within the
        // form and catches any surplus field.
        ASSERT_EQ(got[0].form.size(), 1 + row.extra.size());
        for (std::size_t i = 0; i < row.extra.size(); ++i) {
            EXPECT_EQ(got[0].form[i + 1], row.extra[i]);
        }
        EXPECT_EQ(desk->callFrom(), row.tag);
        auto top = h.topScreen();
        ASSERT_NE(top, nullptr);
        // Compares the characters; comparing two C strings with EXPECT_EQ would compare their
        // addresses.
        EXPECT_STREQ(top->className(), row.screen);
        const auto given = row.reply(*top);
        // Fails here if the pushed screen isn't of the row's class, before the optional is read.
        ASSERT_TRUE(given);
        EXPECT_EQ(*given, Reply(reply));
        // The desk keeps the same reply that it hands on.
        EXPECT_EQ(desk->dictRoot, Reply(reply));
        EXPECT_TRUE(h.app().navigationController()->navigationBarHidden());
        EXPECT_FALSE(h.isVisible("imgTransicion")) << "the overlay is gone";
        EXPECT_EQ(h.topAlert(), nullptr);
    }
}

TEST(SecondDeskMenu, RowsWithoutATestHandOnAnUnreadableReply) {
    AppHarness h;
    launchToDesk(h);
    // Takes the place of a JSON reply with a body that can't be parsed. This row doesn't test the
    // reply for an error, so the screen is still pushed.
    h.server().replyBytes("plantilla_iphone.php", "<html>not json</html>");
    openDesk(h, "btnEquipo");
    ASSERT_TRUE(h.tap("btnPlantilla"));
    auto squad = h.topScreen<squad::PlantillaViewController>();
    ASSERT_NE(squad, nullptr);
    // The reply arrives empty, so the squad screen has to cope with having no data.
    EXPECT_FALSE(squad->dictPlantilla);
    EXPECT_EQ(h.topAlert(), nullptr);
}

TEST(SecondDeskMenu, TestedRowsShowTheServersMessageAndPushNothing) {
    // A case sets either pushed or message and leaves the other null, and the loop picks its
    // checks by pushed.
    struct Case {
        const char* name;
        const char* panel;
        const char* button;
        const char* script;
        server::Reply reply;
        const char* pushed; // nullptr: the desk stays on top
        const char* message;
    };
    // The error's shape depends on the script. Offers carry error and txt_error, tickets error and
    // error_txt, and the match-day an object under error that holds error and txterror. So a plain
    // error of 1 refuses the tickets but lets the match-day through. The code may come as a number
    // or as text, and a reply that can't be read, or has a null salida, counts as no refusal.
    const Case cases[] = {
        {"offers made refused", "btnClub", "btnOferRealizadas", "mercado_ofer_rea_iphone.php",
         server::Reply::json(Json{{"salida", {{"error", 3}, {"txt_error", "No offers yet"}}}}),
         nullptr, "No offers yet"},
        {"offers received refused, error as text", "btnClub", "btnOferRecibidas",
         "mercado_ofer_rec_iphone.php",
         server::Reply::json(Json{{"salida", {{"error", "2"}, {"txt_error", "Market closed"}}}}),
         nullptr, "Market closed"},
        {"offers made unreadable", "btnClub", "btnOferRealizadas", "mercado_ofer_rea_iphone.php",
         server::Reply::bytes("{\"salida\":"), "OfertasRealizadasViewController", nullptr},
        {"tickets refused", "btnClub", "btnEntradas", "estadio_iphone.php",
         server::Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Stadium closed"}}}}),
         nullptr, "Stadium closed"},
        {"tickets with a null salida", "btnClub", "btnEntradas", "estadio_iphone.php",
         server::Reply::json(Json{{"salida", nullptr}}), "EntradasViewController", nullptr},
        {"match-day refused", "btnEquipo", "btnUltJornada", "enfrentamiento_iphone.php",
         server::Reply::json(
             Json{{"salida", {{"error", {{"error", 1}, {"txterror", "No match-day yet"}}}}}}),
         nullptr, "No match-day yet"},
        {"match-day error as a number passes", "btnEquipo", "btnUltJornada",
         "enfrentamiento_iphone.php", server::Reply::json(Json{{"salida", {{"error", 1}}}}),
         "EnfrentamientoViewController", nullptr},
        {"match-day without error passes", "btnEquipo", "btnUltJornada",
         "enfrentamiento_iphone.php", server::Reply::json(Json{{"salida", Json::object()}}),
         "EnfrentamientoViewController", nullptr},
        {"match-day inner error as text", "btnEquipo", "btnUltJornada", "enfrentamiento_iphone.php",
         server::Reply::json(
             Json{{"salida", {{"error", {{"error", "2"}, {"txterror", "Not played"}}}}}}),
         nullptr, "Not played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        launchToDesk(h);
        h.server().reply(c.script, c.reply);
        auto desk = openDesk(h, c.panel);
        ASSERT_TRUE(h.tap(c.button));
        auto top = h.topScreen();
        ASSERT_NE(top, nullptr);
        // Ends the case early: message is null here, and there is no alert to compare it with.
        if (c.pushed) {
            EXPECT_STREQ(top->className(), c.pushed);
            EXPECT_EQ(h.topAlert(), nullptr);
            continue;
        }
        // The same object, not just another desk of the same class.
        EXPECT_EQ(top, desk);
        auto alert = h.topAlert();
        // Must stop the case when there is no alert, since the lines below read through the
        // pointer.
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(alert->message(), c.message);
        // A single button, which is also the cancel button at index 0.
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
        EXPECT_EQ(alert->cancelButtonIndex(), 0);
        // The loading overlay must go on a refusal too, or the desk would stay covered behind the
        // alert.
        EXPECT_FALSE(h.isVisible("imgTransicion"));
    }
}

TEST(SecondDeskMenu, AFailedConnectionShowsTheErrorAndPushesNothing) {
    AppHarness h;
    launchToDesk(h);
    // The server drops the connection instead of answering, so there is no reply at all, unlike
    // the unreadable ones above.
    h.server().reply("banco_iphone.php", server::Reply::closeConnection());
    auto desk = openDesk(h, "btnClub");
    ASSERT_TRUE(h.tap("btnBanco"));
    EXPECT_EQ(h.topScreen(), desk);
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    // The wording is left open; it need only say something.
    EXPECT_FALSE(alert->message().empty());
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
    EXPECT_FALSE(h.isVisible("imgTransicion"));
    // The failure must reach the log as well as the person. Only the fixed start of the line is
    // matched, because the reason after it can vary.
    EXPECT_TRUE(h.logContains("Connection failed: "));
}

TEST(SecondDeskPanels, FollowTheButtonThatOpenedTheDesk) {
    AppHarness h;
    launchToDesk(h);
    auto team = openDesk(h, "btnEquipo");
    ASSERT_NE(team, nullptr);
    // One panel is visible and the other two are hidden, so a panel left over from an earlier
    // opening would show up here.
    EXPECT_TRUE(h.isVisible("equipoView"));
    EXPECT_FALSE(h.isVisible("clubView"));
    EXPECT_FALSE(h.isVisible("mercadoView"));
    EXPECT_EQ(team->backgroundView->visibleImageName(), "escritorio_equipo.png");
    // The desk also tells the help and the tips which section they belong to. A stale name here
    // would open another section's page.
    EXPECT_EQ(h.app().helpAndTips().seccion(), "equipo");
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "equipo");
    EXPECT_FALSE(h.isVisible("btnInfo"));
    EXPECT_FALSE(h.isVisible("btnConsejos"));
    EXPECT_TRUE(h.isVisible("\"Last match-day:\""));

    // Back to the home desk, then the club button: the same desk object.
    ASSERT_TRUE(h.tap("btnAtras"));
    // The desk must be off the stack before the club button can be tapped, because that button is
    // on the home desk.
    EXPECT_EQ(h.topScreen(), h.app().rootController);
    auto club = openDesk(h, "btnClub");
    // The desk is reused, so its panels, background and section must be set anew on each opening
    // and not just when it is made. The checks that follow would find the team's values otherwise.
    EXPECT_EQ(club, team);
    EXPECT_TRUE(h.isVisible("clubView"));
    EXPECT_FALSE(h.isVisible("equipoView"));
    EXPECT_EQ(club->backgroundView->visibleImageName(), "escritorio_club.png");
    EXPECT_EQ(h.app().helpAndTips().seccion(), "club");
    EXPECT_FALSE(h.isVisible("btnInfo"));

    // The home button goes home too.
    ASSERT_TRUE(h.tap("btnHome"));
    EXPECT_EQ(h.topScreen(), h.app().rootController);
    // A count of 1 shows that the second desk was popped, not covered by another home desk.
    EXPECT_EQ(h.app().navigationController()->count(), 1u);
}

TEST(SecondDeskKeptScreens, TrainingReusesTheScreenLastOpenedInEitherMode) {
    AppHarness h;
    launchToDesk(h);
    h.server().reply("plantilla2_iphone.php", marked("plantilla2"));
    auto desk = openDesk(h, "btnEquipo");
    // Opens training, checks its mode and goes back to the desk, ready for the next tap. The two
    // flags are checked as a pair because a reused screen could keep the old one set: going from
    // confidence to fitness must turn 0, 1 into 1, 0.
    auto visit = [&](const char* button, int ent, int psico) {
        EXPECT_TRUE(h.tap(button));
        auto training = h.topScreen<squad::EntrenamientoViewController>();
        EXPECT_NE(training, nullptr);
        // EXPECT lets the lambda run on after a failure, so the pointer needs its own check before
        // it is read.
        if (training) {
            EXPECT_EQ(training->callEnt, ent);
            EXPECT_EQ(training->callPsico, psico);
            // The desk must hold on to the very screen it has just pushed, for that is the one the
            // next visit may get.
            EXPECT_EQ(training, desk->entrenamientoViewController);
        }
        h.app().goBack();
        h.runUntilIdle();
        return training;
    };
    auto first = visit("btnEnt", 1, 0);
    auto second = visit("btnPsico", 0, 1);
    auto third = visit("btnEnt", 1, 0);
    // The first visit gives one screen, the second makes another and keeps it, and the third gets
    // that second one back although its mode differs. Holding first here keeps the object alive,
    // so a new screen can't turn up at the same address and pass for it.
    EXPECT_NE(first, second);
    EXPECT_EQ(third, second);
    // Reusing the screen doesn't save the request: three visits, three posts.
    EXPECT_EQ(h.requestsTo("plantilla2_iphone.php").size(), 3u);
}

TEST(SecondDeskKeptScreens, MatchDayIsKeptAndHandedEachNewReply) {
    AppHarness h;
    launchToDesk(h);
    // Starts with a refusal, to show that the kept screen isn't made until there is a reply to
    // show.
    h.server().reply("enfrentamiento_iphone.php",
                     Json{{"salida", {{"error", {{"error", 1}, {"txterror", "Not yet"}}}}}});
    auto desk = openDesk(h, "btnEquipo");
    ASSERT_TRUE(h.tap("btnUltJornada"));
    ASSERT_NE(h.topAlert(), nullptr);
    // The alert is answered first, so that the button underneath can be tapped again.
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(desk->enfrentamientoViewController, nullptr) << "nothing made for a refusal";

    // Replaces the refusal for the same script; the next tap gets this reply.
    h.server().reply("enfrentamiento_iphone.php", marked("first"));
    ASSERT_TRUE(h.tap("btnUltJornada"));
    auto first = h.topScreen<matches::EnfrentamientoViewController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->callCalendario, 1);
    // Its back button pops one screen: the desk again.
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), desk);

    // A different mark from the first, so data left over in the kept screen would be noticed.
    h.server().reply("enfrentamiento_iphone.php", marked("second"));
    ASSERT_TRUE(h.tap("btnUltJornada"));
    auto second = h.topScreen<matches::EnfrentamientoViewController>();
    // The same screen comes back, and the check after it shows that its data is new.
    EXPECT_EQ(second, first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->dictAlineacion, Reply(marked("second")));
    // Home desk, second desk and match-day: the kept screen is on the stack once.
    EXPECT_EQ(h.app().navigationController()->count(), 3u);
}

TEST(SecondDeskPrizes, PushesANewPrizesScreenWithoutARequest) {
    AppHarness h;
    launchToDesk(h);
    auto desk = openDesk(h, "btnClub");
    ASSERT_TRUE(h.tap("btnPremios"));
    auto first = h.topScreen<club::PremiosViewController>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.tap("btnPremios"));
    auto second = h.topScreen<club::PremiosViewController>();
    // Unlike training and the match-day, this screen isn't kept. The first one is still held here,
    // so the two addresses can't be equal by chance.
    EXPECT_NE(second, first);
    // Looks at the whole list of requests and not at one script, so a post to any address would
    // fail it.
    EXPECT_TRUE(h.server().requests().empty());
}

TEST(SecondDeskScoringTable, OpensOverTheDeskAndClosesAgain) {
    AppHarness h;
    launchToDesk(h);
    auto desk = openDesk(h, "btnEquipo");
    ASSERT_TRUE(h.tap("btnPuntuaciones"));
    EXPECT_TRUE(h.isVisible("puntuacionesView"));
    // The desk's back button is hidden while the table is open and must return when it closes.
    EXPECT_FALSE(h.isVisible("btnAtras"));
    // The transition image lies in the desk's view while the table is open. After closing it must
    // have no parent, or it would stay over the desk.
    EXPECT_EQ(h.app().transitionImage()->superview(), desk->view());
    EXPECT_TRUE(h.isVisible("\"Scoring table\""));
    EXPECT_EQ(desk->labelsPuntuaciones.at("titPenalFW")->text(), "Taker");
    EXPECT_EQ(desk->labelsPuntuaciones.at("txtEncaja4")->text(), "4 or more: -3 pts");
    // The full length of the table. Adding or removing rows changes the height, and this number
    // with it.
    EXPECT_EQ(desk->svPuntuacionesView->contentSize(), (ui::Size{300, 1762}));
    h.advance(0.5);
    // A row that names only a range or a position shows its figures beside it.
    const std::pair<const char*, const char*> figures[] = {
        {"txtEntreEF1", "txtEntreDatosEF1"}, {"txtEntreEF3", "txtEntreDatosEF3"},
        {"txtEntreCO2", "txtEntreDatosCO2"}, {"txtGK", "txtDatosGK"},
        {"txtPort", "txtDatosPort"},
    };
    // Pairs a row's label with the label holding its figures; the trace names the row if one of
    // them fails.
    for (const auto& [row, beside] : figures) {
        SCOPED_TRACE(row);
        auto label = h.findAny(row);
        auto data = h.findAny(beside);
        // Both must exist before their frames are read.
        ASSERT_TRUE(label && data);
        // A frame is measured within its parent, so the positions below can be compared only if
        // both labels share one.
        EXPECT_EQ(data->superview(), label->superview());
        EXPECT_EQ(data->frame().y(), label->frame().y());
        // Starts at or after the label's right edge, so the two don't overlap: a label at x 10
        // that is 120 wide needs its figures at 130 or more.
        EXPECT_GE(data->frame().x(), label->frame().maxX());
        // One digit anywhere is enough; it rules out an empty label or one with words alone.
        EXPECT_NE(data->visibleText().find_first_of("0123456789"), std::string::npos)
            << data->visibleText();
    }
    // Each heading stands above its own rows.
    EXPECT_LT(desk->labelsPuntuaciones.at("txtEntreEF3")->frame().y(),
              desk->labelsPuntuaciones.at("titConf")->frame().y());
    // y grows downwards, so the smaller value stands higher: the last EF row, then the heading,
    // then the first CO row. A heading placed after its rows would break this order.
    EXPECT_LT(desk->labelsPuntuaciones.at("titConf")->frame().y(),
              desk->labelsPuntuaciones.at("txtEntreCO1")->frame().y());

    ASSERT_TRUE(h.tap("btnCerrarPuntuaciones"));
    EXPECT_FALSE(h.isVisible("puntuacionesView"));
    // Checked as well as the table's visibility, because the image is a separate view that has to
    // be removed on its own.
    EXPECT_EQ(h.app().transitionImage()->superview(), nullptr);
    EXPECT_TRUE(h.isVisible("btnAtras"));

    // Any other sender changes nothing.
    desk->verPuntuaciones(*desk->btnPlantilla);
    EXPECT_FALSE(h.isVisible("puntuacionesView"));
    EXPECT_TRUE(h.isVisible("btnAtras"));
}

// The picture a person sees: the team panel under the club header.
TEST(SecondDeskScreenshot, TheTeamPanel) {
    AppHarness h;
    launchToDesk(h);
    openDesk(h, "btnEquipo");
    // Lets the push and any opening animation end, so the picture shows the desk at rest.
    h.advance(1.0);
    h.screenshotOf("Root2ViewController");
    // Looked up by the text shown, so a button that exists but has lost its caption fails here.
    for (const char* text :
         {"\"Squad\"", "\"Team card\"", "\"Line-up\"", "\"Fitness\"", "\"Confidence\"",
          "\"Calendar\"", "\"Last match-day\"", "\"Scoring table\"", "\"Back\""}) {
        EXPECT_TRUE(h.isVisible(text)) << text;
    }
}

} // namespace
} // namespace zarvo::shell
