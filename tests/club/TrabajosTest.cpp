// The jobs screen opened from the home desk and driven as a person would: the
// ranks, the jobs' costs and rewards, the energy and members checks, a job's
// animation and result, and the result written into the stored record.
#include "club/DirectivaViewController.h"
#include "club/TableCellTrabajos.h"
#include "club/TrabajosViewController.h"
#include "common/SessionStore.h"
#include "platform/automation/Actions.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/Picture.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::club {
namespace {

namespace ui = platform::ui;
using server::Json;
using server::Reply;

// Runs the jobs screen from the desk button to the stored record. SetUp launches the app with
// known texts and a known record, open() scripts the list of jobs and taps the button, and doJob()
// presses a row's own button. A job's answer comes from a second script, shows in the result panel
// once the animation is over, and reaches SessionStore when the panel is accepted. The expected
// figures therefore follow from record() plus the scripted gains. Time moves when a test calls
// advance().
constexpr const char* kScript = "trabajos_iphone.php";
constexpr const char* kFin = "trabajos_realizar_iphone.php";

// The expected labels are put together from these words: "Needs" gains a colon, "Not enough" and
// "members" form one message, and "Level" goes before a rank's range.
Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"cab_trabajos", "Jobs"},
              {"estas_cansado", "You are tired!"},
              {"no_suficiente_energia", "Not enough energy."},
              {"recarga_ahora", "Recharge now?"},
              {"consigue_mas", "Get more at the shop."},
              {"no_suficientes", "Not enough"},
              {"socios", "members"},
              {"nivel", "Level"}}},
            {"trabajos",
             {{"requiere", "Needs"},
              {"consigues", "You get"},
              {"requerido", "Needed"},
              {"conseguido", "Done!"}}}};
}

// 20 energy, 10 members, 10000 of money, 150 experience of a level from 100 to 300.
Json record() {
    Json r = testing::AppHarness::homeRecord();
    // The progress share agrees with the experience: (150 - 100) / (300 - 100) = 0.25. The later
    // checks of "0.50" and "1.00" use the same sum.
    r.update(Json{{"energia", "20"},
                  {"socios", "10"},
                  {"presupuesto_actual_usuario", "10000"},
                  {"experiencia", "150"},
                  {"anterior_nivel", "100"},
                  {"siguiente_nivel", "300"},
                  {"nivel_%", "0.25"},
                  {"config_energia_time", "30"},
                  {"countdown_energia", "12"},
                  {"countdown_energia_fake", "04:12"}});
    return r;
}

Json job(const std::string& id, Json coste, Json recompensa, Json extra = Json::object()) {
    Json j = {{"id_trabajo", id},
              {"nombre", "Job " + id},
              {"desc", "What job " + id + " is"},
              {"nivel_nec", "Level 3"},
              {"activado", "1"},
              {"recarga", 0},
              {"coste", std::move(coste)},
              {"recompensa", std::move(recompensa)}};
    // The merge works on the top level and wins over the defaults. Passing activado 2 and recarga
    // 3725 replaces those two and keeps the name, cost and reward.
    j.update(extra);
    return j;
}

// The lower bound goes out as text and the upper one as a number, so the range label is tested
// with both forms.
Json rank(const std::string& nombre, int min, int max, int bloqueado = 0) {
    return {{"nombre", nombre},
            {"min_lvl", std::to_string(min)},
            {"max_lvl", max},
            {"bloqueado", bloqueado}};
}

Json ranks() {
    // The fifth rank alone is locked, which the tests use for the locked picture and for the
    // refused request.
    return Json::array({rank("Kitman", 1, 5), rank("Scout", 6, 10), rank("Coach", 11, 20),
                        rank("Manager", 21, 30), rank("Director", 31, 40, 1)});
}

Json jobsReply(Json trabajos, int miRango = 1, Json extra = Json::object()) {
    Json salida = {{"error", 0},
                   {"mi_rango", std::to_string(miRango)},
                   {"trabajos", std::move(trabajos)},
                   {"rangos", ranks()}};
    // Extra fields overwrite the defaults, so a test can turn the reply into an error while
    // keeping the ranks.
    salida.update(extra);
    return {{"salida", salida}};
}

// A job costing `energy` energy and, with `socios`, members; bringing experience.
Json plainJob(const std::string& id, Json energy = "5", Json socios = 0) {
    // The default cost of 5 energy and no members passes both checks against record(), and leaves
    // 20 - 5 = 15 energy after the job.
    return job(id, {{"job_bt_energia", std::move(energy)}, {"job_bt_socios", std::move(socios)}},
               {{"job_bt_experi", "50"}});
}

Json result(Json beneficios, Json extra = Json::object()) {
    // The cost in the answer stays empty. The energy taken off in the tests therefore comes from
    // the job's cost in the list, not from this reply.
    Json salida = {
        {"error", 0},
        {"error_txt", "Well done"},
        {"trabajos", {{"coste", Json::object()}, {"beneficios", std::move(beneficios)}}}};
    salida.update(extra);
    return {{"salida", salida}};
}

// Looks at the direct children and matches both tag and class, because the label and the picture
// of a slot share one tag. Null when there is no match.
template <typename T> std::shared_ptr<T> tagged(const ui::ViewPtr& in, int tag) {
    for (const auto& v : in->subviews()) {
        if (auto t = std::dynamic_pointer_cast<T>(v); t && v->tag() == tag) {
            return t;
        }
    }
    return nullptr;
}

// What slot `tag` of `in` shows: its figure and picture, or "" when hidden.
std::string slot(const ui::ViewPtr& in, int tag) {
    auto label = tagged<ui::Label>(in, tag);
    auto image = tagged<ui::ImageView>(in, tag);
    // Half a slot counts as hidden: when the label or the picture is missing or hidden, the result
    // is "".
    if (!label || !image || label->hidden() || image->hidden()) {
        return "";
    }
    return label->text() + " " + image->visibleImageName();
}

class Trabajos : public ::testing::Test {
protected:
    void SetUp() override {
        // The launch comes first; the two replies after it serve the board shop and the header
        // refresh that some tests set off later.
        h.launchToHomeWithTexts(texts(), record());
        h.server().reply("junta_directiva_iphone.php",
                         Json{{"salida", {{"error", 0}, {"datos_directiva", Json::array()}}}});
        h.server().reply("session_iphone.php", Json{{"session", Json::array({record()})}});
    }

    std::shared_ptr<TrabajosViewController> open(const Json& first) {
        h.server().reply(kScript, first);
        // These are EXPECT checks because ASSERT can't be used in a function that returns a value.
        // The home desk has to be on top for the tap to land.
        EXPECT_TRUE(h.tap("btnTrabajos"));
        h.runUntilIdle();
        screen = h.topScreen<TrabajosViewController>();
        EXPECT_TRUE(screen);
        return screen;
    }
    std::shared_ptr<TableCellTrabajos> cell(int row) {
        // Scrolled to the top first, so that the row has a live cell and its button lies on the
        // screen for doJob to tap.
        screen->tablaTrabajos->scrollToRow({0, row}, ui::TableViewScrollPosition::Top, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellTrabajos>(
            screen->tablaTrabajos->cellForRow({0, row}));
    }
    // False when the row has no cell or the tap does not land. Running until idle settles the
    // request but not the animation, so tests advance the clock past it themselves.
    bool doJob(int row) {
        auto c = cell(row);
        const bool ok = c && platform::automation::tapView(h.window(), c->btnDoJob).ok;
        h.runUntilIdle();
        return ok;
    }
    std::string stored(const std::string& key) { return common::SessionStore::text(key); }

    testing::AppHarness h;
    std::shared_ptr<TrabajosViewController> screen;
};

// ---- Ranks and jobs ----------------------------------------------------------

TEST_F(Trabajos, TheOwnRankIsMarkedAndScrolledToFromTheThird) {
    struct Case {
        int miRango;
        bool scrolled;
    } cases[] = {{4, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.miRango);
        open(jobsReply(Json::array(), c.miRango));
        h.advance(0.5); // the bar's scroll is animated
        for (int r = 1; r <= 5; ++r) {
            // Ranks count from 1 and the outlets from 0. For rank 4, imgLvl[3] is the one marker
            // not hidden.
            EXPECT_EQ(screen->imgLvl[r - 1]->hidden(), r != c.miRango) << "marker " << r;
        }
        EXPECT_EQ(screen->imgFondo->visibleImageName(),
                  "fondo" + std::to_string(c.miRango) + "_trabajos.jpg");
        EXPECT_EQ(screen->postNiv, c.miRango);
        // Rank 4 moves the bar away from its start, while rank 2 leaves the offset at 0.
        EXPECT_EQ(screen->scrollNiveles->contentOffset().x > 0, c.scrolled);
        EXPECT_EQ(screen->lblLvl[1]->text(), "Scout");
        EXPECT_EQ(screen->lblNiv[1]->text(), "Level 6-10");
        EXPECT_EQ(screen->btnLvl[4]->visibleImageName(), "bloqueado.png");
        ASSERT_TRUE(h.tap("btnAtras"));
    }
}

TEST_F(Trabajos, RanksAreReadAsFarAsTheListGoes) {
    // Two irregularities at once: an own rank of 9, which no marker stands for, and a list whose
    // second entry is a string instead of an object.
    Json reply = jobsReply(Json::array(), 9);
    reply["salida"]["rangos"] = Json::array({rank("Kitman", 1, 5), "not a rank"});
    open(reply);
    // No rank 9: no marker, and the next reply decides.
    for (const auto& marker : screen->imgLvl) {
        EXPECT_TRUE(marker->hidden());
    }
    // 0 stands for no rank chosen, which leaves the choice to a later reply.
    EXPECT_EQ(screen->postNiv, 0);
    EXPECT_EQ(screen->lblLvl[0]->text(), "Kitman");
    // The entry that is not an object and the missing third one both leave blank labels, while the
    // good first entry is still shown.
    EXPECT_EQ(screen->lblLvl[1]->text(), "");
    EXPECT_EQ(screen->lblNiv[2]->text(), "");
}

TEST_F(Trabajos, AJobShowsItsCostsAndRewardsInOrder) {
    // The five jobs cover a zero cost, all the costs and rewards together, a recharge time as
    // number and as text, and a locked job.
    open(jobsReply(Json::array(
        {job("a", {{"job_bt_energia", 0}, {"job_bt_dinero", "500"}, {"job_bt_socios", "10"}},
             {{"job_bt_dinero", "1.200"}}),
         job("b", {{"job_bt_energia", "3"}, {"job_bt_dinero", 200}, {"job_bt_socios", 2}},
             {{"job_bt_experi", 40}, {"job_bt_dinero", "900"}, {"job_bt_socios", "1"}}),
         job("c", {{"job_bt_energia", "1"}}, Json::object(), {{"activado", 2}, {"recarga", 3725}}),
         job("d", Json::object(), Json::object(), {{"activado", "2"}, {"recarga", "59"}}),
         job("e", Json::object(), Json::object(), {{"activado", 0}})})));
    auto c = cell(0);
    const auto& content = c->contentView();
    EXPECT_EQ(c->lblTitTrabajo->text(), "Job a");
    EXPECT_EQ(c->lblDesc->text(), "What job a is");
    EXPECT_EQ(c->txtRequiere->text(), "Needs:");
    EXPECT_EQ(c->txtConsigues->text(), "You get:");
    // Costs fill slots 1 to 3 and rewards 4 to 6 without gaps. Job "a" costs 0 energy, which takes
    // no slot, so its money moves up to slot 1.
    EXPECT_EQ(slot(content, 1), "500 trabajos_presupuesto.png");
    EXPECT_EQ(slot(content, 2), "10 trabajos_socios.png");
    EXPECT_EQ(slot(content, 3), "");
    // The amount came as the text "1.200" and is shown as sent, with its thousands dot.
    EXPECT_EQ(slot(content, 4), "1.200 trabajos_presupuesto.png");
    EXPECT_EQ(slot(content, 5), "");
    EXPECT_TRUE(c->btnDoJob->enabled());
    EXPECT_TRUE(c->lblNivelNec->hidden());
    EXPECT_EQ(c->lblTemp->text(), "");

    const auto& all = cell(1)->contentView();
    // With every amount above zero the order is visible: energy, money, members for the costs,
    // then experience, money, members for the rewards.
    EXPECT_EQ(slot(all, 1), "3 trabajos_energia.png");
    EXPECT_EQ(slot(all, 2), "200 trabajos_presupuesto.png");
    EXPECT_EQ(slot(all, 3), "2 trabajos_socios.png");
    EXPECT_EQ(slot(all, 4), "40 trabajos_experiencia.png");
    EXPECT_EQ(slot(all, 5), "900 trabajos_presupuesto.png");
    EXPECT_EQ(slot(all, 6), "1 trabajos_socios.png");

    // Recharging: its time, the button locked.
    EXPECT_EQ(cell(2)->lblTemp->text(), "01:02:05");
    EXPECT_FALSE(cell(2)->btnDoJob->enabled());
    // The seconds arrive as the text "59" here and as the number 3725 in the row before, which is
    // 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    EXPECT_EQ(cell(3)->lblTemp->text(), "00:00:59");
    // Locked: its ground and the level it needs.
    c = cell(4);
    EXPECT_FALSE(c->btnDoJob->enabled());
    EXPECT_FALSE(c->lblNivelNec->hidden());
    EXPECT_EQ(c->imageView()->visibleImageName(), "celda_trabajos_new_bloqueados.png");
}

TEST_F(Trabajos, ARankButtonAsksForItsJobsAndARefusalShowsItsMessage) {
    open(jobsReply(Json::array({plainJob("a")})));
    h.server().reply(kScript, Json{{"salida",
                                    {{"error", 1},
                                     {"error_txt", "Reach level 31 first"},
                                     {"trabajos", nullptr},
                                     {"rangos", nullptr}}}});
    // The fifth button lies beyond the visible part of the bar, so it is scrolled into reach
    // before the tap.
    ASSERT_TRUE(h.scroll("scrollNiveles", 205, 0));
    ASSERT_TRUE(h.tap("btnLvl5"));
    const auto sent = h.lastRequestTo(kScript);
    EXPECT_EQ(sent->field("id_nivel"), "5");
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    // The chosen rank and its marker move to 5 although the server refuses; the message explains
    // the empty list.
    EXPECT_EQ(screen->postNiv, 5);
    EXPECT_FALSE(screen->imgLvl[4]->hidden());
    EXPECT_TRUE(h.isVisible("\"Reach level 31 first\""));
    // The job of the rank shown before is gone. Keeping it would offer a job under the wrong
    // rank's marker.
    EXPECT_EQ(screen->tablaTrabajos->numberOfRows(0), 0);
    // The rank labels keep what they showed.
    EXPECT_EQ(screen->lblLvl[4]->text(), "Director");
}

// ---- Doing a job -------------------------------------------------------------

TEST_F(Trabajos, EnergyIsCheckedFirstThenMembers) {
    struct Case {
        const char* what;
        Json energy, socios;
        const char* panel; // nullptr: the job is sent
    } cases[] = {
        {"energy 20 against 21", "21", 0, "SinEnergiaView"},
        {"energy 20 against 20, members 10 against 11", 20, "11", "SinXView"},
        {"energy and members just enough", "20", 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is opened afresh for each case, since the costs checked come from the list in
        // this reply.
        open(jobsReply(Json::array({plainJob("a", c.energy, c.socios)})));
        h.server().clearRequests();
        ASSERT_TRUE(doJob(0));
        if (c.panel) {
            EXPECT_TRUE(h.isVisible(c.panel));
            // A failed check must stop the job before it reaches the server.
            EXPECT_TRUE(h.requestsTo(kFin).empty());
        } else {
            ASSERT_EQ(h.requestsTo(kFin).size(), 1u);
            EXPECT_EQ(h.lastRequestTo(kFin)->field("trabajo"), "a");
        }
        // Returns to the desk whatever the case left open, a panel or a running animation, so that
        // the next open() finds its button.
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

TEST_F(Trabajos, ThePanelsOpenTheBoardShopOnTheirOffers) {
    open(jobsReply(Json::array({plainJob("a", "30"), plainJob("b", "1", "50")})));
    // The job costs 30 energy against the 20 in the record, so the energy panel opens.
    ASSERT_TRUE(doJob(0));
    EXPECT_EQ(screen->sinEnergia.txtSinEnergia1->text(), "You are tired!");
    ASSERT_TRUE(h.tap("btnMasEscudos"));
    auto shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 2);
    // The panel passes two values to the shop, 2 and 1 here. The members panel in the next test
    // passes 4 and 0, so the two can't share one setting.
    EXPECT_EQ(shop->indScrollVolver, 1);
    // The shop hands back the player's own rank: the next reply decides.
    shop->opener.handBack(*h.app().navigationController(), common::BoardHandBack::Trabajos,
                          jobsReply(Json::array({plainJob("c")}), 3));
    // The test calls handBack itself and then pops, in the order the shop uses, so no shop fetch
    // is involved. The jobs screen must already show the new list when it reappears.
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    EXPECT_EQ(screen->postNiv, 3);
    EXPECT_EQ(cell(0)->lblTitTrabajo->text(), "Job c");
    // The energy panel stayed under the shop.
    ASSERT_TRUE(h.tap("btnSinAceptar"));
    // The panel survives the trip to the shop and is still the player's to close.
    EXPECT_FALSE(h.isVisible("SinEnergiaView"));
}

TEST_F(Trabajos, TheMembersAndMoneyPanelsSendTheirOwnTags) {
    open(jobsReply(Json::array({plainJob("b", "1", "50")})));
    // 1 energy is covered by the 20 in the record, so the check goes on to the members, where 50
    // exceeds 10.
    ASSERT_TRUE(doJob(0));
    EXPECT_EQ(screen->sinX.txtSinX1->text(), "Not enough members");
    EXPECT_EQ(screen->sinX.imgSinX->visibleImageName(), "alert_socios.png");
    ASSERT_TRUE(h.tap("btnMasX"));
    auto shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 4);
    EXPECT_EQ(shop->indScrollVolver, 0);
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    ASSERT_TRUE(h.tap("btnCancelX"));
    EXPECT_FALSE(h.isVisible("SinXView"));

    // Money short, from the desk: the panel on every appearance, with the message.
    h.app().navigationController()->popToRoot(false);
    h.runUntilIdle();
    // An error of "2" in the list reply itself opens this panel, with the server's message in
    // place of the text built from the app's words.
    open(jobsReply(Json::array(), 1, {{"error", "2"}, {"error_txt", "No money for jobs"}}));
    EXPECT_TRUE(h.isVisible("SinXView"));
    EXPECT_EQ(screen->sinX.txtSinX1->text(), "No money for jobs");
    ASSERT_TRUE(h.tap("btnMasX"));
    shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    // The same button sent 4 when members were short; for money it sends 3, so the tag depends on
    // what the panel was opened for.
    EXPECT_EQ(shop->indScroll, 3);
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    // Coming back from the shop counts as a new appearance, and the panel is there again although
    // it was not closed by hand.
    EXPECT_TRUE(h.isVisible("SinXView"));
}

TEST_F(Trabajos, AJobAnimatesThenItsResultIsWrittenIntoTheRecord) {
    // Opened on rank 2 so that the fetch after the result can be told from one that falls back to
    // the first rank.
    open(jobsReply(Json::array({plainJob("a", "5")}), 2));
    h.server().reply(kFin, result({{"capital", "1.500"}, {"co", 3}, {"experiencia", "50"}}));
    ASSERT_TRUE(doJob(0));
    EXPECT_TRUE(h.isVisible("AnimacionView"));
    // The animation's view is up at once, but its frames start slightly later, which is why the
    // clock moves by 0.1 before they are looked for.
    EXPECT_FALSE(h.isVisible("imgAnimacion"));
    h.advance(0.1);
    auto frames = std::dynamic_pointer_cast<ui::ImageView>(h.find("imgAnimacion"));
    ASSERT_TRUE(frames);
    EXPECT_TRUE(frames->isAnimating());
    // The clock stands at 0.1 + 2.9 = 3.0 seconds and the animation is still up. The next tenth
    // takes it past the end and brings the result panel.
    h.advance(2.9);
    EXPECT_TRUE(h.isVisible("AnimacionView"));
    EXPECT_FALSE(h.isVisible("TrabajoFinView"));
    h.advance(0.1);
    EXPECT_FALSE(h.isVisible("AnimacionView"));
    // The picture view must be gone altogether, not just hidden.
    EXPECT_FALSE(h.find("imgAnimacion"));
    ASSERT_TRUE(h.isVisible("TrabajoFinView"));
    EXPECT_EQ(screen->txtOk_wrong->text(), "Well done");
    EXPECT_EQ(screen->txtConseguido->text(), "Done!");
    // The gains fill tags 40, 50, 60 and 70 from the front, in the screen's own order. Three gains
    // leave the last slot hidden.
    EXPECT_EQ(slot(screen->TrabajoFinView, 40), "+1.500 trabajos_presupuesto.png");
    EXPECT_EQ(slot(screen->TrabajoFinView, 50), "+3 trabajos_co.png");
    EXPECT_EQ(slot(screen->TrabajoFinView, 60), "+50 trabajos_experiencia.png");
    EXPECT_EQ(slot(screen->TrabajoFinView, 70), "");
    EXPECT_EQ(tagged<ui::Label>(screen->TrabajoFinView, 60)->textColor(), ui::Color::whiteColor());

    h.server().clearRequests();
    ASSERT_TRUE(h.tap("btnFinAceptar"));
    EXPECT_FALSE(h.isVisible("TrabajoFinView"));
    // 20 - 5 = 15, taken from the job's cost. The energy is stored under two keys, and both have
    // to change together.
    EXPECT_EQ(stored("energia"), "15");
    EXPECT_EQ(stored("USER_ENERG"), "15");
    // 1799 is 30 * 60 - 1, with config_energia_time at 30 in the record, so the old countdown of
    // 12 is replaced.
    EXPECT_EQ(stored("countdown_energia"), "1799");
    EXPECT_EQ(stored("countdown_energia_fake"), "00:00");
    // The dot in "1.500" separates thousands: 10000 + 1500 = 11500. The plain figure and the one
    // formatted for display are stored side by side.
    EXPECT_EQ(stored("presupuesto_actual_usuario"), "11500");
    EXPECT_EQ(stored("presupuesto"), "11.500");
    EXPECT_EQ(stored("experiencia"), "200");
    // The experience rises to 150 + 50 = 200, and (200 - 100) / (300 - 100) = 0.50.
    EXPECT_EQ(stored("nivel_%"), "0.50");
    // The header is filled from the stored record, and the rank's jobs fetched again.
    EXPECT_TRUE(h.requestsTo("session_iphone.php").empty());
    // The log was emptied before the accept, so this request belongs to it. It asks for rank 2,
    // the one that was open.
    ASSERT_EQ(h.requestsTo(kScript).size(), 1u);
    EXPECT_EQ(h.lastRequestTo(kScript)->field("id_nivel"), "2");
}

TEST_F(Trabajos, ANewLevelAsksTheServerForTheHeader) {
    open(jobsReply(Json::array({plainJob("a", "5")})));
    // 150 + 150 = 300 just reaches siguiente_nivel, so the exact limit already counts as a new
    // level.
    h.server().reply(kFin, result({{"experiencia", 150}}));
    ASSERT_TRUE(doJob(0));
    h.advance(3.1);
    h.server().clearRequests();
    // The server's header reply would replace the record: held, the patch shows.
    h.server().hold("session_iphone.php");
    ASSERT_TRUE(h.tap("btnFinAceptar"));
    EXPECT_EQ(stored("experiencia"), "300");
    // (300 - 100) / (300 - 100) = 1.00. The bar is full until the server's reply brings the bounds
    // of the next level.
    EXPECT_EQ(stored("nivel_%"), "1.00");
    // Counted while the reply is held: the request goes out on accept, after the local figures
    // have been written.
    EXPECT_EQ(h.requestsTo("session_iphone.php").size(), 1u);
    h.server().release("session_iphone.php");
    h.runUntilIdle();
}

TEST_F(Trabajos, NoExperienceIsShownInRedAndTheSlotsFillInOrder) {
    open(jobsReply(Json::array({plainJob("a", "1"), plainJob("b", "1")})));
    h.server().reply(kFin, result({{"capital", "200"}, {"experiencia", "0"}}));
    ASSERT_TRUE(doJob(0));
    h.advance(3.1);
    // A gain of zero experience is still shown, with its plus sign, where other gains at zero
    // could simply be absent.
    EXPECT_EQ(slot(screen->TrabajoFinView, 50), "+0 trabajos_experiencia.png");
    EXPECT_EQ(tagged<ui::Label>(screen->TrabajoFinView, 50)->textColor(), ui::Color::red());
    ASSERT_TRUE(h.tap("btnFinAceptar"));
    // The next result's money in that slot is not red.
    h.server().reply(kFin, result({{"ef", "2"},
                                   {"socios", 4},
                                   {"escudos", "1"},
                                   {"co", 1},
                                   {"capital", "9"},
                                   {"experiencia", 5}}));
    // The panel is used a second time without reopening the screen, so whatever the first result
    // left in its slots could show through.
    ASSERT_TRUE(doJob(1));
    h.advance(3.1);
    EXPECT_EQ(slot(screen->TrabajoFinView, 40), "+9 trabajos_presupuesto.png");
    EXPECT_EQ(slot(screen->TrabajoFinView, 50), "+2 trabajos_ef.png");
    // This label was red a moment ago. The colour has to be set again on each fill, not just when
    // the experience is zero.
    EXPECT_EQ(tagged<ui::Label>(screen->TrabajoFinView, 50)->textColor(), ui::Color::whiteColor());
    // Gains beyond the four slots are not shown.
    EXPECT_EQ(slot(screen->TrabajoFinView, 70), "+4 trabajos_socios.png");
}

TEST_F(Trabajos, AReplyAfterTheAnimationFillsThePanelAndOnlyThenCanBeAccepted) {
    open(jobsReply(Json::array({plainJob("a", "5")})));
    // Holding the reply keeps it back beyond the end of the animation, so the result panel opens
    // with nothing to show yet.
    h.server().hold(kFin);
    h.server().reply(kFin, result({{"capital", "300"}}));
    ASSERT_TRUE(doJob(0));
    h.advance(3.1);
    ASSERT_TRUE(h.isVisible("TrabajoFinView"));
    EXPECT_FALSE(screen->btnFinAceptar->enabled());
    // The outcome of the tap is not asserted, as the button is disabled. What counts is that the
    // panel stays and the energy is still 20.
    h.tap("btnFinAceptar");
    EXPECT_TRUE(h.isVisible("TrabajoFinView"));
    EXPECT_EQ(stored("energia"), "20");
    h.server().release(kFin);
    h.runUntilIdle();
    // The late reply fills the panel that is already open, and accepting it then works as usual:
    // 10000 + 300 = 10300.
    EXPECT_EQ(slot(screen->TrabajoFinView, 40), "+300 trabajos_presupuesto.png");
    ASSERT_TRUE(h.tap("btnFinAceptar"));
    EXPECT_EQ(stored("presupuesto_actual_usuario"), "10300");
}

TEST_F(Trabajos, AFailedJobShowsNoResultAndChangesNothing) {
    struct Case {
        const char* what;
        Reply reply;
        const char* message; // nullptr: any
    } cases[] = {
        {"refused", Reply::json(Json{{"salida", {{"error", "1"}, {"error_txt", "Too late"}}}}),
         "Too late"},
        {"no connection", Reply::closeConnection(), nullptr},
        {"unreadable", Reply::bytes("oops"), nullptr},
    };
    // A result accepted before, whose gains must not come back.
    open(jobsReply(Json::array({plainJob("a", "5")}), 2));
    h.server().reply(kFin, result({{"capital", "1.000"}, {"experiencia", 10}}));
    ASSERT_TRUE(doJob(0));
    h.advance(3.1);
    ASSERT_TRUE(h.tap("btnFinAceptar"));
    // Taken after the first result was accepted, so it already holds that job's cost and gains. A
    // failed job that applied them again would make the records differ.
    const Json before = common::SessionStore::record();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply(kFin, c.reply);
        h.server().clearRequests();
        ASSERT_TRUE(doJob(0));
        ASSERT_TRUE(h.topAlert());
        if (c.message) {
            EXPECT_EQ(h.topAlert()->message(), c.message);
        }
        ASSERT_TRUE(h.tapAlertButton(0));
        // Five seconds is well beyond the three of the animation, so a result panel still waiting
        // on a timer would have appeared by now.
        h.advance(5);
        EXPECT_FALSE(h.isVisible("AnimacionView"));
        EXPECT_FALSE(h.isVisible("TrabajoFinView"));
        // Comparing the whole record also catches energy deducted for a job that was not done.
        EXPECT_EQ(common::SessionStore::record(), before);
        EXPECT_TRUE(h.requestsTo(kScript).empty());
    }
}

TEST_F(Trabajos, AnEmptyRecordIsNotWrittenButTheListIsFetchedAgain) {
    open(jobsReply(Json::array({plainJob("a", "0")}), 1));
    h.server().reply(kFin, result({{"capital", "100"}}));
    ASSERT_TRUE(doJob(0));
    h.advance(3.1);
    // The record is emptied between the job and the accept, so the accept finds no figures to add
    // the gains to.
    common::SessionStore::replaceWhole(Json::array({Json::object()}));
    h.server().clearRequests();
    ASSERT_TRUE(h.tap("btnFinAceptar"));
    EXPECT_FALSE(h.isVisible("TrabajoFinView"));
    // The record must stay empty. Writing the 100 of money into it would leave a record with a few
    // fields and no player behind them.
    EXPECT_EQ(common::SessionStore::record(), Json::object());
    EXPECT_TRUE(h.requestsTo("session_iphone.php").empty());
    // The list is still refreshed, because it comes from the server and does not depend on the
    // record.
    EXPECT_EQ(h.requestsTo(kScript).size(), 1u);
}

// ---- The pictures a person sees ----------------------------------------------

TEST_F(Trabajos, Screenshot) {
    open(jobsReply(
        Json::array(
            {job("a", {{"job_bt_energia", "2"}, {"job_bt_dinero", "500"}},
                 {{"job_bt_experi", "40"}, {"job_bt_dinero", "1.200"}},
                 {{"nombre", "Sell programmes"}, {"desc", "At the gates, before the match."}}),
             job("b", {{"job_bt_energia", "4"}}, {{"job_bt_experi", "90"}},
                 {{"nombre", "Coach the juniors"}, {"activado", 2}, {"recarga", 3725}})}),
        1));
    const testing::Picture pic(h.screenshotOf("TrabajosViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The first rank's marker in the accent colour under its button.
    const auto marker = h.areaOf(*screen->imgLvl[0]);
    // More than half of the marker's area must lie within 12 of the colour (0, 122, 255), so a
    // stray line in that colour would not pass.
    EXPECT_GT(pic.count(marker,
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255}, 12);
                        }),
              marker.w * marker.h / 2)
        << "no marker on the own rank";
    EXPECT_TRUE(h.isVisible("\"Sell programmes\""));
    EXPECT_TRUE(h.isVisible("\"01:02:05\""));
    EXPECT_TRUE(h.isVisible("\"Kitman\""));
}

TEST_F(Trabajos, ScreenshotOfTheResult) {
    open(jobsReply(Json::array({plainJob("a", "1")})));
    h.server().reply(kFin, result({{"capital", "1.500"}, {"socios", "3"}, {"experiencia", 25}}));
    ASSERT_TRUE(doJob(0));
    h.advance(3.1);
    const testing::Picture pic(h.screenshotOf("TrabajoFinView"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    const auto accept = h.areaOf(*screen->btnFinAceptar);
    // The same colour test as for the rank marker, with a third of the button's area as the limit.
    EXPECT_GT(pic.count(accept,
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255}, 12);
                        }),
              accept.w * accept.h / 3)
        << "no accept button on the result";
    EXPECT_TRUE(h.isVisible("\"+1.500\""));
    // The experience was sent as the number 25 and the money as text; both are drawn with a plus
    // sign.
    EXPECT_TRUE(h.isVisible("\"+25\""));
    EXPECT_TRUE(h.isVisible("\"Well done\""));
}

} // namespace
} // namespace zarvo::club
