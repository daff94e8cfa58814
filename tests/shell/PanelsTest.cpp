// The app delegate's overlays: the loading overlay, the help page and the
// tips carousel, laid on the current screen.
#include "platform/foundation/Files.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;

// The desk shown, the login gone, the panels laid on the desk.
void launchToDesk(AppHarness& h) {
    // Stored before the launch, so the app starts with a session. Its idioma matters later: the
    // "en" here ends the section name that the help test expects, ayuda_portada_en.
    fd::UserDefaults::standard().set(
        "session", Json::array({Json{{"idioma", "en"}, {"config_iphone_abierto", "1"}}}));
    h.launchToLogin();
    // Dismissed without animation. The run until idle then lets the desk's first appearance bring
    // up its notice, whose close button is tapped next.
    h.app().rootController->dismissModal(false);
    h.runUntilIdle();
    // The first appearance's new-version notice, closed.
    ASSERT_TRUE(h.tap("btnClose"));
    // The panels are laid on the current view, and the tests search the root controller's view for
    // them, so the two must be the same view.
    h.app().setCurrentView(h.app().rootController->view());
}

// Counts v itself and then everything below it, whatever its depth. A count is needed because a
// visibility check can't tell one overlay from two stacked ones: 0 means removed, 1 means present
// once, 2 means that a second show left a duplicate.
std::size_t countNamed(const ui::View& v, const std::string& name) {
    std::size_t n = v.name() == name ? 1 : 0;
    for (const auto& sub : v.subviews()) {
        n += countNamed(*sub, name);
    }
    return n;
}

TEST(LoadingOverlay, TwoShowsLeaveOneOverlayAndTheStopFreesEverything) {
    AppHarness h;
    launchToDesk(h);
    auto& app = h.app();
    const auto desk = app.rootController->view();

    app.showLoadingView();
    // Set between the two shows, so that the text found afterwards proves the second show kept the
    // message.
    h.find<ui::Label>("lblTransaccion")->setText("Comprando...");
    app.showLoadingView();
    for (const char* name : {"imgTransicion", "spinner", "lblTransaccion"}) {
        EXPECT_EQ(countNamed(*desk, name), 1u) << name;
    }
    // The second show lays the overlay again, message and all.
    EXPECT_EQ(h.textOf("lblTransaccion"), "Comprando...");
    // While the overlay is up, the desk and two buttons of the compact header refuse touches. The
    // header is checked separately because its buttons carry their own switch.
    EXPECT_FALSE(desk->userInteractionEnabled());
    EXPECT_FALSE(app.compactHeader().btnLogout2->userInteractionEnabled());
    EXPECT_FALSE(app.compactHeader().btnMasMill2->userInteractionEnabled());

    // One stop answers two shows. The shows don't add up, so a caller needn't match them with an
    // equal number of stops.
    app.stopLoadingView();
    for (const char* name : {"imgTransicion", "spinner", "lblTransaccion"}) {
        EXPECT_EQ(countNamed(*desk, name), 0u) << name;
    }
    EXPECT_TRUE(desk->userInteractionEnabled());
    EXPECT_TRUE(app.compactHeader().btnLogout2->userInteractionEnabled());
    EXPECT_TRUE(app.compactHeader().btnMasMill2->userInteractionEnabled());
    // The desk takes touches again.
    int taps = 0;
    // The counter's address serves as the target, and the lambda captures the counter by
    // reference. The tap must therefore come while this local still exists.
    app.rootController->btnMensajes->addTarget(&taps, "probe", ui::ControlEvent::TouchUpInside,
                                               app.rootController->lifetime(),
                                               [&taps](ui::Control&) { ++taps; });
    ASSERT_TRUE(h.tap("btnMensajes"));
    // Exactly one: the touch gets through again, and the handler runs once for it.
    EXPECT_EQ(taps, 1);
}

TEST(HelpPanel, OpensTheSectionsPageWithAFlipAndClosesAgain) {
    AppHarness h;
    h.server().reply("help_iphone/ayuda_seccion.php",
                     server::Reply::bytes("<p>Ayuda del escritorio</p>", "text/html"));
    launchToDesk(h);
    auto& app = h.app();
    app.setSeccion("portada");
    // Emptied after the launch, so that front() below is the first animation of opening the help
    // and not a leftover.
    ui::Animation::clearLog();

    app.mostrarAyuda();
    // Lets the request for the page finish before its fields and the loaded HTML are read.
    h.runUntilIdle();
    ASSERT_TRUE(h.isVisible("helpView"));
    EXPECT_TRUE(app.compactHeader().cabeceraNoData->hidden());
    auto sent = h.server().lastTo("help_iphone/ayuda_seccion.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    // Put together from the section and the session's language: "ayuda_" + "portada" + "_" + "en".
    EXPECT_EQ(sent->field("seccion"), "ayuda_portada_en");
    EXPECT_EQ(sent->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
    EXPECT_NE(app.helpAndTips().webView()->html().find("Ayuda del escritorio"), std::string::npos);
    // Must hold before front() is called, which is undefined on an empty log.
    ASSERT_FALSE(ui::Animation::log().empty());
    EXPECT_EQ(ui::Animation::log().front().transition, ui::AnimationTransition::FlipFromRight);
    EXPECT_DOUBLE_EQ(ui::Animation::log().front().duration, 0.5);

    // Without this second clearing, front() would still be the opening flip from the right, and
    // the closing direction would go unchecked.
    ui::Animation::clearLog();
    ASSERT_TRUE(h.tap("cerrarAyuda"));
    EXPECT_FALSE(h.isVisible("helpView"));
    EXPECT_FALSE(app.compactHeader().cabeceraNoData->hidden());
    // Closing must leave no loading sign behind either.
    EXPECT_FALSE(h.isVisible("spinner"));
    ASSERT_FALSE(ui::Animation::log().empty());
    EXPECT_EQ(ui::Animation::log().front().transition, ui::AnimationTransition::FlipFromLeft);
}

// Joins n copies of s without a separator: repeat("<div>", 2) gives "<div><div>", and an n of 0
// gives an empty string.
std::string repeat(std::string_view s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// Pages deep or costly enough to stop a layout engine: each is shown as far
// as it can be, the panel closes, and the next page shows as usual.
TEST(HelpPanel, DeepAndCostlyPagesLeaveTheClientRunning) {
    // About 95 kB in all: 28 characters a rule plus one to four digits. The selectors end in span
    // and the page has 300 spans, so a plain matcher faces 3000 x 300 = 900,000 attempts. No
    // element has a class, so none of the rules applies; the cost lies in the matching alone.
    std::string rules;
    for (int i = 0; i < 3000; ++i) {
        rules += ".c" + std::to_string(i) + " div span { margin: 1px }\n";
    }
    struct Case {
        const char* name;
        std::string page;
    };
    // The cases strain different things: depth of blocks, of tables and of inline elements, then
    // sheer size (140,000 x 5 characters = 700,000), then style matching. Apart from the first and
    // the last, the pages leave their elements open, so the parser has to close them itself at the
    // end.
    const Case cases[] = {
        {"10,000 nested divs", repeat("<div>", 10000) + "fin" + repeat("</div>", 10000)},
        {"10,000 nested tables", repeat("<table><tr><td>", 10000) + "fin"},
        {"10,000 nested spans", repeat("<span>", 10000) + "fin"},
        {"700 kB of unclosed elements", repeat("<div>", 140000) + "fin"},
        {"100 kB of style rules",
         "<style>" + rules + "</style>" + repeat("<div><span>x</span></div>", 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each page, so that a failure can't come from the page before it.
        AppHarness h;
        h.server().reply("help_iphone/ayuda_seccion.php",
                         server::Reply::bytes(c.page, "text/html"));
        launchToDesk(h);
        h.app().setSeccion("portada");
        h.app().mostrarAyuda();
        h.runUntilIdle();
        ASSERT_TRUE(h.isVisible("helpView"));
        // Drawn like any page: the renderer lays it out now.
        EXPECT_TRUE(std::filesystem::exists(h.screenshot("help.png")));
        ASSERT_TRUE(h.tap("cerrarAyuda"));
        EXPECT_FALSE(h.isVisible("helpView"));

        // Replaces the costly page within the same running app. The second opening then shows that
        // the panel recovers, which a new harness couldn't show.
        h.server().reply("help_iphone/ayuda_seccion.php",
                         server::Reply::bytes("<p>Ayuda del escritorio</p>", "text/html"));
        h.app().mostrarAyuda();
        h.runUntilIdle();
        ASSERT_TRUE(h.isVisible("helpView"));
        // A height above zero means that the small page was really laid out, not just that the
        // panel is visible.
        EXPECT_GT(h.app().helpAndTips().webView()->contentHeight(), 0);
    }
}

// The demo world's help page as a person reads it: an opaque panel over the
// desk, and every line of the page standing out from it at 4.5:1 or more.
TEST(HelpPanel, TheDemoPageIsReadableOnAnOpaquePanel) {
    AppHarness h;
    // Read from the demo world's own folder, so the test judges the page that the demo serves. The
    // file name ends in .json, but its bytes are sent as they are, as HTML.
    const auto page = fd::Files::readAll(std::filesystem::path(ZARVO_DEMO_WORLD_DIR) /
                                         "help_iphone" / "ayuda_seccion.php.json");
    ASSERT_TRUE(page);
    h.server().reply("help_iphone/ayuda_seccion.php", server::Reply::bytes(*page, "text/html"));
    launchToDesk(h);
    h.app().setSeccion("portada");
    h.app().mostrarAyuda();
    h.runUntilIdle();
    // The opening flip lasts half a second, so after a full second the picture shows the panel at
    // rest.
    h.advance(1.0);
    const testing::Picture pic(h.screenshotOf("HelpAndTips"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    const auto web = h.areaOf("webViewHelp");
    // The lowest 80 rows are set apart as bare ground, so a height above 120 leaves more than 40
    // rows in which to look for text.
    ASSERT_GT(web.h, 120);

    // Below the page nothing of the desk shows through.
    const testing::Picture::Area foot{web.x, web.y + web.h - 80, web.w, 80};
    // The strip's commonest colour is taken as the background, so no colour is fixed in the test.
    // Then no pixel may differ from it by more than 1: a single desk pixel showing through fails
    // the check.
    const testing::Rgb ground = pic.commonest(foot);
    EXPECT_EQ(pic.count(foot, [&](testing::Rgb c) { return !c.near(ground, 1); }), 0);

    // Each band of rows that holds text: its strongest pixel against the ground.
    int lines = 0;
    // The header has no step because the body moves y: past a whole band of text, or by one row if
    // the row is blank. With marks on rows 10 to 21, end stops at 22, one line is counted and y
    // goes on from 22.
    for (int y = web.y; y < web.y + web.h - 80;) {
        // Equal colours have a contrast ratio of 1, the lowest there is, so any real text raises
        // it.
        double strongest = 1;
        int end = y;
        // Runs to the page's full height, not to the start of the foot strip, so a band that
        // begins just above the strip is still measured whole.
        while (end < web.y + web.h &&
               pic.marked(testing::Picture::Area{web.x, end, web.w, 1}, 8) > 0) {
            for (int x = web.x; x < web.x + web.w; ++x) {
                strongest = std::max(strongest, testing::contrastRatio(pic.at(x, end), ground));
            }
            ++end;
        }
        if (end > y) {
            ++lines;
            // Judged by the strongest pixel because smoothed edges of letters are paler than their
            // strokes; an average would fail text that reads well.
            EXPECT_GE(strongest, 4.5) << "the text at y " << y;
            y = end;
        } else {
            ++y;
        }
    }
    EXPECT_GE(lines, 4) << "the page's title, two paragraphs and the link";
}

// Stored texts with one tips section, then the carousel opened on it.
void openTips(AppHarness& h, const Json& section) {
    // The three names meet in the stored keys: "tips" picks zuk_tips, and "desk" picks
    // zuk_tit_desk and zuk_con_desk_1 onwards inside it. All of them must be in place before
    // muestraConsejo opens the carousel.
    launchToDesk(h);
    fd::UserDefaults::standard().set("textosApp", Json{{"zuk_tips", section}});
    h.app().setSecConsejos("tips");
    h.app().setSeccion("desk");
    h.app().muestraConsejo();
    h.runUntilIdle();
}

// A copy of the three texts at one moment, so it doesn't follow later scrolling.
struct Shown {
    std::string prev, curr, next;
};
Shown shown(AppHarness& h) {
    auto& t = h.app().helpAndTips().tips();
    return {t.textViewConsejos1->text(), t.textViewConsejos2->text(), t.textViewConsejos3->text()};
}

// Builds a section with just the numbers given, so a list such as {1, 2, 4} makes a gap on
// purpose.
Json pages(std::initializer_list<int> numbers, bool title = true) {
    Json s = Json::object();
    if (title) {
        s["zuk_tit_desk"] = "Tips";
    }
    for (int n : numbers) {
        s["zuk_con_desk_" + std::to_string(n)] = "page " + std::to_string(n);
    }
    return s;
}

TEST(TipsCarousel, ATitleAndThreePagesPageThroughTheRecycledViews) {
    AppHarness h;
    openTips(h, pages({1, 2, 3}));
    auto& t = h.app().helpAndTips().tips();
    ASSERT_TRUE(h.isVisible("consejosView"));
    EXPECT_TRUE(h.app().compactHeader().cabeceraNoData->hidden());
    EXPECT_EQ(t.labelConsejos->text(), "Tips");
    EXPECT_EQ(t.pcConsejos->numberOfPages(), 3);
    // Three pages of 256 points each.
    EXPECT_FLOAT_EQ(t.svConsejos->contentSize().width, 768);
    EXPECT_FLOAT_EQ(t.svConsejos->contentSize().height, 157);
    EXPECT_EQ(shown(h).curr, "page 1");
    // Containers count from 0 and pages from 1, so page 1 sits in containers[0].
    EXPECT_EQ(t.currView->superview(), t.containers[0]);

    // Two drags to the left: the third page, with pages 2, 3 and an empty 4.
    t.svConsejos->userScroll(256, 0);
    // The second drag brings the offset to 512, and 512 / 256 gives page index 2, the third page.
    t.svConsejos->userScroll(256, 0);
    h.runUntilIdle();
    EXPECT_EQ(t.pcConsejos->currentPage(), 2);
    const Shown s = shown(h);
    EXPECT_EQ(s.prev, "page 2");
    EXPECT_EQ(s.curr, "page 3");
    EXPECT_EQ(s.next, "");
    EXPECT_EQ(t.prevView->superview(), t.containers[1]);
    EXPECT_EQ(t.currView->superview(), t.containers[2]);
    // There is a container beyond the last page, so the next view has a place even though its text
    // is empty.
    EXPECT_EQ(t.nextView->superview(), t.containers[3]);
    // A name in quotes is looked up by the text shown, so this proves that page 3 is on screen and
    // not merely set in a view.
    EXPECT_TRUE(h.isVisible("\"page 3\""));

    ASSERT_TRUE(h.tap("cerrarConsejos"));
    EXPECT_FALSE(h.isVisible("consejosView"));
    EXPECT_FALSE(h.app().compactHeader().cabeceraNoData->hidden());
}

TEST(TipsCarousel, SevenPagesShowFiveAndAGapEndsTheList) {
    {
        AppHarness h;
        openTips(h, pages({1, 2, 3, 4, 5, 6, 7}));
        auto& t = h.app().helpAndTips().tips();
        EXPECT_EQ(t.pcConsejos->numberOfPages(), 7);
        // Six drags of 256 reach offset 1536, which is page index 6. The dots follow all the way
        // although the text views don't.
        for (int i = 0; i < 6; ++i) {
            t.svConsejos->userScroll(256, 0);
        }
        h.runUntilIdle();
        EXPECT_EQ(t.pcConsejos->currentPage(), 6);
        // Placement ends at the fifth page: the views stay as they were there.
        const Shown s = shown(h);
        EXPECT_EQ(s.curr, "page 5");
        EXPECT_FALSE(h.isVisible("\"page 7\""));
    }
    {
        AppHarness h;
        // Counting stops at the first missing number: without page 3, page 4 is never reached,
        // which leaves 2 pages and a width of 2 x 256 = 512.
        openTips(h, pages({1, 2, 4}));
        EXPECT_EQ(h.app().helpAndTips().tips().pcConsejos->numberOfPages(), 2);
        EXPECT_FLOAT_EQ(h.app().helpAndTips().tips().svConsejos->contentSize().width, 512);
    }
    {
        AppHarness h;
        // A section with neither title nor pages must open as an empty carousel rather than fail.
        openTips(h, Json::object());
        EXPECT_EQ(h.app().helpAndTips().tips().pcConsejos->numberOfPages(), 0);
        EXPECT_EQ(h.app().helpAndTips().tips().labelConsejos->text(), "");
        EXPECT_EQ(shown(h).curr, "");
    }
}

TEST(TipsCarousel, ThePageControlMovesItAndTheScrollFollowsOnlyAfterADrag) {
    AppHarness h;
    openTips(h, pages({1, 2, 3}));
    auto& t = h.app().helpAndTips().tips();
    t.pcConsejos->setCurrentPage(2);
    // The page is set first and the action sent after it, as a touch on the dots would do, so the
    // handler reads the new page.
    t.pcConsejos->sendActions(ui::ControlEvent::ValueChanged);
    // Halfway through the animated scroll the offset must not pull the dots back.
    h.advance(0.15);
    EXPECT_GT(t.svConsejos->contentOffset().x, 0);
    EXPECT_LT(t.svConsejos->contentOffset().x, 512);
    EXPECT_EQ(t.pcConsejos->currentPage(), 2);
    h.advance(1.0);
    // Page index 2 x 256. At rest, the offset, the page and the dots must agree again.
    EXPECT_FLOAT_EQ(t.svConsejos->contentOffset().x, 512);
    EXPECT_EQ(t.pageActual(), 2);
    EXPECT_EQ(shown(h).curr, "page 3");
    EXPECT_EQ(t.pcConsejos->currentPage(), 2);

    // A drag back hands the page to the scroll view again.
    t.svConsejos->userScroll(-256, 0);
    h.runUntilIdle();
    // From 512 back by 256 leaves 256, page index 1. The dots would stay at 2 if the scroll view
    // were still being ignored.
    EXPECT_EQ(t.pcConsejos->currentPage(), 1);
    EXPECT_EQ(shown(h).curr, "page 2");
}

} // namespace
} // namespace zarvo::shell
