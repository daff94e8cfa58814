// The messages inbox and the message screen, driven as a person would.
#include "matches/LanzarRetoViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "shell/MensajesDetalleViewController.h"
#include "shell/MensajesViewController.h"
#include "tests/matches/MatchesSupport.h"
#include "tests/shell/MessagesSupport.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using messages_test::launchToDesk;
using messages_test::push;
using server::Json;
using server::Reply;
using testing::AppHarness;

// One inbox row. The id, sender and read mark are Json so that tests can pass a number, a text or
// null as the server might. The other texts are built from the subject, so a cell that mixes two
// rows gives itself away.
Json row(Json id, Json remitente, Json leido, const std::string& titulo) {
    return {{"id", std::move(id)},
            {"id_remitente", std::move(remitente)},
            {"leido", std::move(leido)},
            {"fecha", "12/03"},
            {"titulo", titulo},
            {"desc", "Short text of " + titulo},
            {"remitente", "Sender of " + titulo}};
}

// The list reply. "error_txt" is filled even when error is 0, so a screen that showed it without
// need would be caught. rows may also be null or a text, for replies without a usable list.
Json list(Json rows, int error = 0) {
    return {{"salida", {{"error", error}, {"error_txt", "Server says no"}, {"mensajes", rows}}}};
}

// The reply for one opened message. Its id is the text "0042", which lets tests see whether the
// zeros survive or the id was turned into the number 42. pestana is the tab the message belongs to
// and need not be the one open in the inbox.
Json message(const std::string& remitente, int pestana, const std::string& param = "",
             Json valor = 0) {
    return {{"salida",
             {{"id", "0042"},
              {"id_remitente", remitente},
              {"pestana", pestana},
              {"remitente", "The board"},
              {"fecha", "12/03/2026"},
              {"titulo", "Welcome"},
              {"desc", "Read this."},
              {"param_name", param},
              {"param_valor", std::move(valor)}}}};
}

class Inbox : public ::testing::Test {
protected:
    // The desk comes first, because the inbox is pushed on top of it.
    void SetUp() override { launchToDesk(h); }

    std::shared_ptr<MensajesViewController> open(const Json& reply) {
        inbox = MensajesViewController::make();
        // The list is handed over before the push and no request is made for it. Tests can
        // therefore count list requests from zero after opening the inbox.
        inbox->setDict(reply);
        push(h, inbox);
        return inbox;
    }
    std::shared_ptr<TableCellMensajes> cell(int r) {
        // Null when the table has no cell of this type for the row, so callers check the result
        // before they use it.
        return std::dynamic_pointer_cast<TableCellMensajes>(
            inbox->tablaMensajes->cellForRow({0, r}));
    }
    // The number of rows comes from the table and the subjects from the array behind it. If the
    // array changed but the table was not reloaded, say 2 entries against 1 row, the result would
    // be one subject short.
    std::vector<std::string> subjects() {
        std::vector<std::string> out;
        for (int r = 0; r < inbox->tablaMensajes->numberOfRows(0); ++r) {
            out.push_back(
                inbox->arrayMensajes[static_cast<std::size_t>(r)]["titulo"].get<std::string>());
        }
        return out;
    }

    AppHarness h;
    std::shared_ptr<MensajesViewController> inbox;
};

TEST_F(Inbox, RowsShowTheirSenderKindAndReadState) {
    // Senders 1, 2 and 3 have icons of their own, given as numbers or as texts, and 7 falls back
    // to the plain one. A read mark of 0 or null is unread, and 1, "1" and 2 are read. The mark
    // also picks the ground and the text colour.
    struct Case {
        Json remitente, leido;
        const char* icon;
        const char* ground;
        bool grey;
    } cases[] = {
        {1, 0, "no_leido_sis.png", "fondo_celda_mensajes_off.png", false},
        {"1", "1", "leido_sis.png", "celda70.png", true},
        {2, 1, "leido_2.png", "celda70.png", true},
        {"3", 0, "no_leido_3.png", "fondo_celda_mensajes_off.png", false},
        {7, 0, "no_leido.png", "fondo_celda_mensajes_off.png", false},
        {7, 2, "leido.png", "celda70.png", true},
        {Json(), Json(), "no_leido.png", "fondo_celda_mensajes_off.png", false},
        {2, 0, "no_leido_2.png", "fondo_celda_mensajes_off.png", false},
    };
    // Four rows show at a time: two lists through the first two tabs.
    for (int page = 0; page < 2; ++page) {
        Json rows = Json::array();
        for (int i = 0; i < 4; ++i) {
            // Page 1 with row 2 is case 6, whose subject is "m6".
            const Case& c = cases[page * 4 + i];
            rows.push_back(row(i, c.remitente, c.leido, "m" + std::to_string(page * 4 + i)));
        }
        // The first four come from the reply handed over at the start and the other four from a
        // tab's reply, so both ways of filling the table are drawn.
        if (page == 0) {
            open(list(rows));
        } else {
            h.server().reply("mensajes_iphone.php", list(rows));
            ASSERT_TRUE(h.selectSegment("scMensajes", 1));
        }
        for (int i = 0; i < 4; ++i) {
            const Case& c = cases[page * 4 + i];
            const auto shown = cell(i);
            ASSERT_TRUE(shown) << i;
            const std::string n = "m" + std::to_string(page * 4 + i);
            EXPECT_EQ(shown->lblAsunto->text(), n);
            EXPECT_EQ(shown->lblRemitente->text(), "Sender of " + n);
            EXPECT_EQ(shown->lblDescCorta->text(), "Short text of " + n);
            EXPECT_EQ(shown->lblFecha->text(), "12/03");
            ASSERT_TRUE(shown->imgNoRead->image()) << n;
            EXPECT_EQ(shown->imgNoRead->image()->name(), c.icon) << n;
            // Null both when there is no background and when it is not an image view, and the
            // assert below covers the two.
            const auto* ground = dynamic_cast<ui::ImageView*>(shown->backgroundView().get());
            ASSERT_TRUE(ground && ground->image()) << n;
            EXPECT_EQ(ground->image()->name(), c.ground) << n;
            EXPECT_EQ(shown->lblDescCorta->textColor(),
                      c.grey ? ui::Color::white(0.4f) : ui::Color::black())
                << n;
        }
    }
}

TEST_F(Inbox, EachTabAsksForItsCategoryAndItsReplyReplacesTheList) {
    open(list(Json::array({row(1, 1, 0, "old")})));
    EXPECT_EQ(inbox->scMensajes->titleForSegment(0), "All");
    EXPECT_EQ(inbox->scMensajes->titleForSegment(3), "Matches");
    EXPECT_TRUE(h.isVisible("\"Messages\""));
    const char* titles[4] = {"All", "System", "Money", "Matches"};
    // Goes down from 3 because the inbox opens on tab 0. Ending there makes each selection a real
    // change; starting with 0 would select the tab that is already chosen.
    for (int tab = 3; tab >= 0; --tab) {
        const std::string subject = std::string("tab ") + titles[tab];
        // The subject names its tab, so the list shown can only have come from this reply.
        h.server().reply("mensajes_iphone.php", list(Json::array({row(tab, 2, 1, subject)})));
        ASSERT_TRUE(h.selectSegment("scMensajes", titles[tab]));
        const auto sent = h.lastRequestTo("mensajes_iphone.php");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->field("pestana"), std::to_string(tab));
        // The session goes ahead of the tab in the form.
        EXPECT_EQ(sent->form.front().first, "misesion");
        EXPECT_EQ(subjects(), std::vector<std::string>{subject});
    }
}

TEST_F(Inbox, ListRepliesThatHoldNoRowsOrAnErrorShowWhatTheyMay) {
    open(list(Json::array({row(1, 1, 0, "kept")})));
    struct Case {
        // A null list, a missing one and a text all give an empty table without an alert, and so
        // does an unreadable reply. With error 2 the rows show along with the server's text; with
        // error 1 they show and the text stays hidden.
        Reply reply;
        std::vector<std::string> rows;
        const char* alert; // "" none
    } cases[] = {
        {Reply::json(list(nullptr)), {}, ""},
        {Reply::json(Json{{"salida", {{"error", 0}}}}), {}, ""},
        {Reply::json(list("none")), {}, ""},
        {Reply::json(list(Json::array({row(1, 1, 0, "a")}), 2)), {"a"}, "Server says no"},
        {Reply::json(list(Json::array({row(1, 1, 0, "b")}), 1)), {"b"}, ""},
        {Reply::bytes("<html>"), {}, ""},
    };
    for (const auto& c : cases) {
        h.server().reply("mensajes_iphone.php", c.reply);
        // Called directly, as selecting the tab that is already chosen would be no change. The
        // current tab is simply asked for again.
        inbox->cambiarCategoria();
        h.runUntilIdle();
        EXPECT_EQ(subjects(), c.rows) << c.reply.body;
        const auto alert = h.topAlert();
        EXPECT_EQ(alert ? alert->message() : "", c.alert) << c.reply.body;
        // Closed before the next case, where it would otherwise be found as the top alert.
        if (alert) {
            ASSERT_TRUE(h.tapAlertButton("Accept"));
        }
    }
    // A failed request keeps the list and says why.
    h.server().reply("mensajes_iphone.php", list(Json::array({row(1, 1, 0, "c")})));
    // Fills the table again first. The unreadable reply left it empty, and an empty list could not
    // show that a failed request keeps the rows.
    inbox->cambiarCategoria();
    h.runUntilIdle();
    h.server().reply("mensajes_iphone.php", Reply::closeConnection());
    inbox->cambiarCategoria();
    h.runUntilIdle();
    EXPECT_EQ(subjects(), std::vector<std::string>{"c"});
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
}

TEST_F(Inbox, OpeningARowSendsItAsItCameAndShowsTheMessage) {
    open(list(Json::array({row(1, 1, 0, "first")})));
    // The first row's id is text with leading zeros and its sender is text too, so any conversion
    // on the way to the request would show.
    h.server().reply("mensajes_iphone.php",
                     list(Json::array({row("0042", "3", 0, "x"), row(9, 2, 1, "y")})));
    ASSERT_TRUE(h.selectSegment("scMensajes", 2));
    h.server().reply("mensajes_leer_iphone.php", message("3", 2));
    ASSERT_TRUE(h.tapRow("tablaMensajes", 0, 0));
    const auto sent = h.lastRequestTo("mensajes_leer_iphone.php");
    ASSERT_TRUE(sent);
    std::vector<std::string> names;
    for (const auto& [name, value] : sent->form) {
        names.push_back(name);
    }
    // The full list in order: nothing else from the row, such as its subject, is sent.
    EXPECT_EQ(names, (std::vector<std::string>{"misesion", "mensaje", "id_remitente", "pestana"}));
    EXPECT_EQ(sent->field("mensaje"), "0042");
    EXPECT_EQ(sent->field("id_remitente"), "3");
    // The tab that is selected in the inbox, because a row has no tab of its own.
    EXPECT_EQ(sent->field("pestana"), "2");
    ASSERT_TRUE(h.topScreen<MensajesDetalleViewController>());
    EXPECT_TRUE(h.isVisible("\"Welcome\""));

    // The tapped row lets go of its selection a second later.
    EXPECT_TRUE(inbox->tablaMensajes->indexPathForSelectedRow());
    h.advance(1.0);
    EXPECT_FALSE(inbox->tablaMensajes->indexPathForSelectedRow());
}

TEST_F(Inbox, TheDeskRefetchesTheKeptTabAndPushesAtOnce) {
    open(list(Json::array({row(1, 1, 0, "first")})));
    h.server().reply("mensajes_iphone.php", list(Json::array({row(2, 1, 0, "matches")})));
    ASSERT_TRUE(h.selectSegment("scMensajes", 3));
    // The fixture still holds the inbox, so it outlives being taken off the stack and keeps its
    // tab and its rows.
    h.app().goHome();
    h.runUntilIdle();

    // As the desk does on a later visit: ask again, push while it is asked.
    h.server().reply("mensajes_iphone.php", list(Json::array({row(3, 1, 0, "fresh")})));
    // Holding the reply back gives a moment in which the inbox is on screen while its request is
    // still open.
    h.server().hold("mensajes_iphone.php");
    inbox->cambiarCategoria();
    h.app().navigationController()->push(inbox, false);
    // A limited run, as the held request has yet to be answered. Until then the old rows stay and
    // the tab is still 3.
    h.runUntilIdle(0.3);
    EXPECT_EQ(inbox->scMensajes->selectedSegmentIndex(), 3);
    EXPECT_EQ(subjects(), std::vector<std::string>{"matches"});
    h.server().release("mensajes_iphone.php");
    h.runUntilIdle();
    EXPECT_EQ(h.lastRequestTo("mensajes_iphone.php")->field("pestana"), "3");
    EXPECT_EQ(subjects(), std::vector<std::string>{"fresh"});
}

TEST_F(Inbox, TheBannerTakesItsPlaceAboveTheBarAndTheTableGivesWay) {
    Json rec = messages_test::record();
    rec["config_iad_abierto"] = "1";
    rec["config_iad_min_version"] = "4.0";
    // Stored after the desk is up and before the inbox is opened, since the inbox has to find the
    // banner allowed when it is built.
    fd::UserDefaults::standard().set("session", Json::array({rec}));
    open(list(Json::array({row(1, 1, 0, "a")})));
    const auto banner = inbox->iADBannerView;
    ASSERT_TRUE(banner);
    // The height before the banner has loaded. A banner that exists but has nothing to show takes
    // no room.
    EXPECT_FLOAT_EQ(inbox->tablaMensajes->frame().height(), 302);
    banner->simulateLoad();
    h.advance(0.3);
    // The banner is 50 high, so its centre is 25 above its lower edge, and that edge rests on a
    // bar of 44: 460 - 44 - 25 = 391.
    EXPECT_FLOAT_EQ(banner->center().y, 460 - 25 - 44);
    // The table gives up the banner's 50, from 302 to 252, and the content view does the same,
    // from 460 to 410.
    EXPECT_FLOAT_EQ(inbox->tablaMensajes->frame().height(), 252);
    EXPECT_FLOAT_EQ(inbox->contentView->frame().height(), 410);
}

TEST_F(Inbox, HelpAndTipsOpenTheMessagesSection) {
    open(list(Json::array()));
    ASSERT_TRUE(h.tap("btnConsejos"));
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "mensajes");
    EXPECT_EQ(h.app().helpAndTips().seccion(), "mensajes");
    // The panel is put inside the inbox's own view and does not replace the screen.
    EXPECT_EQ(h.find("consejosView")->superview(), inbox->view());
}

TEST_F(Inbox, Screenshot) {
    open(list(Json::array({row(1, 1, 0, "Welcome to the club"), row(2, 2, 1, "Gate receipts"),
                           row(3, 3, 0, "Challenge result"), row(4, 7, 1, "A note")})));
    ASSERT_TRUE(h.isVisible("tablaMensajes"));
    const testing::Picture pic(h.screenshotOf("MensajesViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Unread rows (the first and third) on one ground, read rows on another,
    // each with its subject.
    auto ground = [&](int r) {
        const auto cell = testing::AppHarness::areaOf(*inbox->tablaMensajes->cellForRow({0, r}));
        // A point near the lower left corner, clear of the texts. A cell at x 0 and y 100 that is
        // 70 high is sampled at (3, 166).
        return pic.at(cell.x + 3, cell.y + cell.h - 4);
    };
    EXPECT_EQ(ground(0), ground(2));
    EXPECT_EQ(ground(1), ground(3));
    // The two grounds have to differ clearly. A slight difference in shade, within 10, is not
    // enough.
    EXPECT_FALSE(ground(0).near(ground(1), 10));
    for (const char* subject : {"\"Welcome to the club\"", "\"Gate receipts\"", "\"A note\""}) {
        EXPECT_GT(pic.marked(h.areaOf(subject)), 60) << subject;
    }
}

// ---- The message screen ------------------------------------------------------

class Detail : public Inbox {
protected:
    // Desk, inbox on tab 0, and the message opened from it.
    std::shared_ptr<MensajesDetalleViewController> read(const Json& msg) {
        open(list(Json::array({row(1, 1, 0, "listed")})));
        // Scripted before the tap, because the tap sends the request and the message screen opens
        // on its reply.
        h.server().reply("mensajes_leer_iphone.php", msg);
        // An EXPECT, since a googletest ASSERT cannot be used in a function that returns a value.
        // Callers that need the screen assert on it themselves.
        EXPECT_TRUE(h.tapRow("tablaMensajes", 0, 0));
        detail = h.topScreen<MensajesDetalleViewController>();
        EXPECT_TRUE(detail);
        return detail;
    }
    std::shared_ptr<MensajesDetalleViewController> detail;
};

TEST_F(Detail, ShowsTheMessageWithTheButtonsItsKindAllows) {
    // Only sender 1 cannot be deleted. The match button needs both the name "partido" and a value
    // other than 0, as 17 or "17"; "partido" with 0 or "otro" with 17 does not bring it.
    struct Case {
        const char* remitente;
        const char* param;
        Json valor;
        bool eliminar, partido;
    } cases[] = {
        {"1", "", 0, false, false},         {"2", "partido", 0, true, false},
        {"3", "partido", "17", true, true}, {"1", "partido", 17, false, true},
        {"2", "otro", 17, true, false},
    };
    for (const auto& c : cases) {
        read(message(c.remitente, 0, c.param, c.valor));
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->lblRemitente->text(), "The board");
        EXPECT_EQ(detail->txtRemitente->text(), "From: ");
        EXPECT_EQ(detail->lblFecha->text(), "12/03/2026");
        EXPECT_EQ(detail->lblAsunto->text(), "Welcome");
        EXPECT_EQ(detail->lblDescripcion->text(), "Read this.");
        EXPECT_EQ(h.isVisible("btnEliminar"), c.eliminar) << c.remitente << c.param;
        EXPECT_EQ(h.isVisible("btnVerPartido"), c.partido) << c.remitente << c.param;
        EXPECT_FALSE(h.isVisible("btnInfo"));
        EXPECT_FALSE(h.isVisible("btnConsejos"));
        // Back to the desk, because read() opens a new inbox for each case.
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Detail, ALongTextMakesTheScrollAsHighAsTheSizedLabel) {
    Json msg = message("2", 0);
    std::string text;
    for (int i = 1; i <= 20; ++i) {
        text += "Line " + std::to_string(i) + "\n";
    }
    // Twenty lines, which is more than the label holds at its usual height, so it has to grow.
    msg["salida"]["desc"] = text;
    read(msg);
    const float h20 = detail->lblDescripcion->frame().height();
    EXPECT_GT(h20, 175.0f);
    // Compared exactly because the scroll takes its height from the label. A smaller one would cut
    // off the end of the text and a larger one would scroll into nothing.
    EXPECT_EQ(detail->svDescripcion->contentSize().height, h20);
    // The label may grow only downwards. A wider one would run out of the scroll at the side.
    EXPECT_EQ(detail->lblDescripcion->frame().width(), 275.0f);
}

TEST_F(Detail, BackRefetchesTheMessagesTabAndHandsTheListToTheInbox) {
    // The message belongs to tab 3 while the inbox stands on tab 0, so a 3 in the request can only
    // come from the message.
    read(message("2", 3));
    h.server().reply("mensajes_iphone.php", list(Json::array({row(5, 2, 1, "tab three")})));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.lastRequestTo("mensajes_iphone.php")->field("pestana"), "3");
    EXPECT_EQ(h.topScreen(), inbox);
    EXPECT_EQ(subjects(), std::vector<std::string>{"tab three"});
    // The server has marked it read: the list shows it so.
    ASSERT_TRUE(cell(0));
    // The row came back with sender 2 and read mark 1, and that pair has this icon.
    EXPECT_EQ(cell(0)->imgNoRead->image()->name(), "leido_2.png");
}

TEST_F(Detail, ADeletionTheServerTakesReturnsToTheRefreshedInbox) {
    read(message("2", 1));
    h.server().reply("mensajes_eliminar_iphone.php",
                     Json{{"salida", {{"error", 0}, {"error_txt", "Deleted"}}}});
    // A reply without rows stands for an inbox whose last message has just been deleted.
    h.server().reply("mensajes_iphone.php", list(nullptr));
    ASSERT_TRUE(h.tap("btnEliminar"));
    const auto sent = h.lastRequestTo("mensajes_eliminar_iphone.php");
    ASSERT_TRUE(sent);
    // The id goes out as the message carried it, zeros included.
    EXPECT_EQ(sent->field("id_mensajes"), "0042");
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Deleted");
    EXPECT_EQ(h.requestsTo("mensajes_iphone.php").size(), 0u) << "only once the alert goes";
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    // Accepting the alert is what starts the refetch, and it asks for the message's tab.
    EXPECT_EQ(h.lastRequestTo("mensajes_iphone.php")->field("pestana"), "1");
    EXPECT_EQ(h.topScreen(), inbox);
    EXPECT_TRUE(subjects().empty());
}

TEST_F(Detail, ARefusedOrUnreadableDeletionStays) {
    struct Case {
        Reply reply;
        const char* alert;
    } cases[] = {
        {Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Not yours"}}}}), "Not yours"},
        // The server did answer: no word of the connection.
        {Reply::bytes("{not json"), "The server's reply could not be read."},
    };
    for (const auto& c : cases) {
        read(message("2", 1));
        // Drops what was sent while the message was opened and in the earlier case, so the counts
        // below belong to this deletion alone.
        h.server().clearRequests();
        h.server().reply("mensajes_eliminar_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnEliminar"));
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->message(), c.alert);
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        // The message is still there to be read or deleted again, and the inbox was not asked to
        // refresh.
        EXPECT_EQ(h.topScreen(), detail);
        EXPECT_EQ(h.requestsTo("mensajes_iphone.php").size(), 0u);
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Detail, TheMatchShowsInFullAndBackBringsTheMessageAgain) {
    read(message("3", 3, "partido", 17));
    // Kept for comparison: looking at a match must not change the stored record.
    const Json before = common::SessionStore::record();
    const Json result = matches::matches_test::result();
    h.server().reply("partidos_resultado_iphone.php", result);
    ASSERT_TRUE(h.tap("btnVerPartido"));
    EXPECT_EQ(h.lastRequestTo("partidos_resultado_iphone.php")->field("partido"), "17");
    const auto reto = h.topScreen<matches::LanzarRetoViewController>();
    ASSERT_TRUE(reto);
    EXPECT_EQ(reto->callMensajes, 1);
    // Here the id "0042" has become a number, so the request made on the way back carries "42" and
    // not "0042".
    EXPECT_EQ(reto->idMensaje, 42);
    EXPECT_EQ(reto->idRemitente, 3);
    EXPECT_TRUE(h.isVisible("\"Matches\""));
    EXPECT_TRUE(h.isVisible("\"3-1\""));
    EXPECT_TRUE(h.isVisible("\"Atlético Demo\""));
    EXPECT_TRUE(h.isVisible("btnHome"));
    EXPECT_TRUE(h.isVisible("\"Back\""));
    // A past match was applied when it was played.
    EXPECT_EQ(common::SessionStore::record(), before);

    Json again = message("3", 3, "partido", 17);
    // A changed subject tells the message fetched on the way back from the one that was open
    // before.
    again["salida"]["titulo"] = "Read again";
    h.server().reply("mensajes_leer_iphone.php", again);
    ASSERT_TRUE(h.tap("btnAtras"));
    const auto sent = h.lastRequestTo("mensajes_leer_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("mensaje"), "42");
    EXPECT_EQ(sent->field("id_remitente"), "3");
    // The same screen object as before, now filled with the new reply. No second message screen is
    // put on top.
    EXPECT_EQ(h.topScreen(), detail);
    EXPECT_EQ(detail->dict, again);
}

TEST_F(Detail, AMatchResultWithAnErrorOrUnreadableStays) {
    struct Case {
        Reply reply;
        const char* alert;
    } cases[] = {
        {Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Gone"}}}}), "Gone"},
        {Reply::bytes("<html>", "text/html"), "The server's reply could not be read."},
    };
    for (const auto& c : cases) {
        read(message("3", 3, "partido", 17));
        h.server().reply("partidos_resultado_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnVerPartido"));
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->message(), c.alert);
        // The alert is all that happens. Once it is accepted, the message is still the top screen
        // and the match was never opened.
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(h.topScreen(), detail);
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Detail, WithTheBannerShownBothButtonsStayInReach) {
    Json rec = messages_test::record();
    rec["config_iad_abierto"] = "1";
    fd::UserDefaults::standard().set("session", Json::array({rec}));
    read(message("3", 3, "partido", 17));
    ASSERT_TRUE(detail->iADBannerView);
    detail->iADBannerView->simulateLoad();
    h.advance(0.3);
    // The lower edge of the delete button may touch the banner's upper edge but not pass it, or
    // the banner would take the taps.
    EXPECT_LE(detail->btnEliminar->frame().maxY(), detail->iADBannerView->frame().y());
    // A result with nothing but error 0 is enough to open the match screen; this test is about
    // reaching the button.
    h.server().reply("partidos_resultado_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnVerPartido"));
    EXPECT_TRUE(h.topScreen<matches::LanzarRetoViewController>());
}

TEST_F(Detail, Screenshot) {
    Json msg = message("3", 3, "partido", 17);
    msg["salida"]["desc"] = "Your challenge against Atlético Demo ended 2 - 1. The gate receipts "
                            "went to your budget and your players gained experience.";
    read(msg);
    const testing::Picture pic(h.screenshotOf("MensajesDetalleViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The whole text, its last line too, in light letters; both buttons titled.
    const auto text = h.areaOf("lblDescripcion");
    EXPECT_GT(pic.lightPixels(text, 200), 400);
    // Looks at the last quarter of the label only: with a height of 80 it starts 60 down and is 20
    // high. The count for the whole label could pass even with the last line missing.
    EXPECT_GT(pic.lightPixels({text.x, text.y + text.h * 3 / 4, text.w, text.h / 4}, 200), 30)
        << "the text's last line is cut";
    // The button has to show its title in the picture; being present with an empty face is not
    // enough.
    EXPECT_GT(pic.lightPixels(h.areaOf("btnVerPartido"), 200), 60);
    EXPECT_GT(pic.lightPixels(h.areaOf("btnEliminar"), 200), 60);
}

} // namespace
} // namespace zarvo::shell
