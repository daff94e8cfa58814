// The members: the totals, recruiting through the board shop and the fresh
// members it hands back, and the friends who play with their photos.
#include "club/DirectivaViewController.h"
#include "club/OfficeSupport.h"
#include "club/SociosFBViewController.h"
#include "club/SociosViewController.h"
#include "club/TableCellSocios.h"
#include "common/AsyncImageView.h"
#include "platform/ui/Image.h"

namespace zarvo::club {
namespace {

using office_test::OfficeTest;
using server::Json;
namespace ui = platform::ui;

// Drives the members screen and the friends list behind it through the app harness, with scripted
// server replies. A test prepares a reply, openWith taps the desk button and keeps the opened
// controller in screen, and the test then taps rows or buttons and reads labels, requests and the
// top screen. The request log is emptied after opening, so later counts cover what the test itself
// set off. Both tables are filled with TableCellSocios, which is why row() serves them both.
// Counts arrive as text or as numbers, and the screen has to read either.
Json members(Json total, Json fb, Json otros) {
    return {{"salida", {{"socios_total", total}, {"socios_fb", fb}, {"socios_otros", otros}}}};
}

// The level and ranking are taken as Json so that a test can send them quoted or bare; the rows
// must show both forms alike.
Json amigo(const std::string& nombre, Json nivel, Json ranking, const std::string& foto) {
    return {{"nombre", nombre}, {"nivel", nivel}, {"ranking", ranking}, {"foto", foto}};
}

// Builds a picture body for the server by filling every byte, alpha included, with 200. A 30 by 30
// picture takes 30 * 30 * 4 = 3600 bytes. If encoding fails, the body is an empty string.
std::string png(int w, int h) {
    ui::Image::Decoded d;
    d.width = w;
    d.height = h;
    d.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    return ui::Image::fromPixels(std::move(d))->encodePNG().value_or("");
}

class Socios : public OfficeTest {
protected:
    // Needs the home desk on top, because it taps btnSocios. It returns void because the ASSERT
    // macros can't be used in a function that returns a value.
    void openWith(const Json& reply) {
        h.server().reply("socios_iphone.php", reply);
        open("btnSocios");
        screen = h.topScreen<SociosViewController>();
        ASSERT_TRUE(screen);
        // Drops the request that opened the screen. Without this, the count of one after
        // recruiting would include the opening fetch as well as the shop's.
        h.server().clearRequests();
    }
    // Null when the table gives no cell or one of another class, so a test checks the result
    // before reading several labels from it.
    std::shared_ptr<TableCellSocios> row(const std::shared_ptr<ui::TableView>& table, int r) {
        return std::dynamic_pointer_cast<TableCellSocios>(table->cellForRow({0, r}));
    }
    // The photo views a friend row carries.
    static int photos(TableCellSocios& cell) {
        // Counts the tagged views among the direct children of the content view. viewWithTag would
        // return a single view and hide a duplicate.
        int n = 0;
        for (const auto& v : cell.contentView()->subviews()) {
            n += v->tag() == TableCellSocios::kFotoTag ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<SociosViewController> screen;
};

TEST_F(Socios, ShowsTheTotalAndTheTwoKindsOfMembers) {
    // The total and the second count are sent as text and the first as a number; the labels must
    // not differ for that.
    openWith(members("1520", 20, "1500"));
    EXPECT_EQ(screen->lblSocios->text(), "1520 members");
    EXPECT_EQ(labelText("txtTotalSocios"), "Club members");
    EXPECT_EQ(labelText("txtTituloPantalla"), "members");
    EXPECT_TRUE(h.isVisible("\"Recruit\""));
    ASSERT_EQ(screen->tablaSocios->numberOfRows(0), 2);
    auto friends = row(screen->tablaSocios, 0);
    auto others = row(screen->tablaSocios, 1);
    ASSERT_TRUE(friends && others);
    EXPECT_EQ(friends->lblTipo->text(), "Friends who play");
    EXPECT_EQ(friends->lblSocios->text(), "20 members");
    EXPECT_EQ(friends->backgroundView()->visibleImageName(), "celda_socios1.png");
    EXPECT_EQ(others->lblTipo->text(), "Other members");
    EXPECT_EQ(others->lblSocios->text(), "1500 members");
    EXPECT_EQ(others->backgroundView()->visibleImageName(), "celda_socios2.png");

    // The labels can hold the right text and still not be drawn, so the picture must also have
    // more than 40 marked pixels in each of these areas.
    const testing::Picture pic(h.screenshotOf("SociosViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    for (const char* text :
         {"lblSocios", "btnCaptaSocios", "\"Friends who play\"", "\"1500 members\""}) {
        EXPECT_GT(pic.marked(h.areaOf(text)), 40) << text;
    }
}

TEST_F(Socios, AReplyWithoutCountsShowsNoMembers) {
    // Three ways of having no counts: no "salida", a null one, and one whose fields are null, a
    // word and an array. Each must end as 0.
    for (const Json& reply :
         {Json::object(), Json{{"salida", nullptr}}, members(nullptr, "x", Json::array())}) {
        SCOPED_TRACE(reply.dump());
        openWith(reply);
        EXPECT_EQ(screen->lblSocios->text(), "0 members");
        EXPECT_EQ(row(screen->tablaSocios, 1)->lblSocios->text(), "0 members");
        // Back to the desk, where the next pass of openWith finds its button again.
        ASSERT_TRUE(h.tap("btnHome"));
    }
}

TEST_F(Socios, TheOthersRowOnlyDeselectsAndTheFriendsRowAsksForTheFriends) {
    openWith(members(30, 10, 20));
    ASSERT_TRUE(h.tapRow("tablaSocios", 0, 1));
    // The row of the other members leads nowhere, so its tap must send nothing to the server.
    EXPECT_TRUE(h.server().requests().empty());
    EXPECT_FALSE(screen->tablaSocios->indexPathForSelectedRow());

    // Without social-network friends "amigos" goes empty; with them, as JSON.
    h.server().reply("socios_fb_iphone.php", Json{{"salida", {{"error", 0}, {"amigos", nullptr}}}});
    // The reply accepts the request but carries null for the friends. That opens an empty list and
    // is not treated as an error.
    ASSERT_TRUE(h.tapRow("tablaSocios", 0, 0));
    ASSERT_EQ(sent("socios_fb_iphone.php"), 1u);
    EXPECT_EQ(lastForm("socios_fb_iphone.php"),
              (std::vector<std::pair<std::string, std::string>>{{"amigos", ""}}));
    ASSERT_TRUE(h.topScreen<SociosFBViewController>());
    EXPECT_EQ(h.topScreen<SociosFBViewController>()->tablaSocios->numberOfRows(0), 0);
    EXPECT_FALSE(h.topAlert());
    ASSERT_TRUE(h.tap("btnAtras"));
    // The selection is read after a second of test time, once the return to this screen has had
    // time to clear it.
    h.advance(1.0);
    EXPECT_FALSE(screen->tablaSocios->indexPathForSelectedRow());

    // One uid is text and the other a number. The form must carry the list as it stands, with 9001
    // quoted and 9002 bare.
    h.app().myList = Json::array({{{"uid", "9001"}}, {{"uid", 9002}}});
    ASSERT_TRUE(h.tapRow("tablaSocios", 0, 0));
    EXPECT_EQ(field("socios_fb_iphone.php", "amigos"), R"([{"uid":"9001"},{"uid":9002}])");
}

TEST_F(Socios, AFriendsRefusalStaysOnTheMembers) {
    openWith(members(30, 10, 20));
    h.server().reply("socios_fb_iphone.php",
                     Json{{"salida", {{"error", "1"}, {"error_txt", "Log in to see them."}}}});
    ASSERT_TRUE(h.tapRow("tablaSocios", 0, 0));
    // An error of "1", sent as text, counts as a refusal: the server's own message is shown and no
    // friends screen is pushed.
    EXPECT_EQ(alertMessage(), "Log in to see them.");
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    EXPECT_EQ(h.topScreen(), screen);

    h.server().replyBytes("socios_fb_iphone.php", "{not json");
    // The first alert has to be closed before the row can be tapped again; the unreadable reply is
    // already in place by then.
    ASSERT_TRUE(h.tapAlertButton(0));
    ASSERT_TRUE(h.tapRow("tablaSocios", 0, 0));
    // The alert's presence is checked but not its wording, since the reply holds no message to
    // compare with.
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topScreen(), screen);
}

TEST_F(Socios, RecruitingOpensTheBoardShopOnMembersAndTheFreshTotalsShowOnReturn) {
    openWith(members(30, 10, 20));
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnCaptaSocios"));
    auto shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, DirectivaViewController::kOfertaSocios);

    // The shop fetches the members again and hands them back before the pop.
    h.server().reply("socios_iphone.php", members("45", 12, 33));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), screen);
    // The log was emptied on opening, so this one request is the shop's. A second would mean that
    // the members screen fetches again on its return.
    EXPECT_EQ(sent("socios_iphone.php"), 1u);
    EXPECT_EQ(screen->lblSocios->text(), "45 members");
    EXPECT_EQ(row(screen->tablaSocios, 0)->lblSocios->text(), "12 members");
    EXPECT_EQ(sent("junta_directiva_iphone.php"), 1u);
}

TEST_F(Socios, TheFriendsShowWithTheirPhotosOnePerRow) {
    openWith(members(30, 10, 20));
    h.server().replyBytes("img/ane.png", png(30, 30), "image/png");
    // The connection is closed without an answer, so Jon's photo fails while loading, unlike
    // Maite's, which has no address at all.
    h.server().reply("img/roto.png", server::Reply::closeConnection());
    const std::string base = h.server().baseUrl();
    Json list =
        Json::array({amigo("Ane", "4", 7, base + "img/ane.png"),
                     amigo("Jon", 3, "15", base + "img/roto.png"), amigo("Maite", "2", "42", "")});
    // Nine more friends make 3 + 9 = 12 rows, which gives the table something to scroll later in
    // the test.
    for (int i = 0; i < 9; ++i) {
        list.push_back(amigo("Friend " + std::to_string(i), 1, 100 + i, base + "img/ane.png"));
    }
    h.server().reply("socios_fb_iphone.php",
                     Json{{"salida", {{"error", 0}, {"error_txt", ""}, {"amigos", list}}}});
    ASSERT_TRUE(h.tapRow("tablaSocios", 0, 0));
    auto friends = h.topScreen<SociosFBViewController>();
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->tablaSocios->numberOfRows(0), 12);
    EXPECT_FALSE(h.topAlert());

    auto ane = row(friends->tablaSocios, 0);
    ASSERT_TRUE(ane);
    EXPECT_EQ(ane->lblNombre->text(), "Ane");
    EXPECT_EQ(ane->lblNivel->text(), "4");
    // The ranking was sent as the number 7 and Jon's below as the text "15"; both get the ordinal
    // sign.
    EXPECT_EQ(ane->lblRanking->text(), "7º");
    EXPECT_EQ(ane->txtlNivel->text(), "Level");
    EXPECT_EQ(ane->txtRanking->text(), "Ranking");
    // The loaded photo is a view of its own, found by its tag. Its frame must equal that of the
    // cell's foto, so that it covers the placeholder.
    auto photo = std::dynamic_pointer_cast<common::AsyncImageView>(
        ane->contentView()->viewWithTag(TableCellSocios::kFotoTag));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->frame(), ane->foto->frame());
    ASSERT_TRUE(photo->image());
    // A photo that cannot be fetched, or none named, leaves the placeholder.
    for (int r : {1, 2}) {
        auto cell = row(friends->tablaSocios, r);
        ASSERT_TRUE(cell);
        auto none = std::dynamic_pointer_cast<common::AsyncImageView>(
            cell->contentView()->viewWithTag(TableCellSocios::kFotoTag));
        ASSERT_TRUE(none);
        // The photo view is there but has no image, which lets the placeholder in foto show
        // through.
        EXPECT_FALSE(none->image()) << r;
        EXPECT_EQ(cell->foto->visibleImageName(), "defaultp.png");
    }
    EXPECT_EQ(row(friends->tablaSocios, 1)->lblRanking->text(), "15º");

    const testing::Picture pic(h.screenshotOf("SociosFBViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    EXPECT_GT(pic.marked(testing::AppHarness::areaOf(*photo)), 40);
    EXPECT_GT(pic.marked(h.areaOf("\"Maite\"")), 20);

    // Scrolled down and up again, every row keeps one photo.
    for (int pass = 0; pass < 2; ++pass) {
        // Scrolling away and back makes the table fill its cells again. A fill that added a photo
        // view without removing the old one would leave two in a cell.
        ASSERT_TRUE(h.scroll("tablaSocios", 0, -600));
        ASSERT_TRUE(h.scroll("tablaSocios", 0, 600));
    }
    for (const auto& cell : friends->tablaSocios->visibleCells()) {
        EXPECT_EQ(photos(*std::dynamic_pointer_cast<TableCellSocios>(cell)), 1);
    }
}

} // namespace
} // namespace zarvo::club
