// The level-up notice shown by the header fill, and the wall-post offer of
// the same panel.
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;

// A home record with a level-up pending. The changes go in last, so a test can override the flag
// and the level as well as add the texts and pictures.
Json levelRecord(Json changes) {
    Json r = AppHarness::homeRecord();
    r.update(Json{{"sube_nivel", "1"}, {"user_lvl", 7}});
    r.update(changes);
    return r;
}

// An empty slot gives an empty name, so a comparison fails cleanly instead of following a null
// image.
std::string imageOf(const ui::ImageViewPtr& view) {
    return view->image() ? view->image()->name() : "";
}

TEST(LevelUpNotice, ShowsTheLevelTheUnlockedItemAndThePrizeOnce) {
    AppHarness h;
    // No fill is called here: the one that comes with the launch finds sube_nivel at "1" and puts
    // up the notice.
    h.launchToHome({}, levelRecord({{"sube_nivel_txt", "Mercado"},
                                    {"sube_nivel_img", "mensajes_on.png"},
                                    {"sube_nivel2_txt", "500"},
                                    {"sube_nivel2_img", "badge_contador"}}));
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    auto& p = h.app().wallPostPanel();
    // The panel hangs from the application's root view, not from the home screen's own.
    EXPECT_EQ(p.FB_PubliView->superview(), h.app().rootView());
    EXPECT_EQ(h.textOf("txtPubli1"), "Level up!");
    EXPECT_EQ(h.textOf("txtPubli2"), "You are now level 7");
    // The notice borrows the wall-post panel, so the two buttons of an offer must be hidden and
    // btnSkip2 is the one that closes it.
    EXPECT_EQ(h.textOf("btnSkip2"), "Accept");
    EXPECT_FALSE(h.isVisible("btnPublicar"));
    EXPECT_FALSE(h.isVisible("btnSkip"));
    EXPECT_EQ(h.textOf("txtUnlock"), "You unlocked");
    EXPECT_EQ(h.textOf("lblUnlock"), "Mercado");
    // The numbers cross over: the sube_nivel_ fields fill imgPubli2, the sube_nivel2_ fields
    // imgPubli1. The prize's amount gets a plus sign, and its picture is found although the name
    // came without an extension.
    EXPECT_EQ(imageOf(p.imgPubli2), "mensajes_on.png");
    EXPECT_EQ(h.textOf("txtPremio"), "You won");
    EXPECT_EQ(h.textOf("lblPremio"), "+500");
    EXPECT_EQ(imageOf(p.imgPubli1), "badge_contador.png");
    // The prize's place when something is unlocked beside it; the test of the centred prize comes
    // back to these same points.
    EXPECT_EQ(p.txtPremio->frame().origin, (ui::Point{29, 259}));
    EXPECT_EQ(p.imgPubli1->frame().origin, (ui::Point{53, 290}));
    EXPECT_EQ(p.lblPremio->frame().origin, (ui::Point{31, 344}));
    // Written back at once, and no header request for it.
    EXPECT_EQ(common::SessionStore::text("sube_nivel"), "0");
    EXPECT_EQ(h.server().countTo("session_iphone.php"), 0u);
    h.screenshotOf("FB_PubliView");

    ASSERT_TRUE(h.tap("btnSkip2"));
    EXPECT_FALSE(h.isVisible("FB_PubliView"));
    h.app().headerFillFromStoredRecord();
    h.runUntilIdle();
    EXPECT_FALSE(h.isVisible("FB_PubliView"));
}

// A picture of one colour, w x 4, as PNG.
std::string png(int w) {
    ui::Image::Decoded d;
    d.width = w;
    d.height = 4;
    // 4 bytes per pixel, w x 4 pixels. The width alone tells the pictures apart.
    d.rgba.assign(static_cast<std::size_t>(w * 4 * 4), 90);
    return ui::Image::fromPixels(std::move(d))->encodePNG().value_or("");
}

// 0 stands for an empty slot, which no picture in these tests can have as its width.
int widthOf(const ui::ImageViewPtr& view) {
    return view->image() ? static_cast<int>(view->image()->size().width) : 0;
}

// Pictures from a server that holds them: the notice is there at once with
// empty slots, each picture takes its slot when it arrives; a later notice
// drops what the earlier one still waits for.
TEST(LevelUpNotice, ShowsAtOnceAndItsPicturesFollowFromASlowServer) {
    AppHarness h;
    h.server().replyBytes("img/desbloqueo.png", png(6), "image/png");
    h.server().replyBytes("img/premio.png", png(9), "image/png");
    // Both are held before the launch, because the notice asks for its pictures as soon as it
    // shows.
    h.server().hold("img/desbloqueo.png");
    h.server().hold("img/premio.png");
    h.launchToHome({}, levelRecord({{"config_cdn_ruta_iphone", h.server().baseUrl() + "img/"},
                                    {"sube_nivel_txt", "Mercado"},
                                    {"sube_nivel_img", "desbloqueo"},
                                    {"sube_nivel2_txt", "500"},
                                    {"sube_nivel2_img", "premio.png"}}));
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    auto& p = h.app().wallPostPanel();
    EXPECT_EQ(h.textOf("lblUnlock"), "Mercado");
    EXPECT_EQ(h.textOf("lblPremio"), "+500");
    EXPECT_EQ(p.imgPubli2->image(), nullptr);
    EXPECT_EQ(p.imgPubli1->image(), nullptr);

    // Releasing just one shows that the slots do not wait for each other: 6 wide arrives while the
    // prize's slot stays empty.
    h.server().release("img/desbloqueo.png");
    h.runUntilIdle();
    EXPECT_EQ(widthOf(p.imgPubli2), 6);
    EXPECT_EQ(p.imgPubli1->image(), nullptr);

    // The next notice names no prize: the first one's picture never lands.
    ASSERT_TRUE(h.tap("btnSkip2"));
    auto session = common::SessionStore::sessionArray();
    // The record still names premio.png, but without a prize text the notice leaves the slot
    // empty. The download begun by the first notice is still held at this point.
    session[0].update(Json{{"sube_nivel", "1"}, {"sube_nivel2_txt", ""}});
    common::SessionStore::replaceWhole(session);
    h.app().headerFillFromStoredRecord();
    h.runUntilIdle();
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    // Cached by the first notice, so at once this time.
    EXPECT_EQ(widthOf(p.imgPubli2), 6);
    // The late reply comes in while the second notice is up; writing it to the slot would show a
    // prize this level doesn't have.
    h.server().release("img/premio.png");
    h.runUntilIdle();
    EXPECT_EQ(p.imgPubli1->image(), nullptr);
    // One request for two notices: the second took its picture from the cache.
    EXPECT_EQ(h.server().requestsTo("img/desbloqueo.png").size(), 1u);
}

TEST(LevelUpNotice, NothingUnlockedCentresThePrizeAndTheReusedPanelGoesBack) {
    AppHarness h;
    h.launchToHome({}, levelRecord({{"sube_nivel_txt", ""}, {"sube_nivel2_txt", ""}}));
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    auto& p = h.app().wallPostPanel();
    // The three views differ in width, so their middles are compared, not their left edges.
    for (const ui::ViewPtr& v :
         std::initializer_list<ui::ViewPtr>{p.txtPremio, p.imgPubli1, p.lblPremio}) {
        EXPECT_FLOAT_EQ(v->frame().midX(), 160.0f) << v->name();
    }
    EXPECT_EQ(p.txtUnlock->text(), "");
    // Without an amount the label must be empty, not a lone plus sign.
    EXPECT_EQ(p.lblPremio->text(), "");
    EXPECT_EQ(p.imgPubli1->image(), nullptr);
    EXPECT_EQ(p.imgPubli2->image(), nullptr);
    ASSERT_TRUE(h.tap("btnSkip2"));

    // The next level unlocks something: the prize is back in its column.
    auto session = common::SessionStore::sessionArray();
    session[0].update(Json{{"sube_nivel", "1"}, {"sube_nivel_txt", "Banco"}});
    common::SessionStore::replaceWhole(session);
    h.app().headerFillFromStoredRecord();
    h.runUntilIdle();
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    // The panel is reused, so the centring has to be undone. These are the points of the first
    // test, reached after a notice that had moved them.
    EXPECT_EQ(p.txtPremio->frame().origin, (ui::Point{29, 259}));
    EXPECT_EQ(p.lblPremio->frame().origin, (ui::Point{31, 344}));
}

TEST(WallPostOffer, PublishOnlyForSocialPlayersAndPublishingPostsNothing) {
    for (const char* idFb : {"0", "", "1", "5551"}) {
        SCOPED_TRACE(idFb);
        AppHarness h;
        Json r = AppHarness::homeRecord();
        r["id_fb"] = idFb;
        h.launchToHome({}, r);
        auto& p = h.app().wallPostPanel();
        p.showOffer("Fichaje", "Has fichado a Lucas", common::Texts::section("comun"),
                    h.app().rootView());
        h.runUntilIdle();
        // This is a comparison of texts, not of numbers: "0" and the empty text sort before "1",
        // while "5551" sorts after it because '5' is greater than '1'.
        const bool social = std::string(idFb) >= "1";
        EXPECT_EQ(h.textOf("txtPubli1"), "Fichaje");
        EXPECT_EQ(h.textOf("txtPubli2"), "Has fichado a Lucas");
        EXPECT_EQ(h.isVisible("btnPublicar"), social);
        EXPECT_EQ(h.isVisible("btnSkip"), social);
        EXPECT_EQ(h.isVisible("btnSkip2"), !social);
        if (social) {
            EXPECT_EQ(h.textOf("btnPublicar"), "Post on the wall");
            EXPECT_EQ(h.textOf("btnSkip"), "Skip");
            // Taken before the tap, so the equal count afterwards shows that publishing sends
            // nothing.
            const auto requests = h.server().requests().size();
            ASSERT_TRUE(h.tap("btnPublicar"));
            const auto post = h.app().wallPost();
            // The post speaks of the club's level, not of the signing offered above: its texts
            // don't come from the words given to showOffer.
            EXPECT_EQ(post.fb_titulo, "My club levels up!");
            EXPECT_EQ(post.fb_caption, "My club reached level 2.");
            EXPECT_EQ(post.fb_imagen, "muro_nivel.png");
            EXPECT_EQ(h.server().requests().size(), requests);
            // Publishing leaves the panel up, so it still takes a tap on btnSkip to close it.
            ASSERT_TRUE(h.tap("btnSkip"));
        } else {
            ASSERT_TRUE(h.tap("btnSkip2"));
        }
        EXPECT_FALSE(h.isVisible("FB_PubliView"));
    }
}

} // namespace
} // namespace zarvo::shell
