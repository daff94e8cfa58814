// Image lookup by name (resources, then the server's folder through the file
// cache) and the asynchronous image view.
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Connection.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "common/AsyncImageView.h"
#include "shell/Utilities.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace fs = std::filesystem;
namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;
using common::AsyncImageView;

// A small picture of one colour, w x h, encoded.
std::string picture(int w, int h, ui::Image::Format format) {
    // The pixels are RGBA, 4 bytes each, so the buffer must hold exactly w * h * 4 bytes. Tests
    // tell pictures apart by their size, not by their colour.
    ui::Image::Decoded d;
    d.width = w;
    d.height = h;
    d.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    auto img = ui::Image::fromPixels(std::move(d));
    auto bytes = format == ui::Image::Format::PNG ? img->encodePNG() : img->encodeJPEG(0.9f);
    // An encoder that fails gives empty bytes, which then fail the test that uses them.
    return bytes.value_or("");
}

// Judges a file by its bytes, not by its extension, which is how the tests see whether a picture
// was re-encoded. A file that is missing or of no known kind gives an empty text.
std::string typeOfFile(const fs::path& p) {
    const auto bytes = fd::Files::readAll(p);
    const char* t = bytes ? platform::render::ImageCodec::typeOf(*bytes) : nullptr;
    return t ? t : "";
}

// Resources of our own, the server's image folder under "img/" and a session
// record that names it.
class ImageLookup : public ::testing::Test {
protected:
    // The resource folder and the image cache are shared by the whole process, so each test points
    // the first at its own directory and empties the second before any lookup. The folder's URL
    // ends in a slash because the file name is appended straight to it.
    void SetUp() override {
        resources = h.dataDir() / "res";
        fs::create_directories(resources);
        fd::AppPaths::shared().setResourcesDir(resources);
        ui::Image::clearCache();
        setFolder(h.server().baseUrl() + "img/");
    }
    void TearDown() override { ui::Image::clearCache(); }

    void setFolder(const std::string& folder) {
        // Replaces the whole session with a record of two fields; the lookup reads the server's
        // folder from there on each call, which lets a test change it midway.
        fd::UserDefaults::standard().set(
            "session", Json::array({{{"user_vq", "52"}, {"config_cdn_ruta_iphone", folder}}}));
    }
    void resource(const std::string& name, ui::Image::Format f, int w = 4) {
        ASSERT_TRUE(fd::Files::writeAtomically(resources / name, picture(w, 4, f)));
    }
    fs::path caches() const { return fd::AppPaths::shared().cachesDir(); }
    // Counts requests of every kind, so 0 means the server was not contacted at all.
    std::size_t fetched() { return h.server().requests().size(); }

    AppHarness h;
    fs::path resources;
    Utilities u;
};

TEST_F(ImageLookup, ResourcesAreSearchedAsJpegThenPngWhateverTheExtensionAndNeverFetched) {
    resource("both.jpg", ui::Image::Format::JPEG, 6);
    resource("both.png", ui::Image::Format::PNG, 8);
    resource("solo.png", ui::Image::Format::PNG, 5);
    struct Case {
        const char* name;
        const char* ext;
        const char* found;
    } cases[] = {
        {"both", "png", "both.jpg"},
        {"both.png", "png", "both.jpg"},
        {"solo.jpg", "jpg", "solo.png"},
        {"so.pnglo", "jpg", "solo.png"}, // removed wherever it stands
    };
    // Extensions are stripped from the name first, then .jpg is tried before .png. "so.pnglo"
    // becomes "solo", finds no solo.jpg and ends at solo.png; "both.png" becomes "both" and gets
    // both.jpg although a PNG exists.
    for (const auto& c : cases) {
        const auto img = u.getImageNaty(c.name, c.ext);
        ASSERT_TRUE(img) << c.name;
        EXPECT_EQ(img->name(), c.found) << c.name;
    }
    // A resource that is found must neither reach the server nor be copied into the cache folder.
    EXPECT_EQ(fetched(), 0u);
    EXPECT_TRUE(fd::Files::listFolder(caches()).empty());
}

TEST_F(ImageLookup, AMissingNameIsFetchedOnceAsAskedThenReadFromTheCache) {
    // The server sends PNG bytes under a .jpg address, so the type of the cached file shows which
    // of the two decided.
    h.server().replyBytes("img/escudo.jpg", picture(7, 3, ui::Image::Format::PNG), "image/png");
    // The name loses its .png and takes the extension asked for, so the request goes to
    // img/escudo.jpg.
    const auto first = u.getImageNaty("escudo.png", "jpg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size().width, 7);
    ASSERT_EQ(h.server().requestsTo("img/escudo.jpg").size(), 1u);
    // Re-encoded by the URL's extension, under the name asked for.
    EXPECT_EQ(typeOfFile(caches() / "escudo.jpg"), "JPG");
    EXPECT_EQ(fd::Files::listFolder(caches()), std::vector<std::string>{"escudo.jpg"});

    // Without an extension the name leads to the same cache file, so the total stays at one
    // request.
    const auto second = u.getImageNaty("escudo", "jpg");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size().height, 3);
    EXPECT_EQ(fetched(), 1u);
}

TEST_F(ImageLookup, TheUrlChoosesTheEncodingIgnoringCaseAndOtherKindsAreNeverCached) {
    const std::string png = picture(2, 2, ui::Image::Format::PNG);
    for (const char* script : {"img/A.PNG", "img/b.JPEG", "img/c.gif"}) {
        h.server().replyBytes(script, png, "image/png");
    }
    const std::string base = h.server().baseUrl();
    // The second argument is the name of the cache file, while the encoding follows the URL. The
    // upper-case endings must be recognised like the lower-case ones.
    EXPECT_TRUE(u.getCachedImage(base + "img/A.PNG", "a.png"));
    EXPECT_EQ(typeOfFile(caches() / "a.png"), "PNG");
    EXPECT_TRUE(u.getCachedImage(base + "img/b.JPEG", "b.jpg"));
    EXPECT_EQ(typeOfFile(caches() / "b.jpg"), "JPG");
    // The GIF address is downloaded, as the single request shows, yet it gives no image and leaves
    // no file, even though the bytes behind it are a valid PNG.
    EXPECT_FALSE(u.getCachedImage(base + "img/c.gif", "c.gif"));
    EXPECT_FALSE(fd::Files::exists(caches() / "c.gif"));
    EXPECT_EQ(h.server().requestsTo("img/c.gif").size(), 1u);
}

TEST_F(ImageLookup, AFailedDownloadWritesNothingAndIsTriedAgain) {
    // No programmed reply: the server answers 404 with a JSON body.
    EXPECT_FALSE(u.getImageNaty("perdida", "png"));
    EXPECT_FALSE(u.getImageNaty("perdida", "png"));
    // Two lookups make two requests: a failure is not remembered, so a picture that turns up later
    // can still be found.
    EXPECT_EQ(h.server().requestsTo("img/perdida.png").size(), 2u);
    // Here the download itself succeeds and the decoding fails; such bytes must not land in the
    // cache either.
    h.server().replyBytes("img/rota.png", "not a picture", "image/png");
    EXPECT_FALSE(u.getImageNaty("rota", "png"));
    EXPECT_TRUE(fd::Files::listFolder(caches()).empty());
}

// A picture padded past the download cap is none, by name and in the view;
// one at the cap is taken (the padding after its end is ignored).
TEST_F(ImageLookup, APictureLargerThanTheDownloadCapIsNone) {
    const std::string png = picture(5, 5, ui::Image::Format::PNG);
    // Fills up with zero bytes behind the PNG's end. The size asked for must not be below the
    // picture's own, since the unsigned subtraction would wrap round.
    const auto padded = [&png](std::size_t size) {
        return png + std::string(size - png.size(), '\0');
    };
    const std::size_t cap = ui::Image::kMaxDownloadBytes;
    struct Case {
        const char* name;
        server::Reply reply;
        bool shown;
    };
    // The cap itself is still allowed and one byte more is not. The streamed case declares no
    // length, so the limit has to be enforced while the data comes in.
    const Case cases[] = {
        {"at the cap", server::Reply::bytes(padded(cap), "image/png"), true},
        {"a byte past", server::Reply::bytes(padded(cap + 1), "image/png"), false},
        {"a byte past, streamed", server::Reply::chunked(padded(cap + 1)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case at the cap leaves its file behind; without this removal the next one would find
        // it in the cache and succeed without downloading.
        fs::remove(caches() / "grande.png");
        h.server().reply("img/grande.png", c.reply);
        EXPECT_EQ(u.getImageNaty("grande", "png") != nullptr, c.shown);
        EXPECT_EQ(fd::Files::exists(caches() / "grande.png"), c.shown);

        // The view loads from the URL by itself and asynchronously, so the same limit has to hold
        // on a second path, seen once the loop has run.
        auto view = AsyncImageView::make({0, 0, 60, 60});
        view->loadImageFromURL(h.server().baseUrl() + "img/grande.png");
        h.runUntilIdle();
        EXPECT_EQ(view->image() != nullptr, c.shown);
    }
    EXPECT_FALSE(h.topAlert());
}

TEST_F(ImageLookup, WithoutTheServerFolderAMissingNameGivesNoImage) {
    setFolder("");
    EXPECT_FALSE(u.getImageNaty("escudo", "png"));
    // Now the whole record is gone, not just its folder, and the lookup must still end quietly
    // without a request.
    fd::UserDefaults::standard().remove("session");
    EXPECT_FALSE(u.getImageNaty("escudo", "png"));
    EXPECT_EQ(fetched(), 0u);
}

TEST_F(ImageLookup, ANameThatIsNoSingleFileNameIsNeverFetchedNorWritten) {
    // A file beside the caches folder that a crafted name would reach.
    fs::create_directories(caches());
    const fs::path victim = caches().parent_path() / "victima.png";
    ASSERT_TRUE(fd::Files::writeAtomically(victim, "keep"));
    h.server().replyBytes("img/x.png", picture(2, 2, ui::Image::Format::PNG), "image/png");
    // Some of these climb out of the folder or into another. ".png" and ".jpg.png" have nothing
    // left once the extensions are stripped. The name with a zero byte needs its length spelled
    // out, or the string would end at "a".
    const std::string names[] = {
        "../victima",  "../../data/victima",  "sub/x", "..", ".", "", ".png", ".jpg.png",
        "/etc/passwd", std::string("a\0b", 3)};
    for (const auto& name : names) {
        EXPECT_FALSE(u.getImageNaty(name, "png")) << name;
    }
    // The extension becomes part of the file name too, so it is held to the same rule.
    for (const auto& ext : {"png/../../x", "/png"}) {
        EXPECT_FALSE(u.getImageNaty("escudo", ext)) << ext;
    }
    // The two lower-level calls take a file name directly and must refuse it before downloading;
    // the picture behind the URL is a valid one, so the name is the sole reason to fail.
    EXPECT_FALSE(u.getCachedImage(h.server().baseUrl() + "img/x.png", "../x.png"));
    u.cacheImage(h.server().baseUrl() + "img/x.png", "a/x.png");
    EXPECT_EQ(fetched(), 0u);
    EXPECT_TRUE(fd::Files::listFolder(caches()).empty());
    EXPECT_EQ(fd::Files::readAll(victim).value_or(""), "keep");
}

TEST_F(ImageLookup, TerminationEmptiesTheCacheAndTouchesNothingElse) {
    h.server().replyBytes("img/escudo.png", picture(3, 3, ui::Image::Format::PNG), "image/png");
    h.launchToLogin();
    ASSERT_TRUE(u.getImageNaty("escudo", "png"));
    // Together with the fetched escudo.png this gives the cache folder one plain file of each
    // extension; both must go.
    ASSERT_TRUE(fd::Files::writeAtomically(caches() / "otro.jpg", "x"));
    // What the cache never wrote: a folder, and a link to a file outside.
    fs::create_directories(caches() / "sub.png");
    ASSERT_TRUE(fd::Files::writeAtomically(caches() / "sub.png" / "dentro.png", "keep"));
    const fs::path outside = caches().parent_path() / "fuera.png";
    ASSERT_TRUE(fd::Files::writeAtomically(outside, "keep"));
    fs::create_symlink(outside, caches() / "enlace.png");

    // Deleting by extension alone would take the folder "sub.png" and the link as well. Just the
    // plain files are removed.
    h.app().applicationWillTerminate();
    EXPECT_EQ(fd::Files::listFolder(caches()), (std::vector<std::string>{"enlace.png", "sub.png"}));
    // The link's target lies outside the caches folder and must keep its contents.
    EXPECT_EQ(fd::Files::readAll(outside).value_or(""), "keep");
    EXPECT_EQ(fd::Files::readAll(caches() / "sub.png" / "dentro.png").value_or(""), "keep");
}

// The view's picture arrives on the run loop.
class AsyncImage : public ImageLookup {};

TEST_F(AsyncImage, ThePictureShowsScaledToFitOnceComplete) {
    h.server().replyBytes("img/foto.png", picture(40, 20, ui::Image::Format::PNG), "image/png");
    auto view = AsyncImageView::make({0, 0, 60, 60});
    view->setTag(999);
    view->loadImageFromURL(h.server().baseUrl() + "img/foto.png");
    // The call returns before any data is there; the picture can appear only when the run loop
    // turns.
    EXPECT_FALSE(view->image());
    h.runUntilIdle();
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size().width, 40);
    // The view shows its picture through one child that fills its bounds. The image keeps its own
    // size, and AspectFit draws 40 x 20 in the 60 x 60 frame as 60 x 30.
    ASSERT_EQ(view->subviews().size(), 1u);
    const auto& shown = *view->subviews().front();
    EXPECT_EQ(shown.contentMode(), ui::ContentMode::AspectFit);
    EXPECT_EQ(shown.frame(), view->bounds());
}

TEST_F(AsyncImage, ANewPictureReplacesTheOldOnlyWhenItHasArrived) {
    const std::string base = h.server().baseUrl();
    h.server().replyBytes("img/a.png", picture(10, 10, ui::Image::Format::PNG), "image/png");
    h.server().replyBytes("img/b.png", picture(30, 10, ui::Image::Format::PNG), "image/png");
    auto view = AsyncImageView::make({0, 0, 60, 60});
    view->loadImageFromURL(base + "img/a.png");
    h.runUntilIdle();
    ASSERT_TRUE(view->image());

    h.server().hold("img/b.png");
    view->loadImageFromURL(base + "img/b.png");
    // The reply is held back, so the wait is given a limit. The old picture, 10 wide, has to stay
    // up meanwhile.
    h.runUntilIdle(0.3);
    EXPECT_EQ(view->image()->size().width, 10);
    h.server().release("img/b.png");
    h.runUntilIdle();
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size().width, 30);
    // The old child is taken out when the new one goes in; otherwise the pictures would pile up
    // with each load.
    EXPECT_EQ(view->subviews().size(), 1u);

    // A failed download, or bytes that are no picture, leave it as it was.
    h.server().reply("img/c.png", server::Reply::closeConnection());
    view->loadImageFromURL(base + "img/c.png");
    h.runUntilIdle();
    h.server().replyBytes("img/d.png", "<html>", "text/html");
    view->loadImageFromURL(base + "img/d.png");
    h.runUntilIdle();
    EXPECT_EQ(view->image()->size().width, 30);
    EXPECT_FALSE(h.topAlert());
}

TEST_F(AsyncImage, AnUnusableUrlIsLoggedAndAlerted) {
    h.launchToLogin();
    auto view = AsyncImageView::make({0, 0, 60, 60});
    // No connection can be made for this scheme, and that is both logged and alerted. A download
    // that fails later, as in the test above, leaves the view unchanged without an alert.
    view->loadImageFromURL("ftp://example.org/x.png");
    h.runUntilIdle();
    EXPECT_TRUE(h.logContains("Could not create connection"));
    const auto alert = h.topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "Could not create connection");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
    EXPECT_FALSE(view->image());
}

TEST_F(AsyncImage, AViewThatGoesCancelsItsDownload) {
    h.server().replyBytes("img/e.png", picture(4, 4, ui::Image::Format::PNG), "image/png");
    // Holding the reply makes sure the download is still under way when the view goes.
    h.server().hold("img/e.png");
    auto view = AsyncImageView::make({0, 0, 60, 60});
    view->loadImageFromURL(h.server().baseUrl() + "img/e.png");
    EXPECT_TRUE(view->isLoading());
    // Drops the test's only reference. The reply released afterwards has no view to arrive at, and
    // the loop must still come to rest.
    view.reset();
    h.server().release("img/e.png");
    EXPECT_TRUE(h.runUntilIdle());
}

} // namespace
} // namespace zarvo::shell

namespace zarvo::shell {
namespace {

TEST(DemoWorldImages, TheSessionNamesTheServersFolderAndItsPicturesComeThroughTheCache) {
    AppHarness h(AppHarness::Options{true, ZARVO_DEMO_WORLD_DIR});
    // The record as the demo world's header reply hands it out.
    auto got = fd::sendSynchronous(
        fd::Request{h.server().baseUrl() + "session_iphone.php", "POST", {}, "", 10.0, {}});
    // The result is a variant, and std::get throws on the wrong alternative, so the success is
    // asserted first.
    ASSERT_TRUE(std::holds_alternative<fd::SyncResult>(got));
    const auto reply = Json::parse(std::get<fd::SyncResult>(got).body);
    // The reply's array is stored whole, since the lookup reads the picture folder from the record
    // inside it.
    fd::UserDefaults::standard().set("session", reply["session"]);

    Utilities u;
    const auto crest = u.getImageNaty("escudo_demo.png", "png");
    ASSERT_TRUE(crest);
    EXPECT_EQ(crest->size().width, 60);
    EXPECT_TRUE(u.getImageNaty("premio_1", "jpg"));
    EXPECT_TRUE(u.getImageNaty("escudo_demo", "png"));
    // The crest was asked for with and without its extension; both lead to one cache file, hence
    // one request.
    EXPECT_EQ(h.server().requestsTo("imagenes/escudo_demo.png").size(), 1u);
    EXPECT_EQ(fd::Files::listFolder(fd::AppPaths::shared().cachesDir()),
              (std::vector<std::string>{"escudo_demo.png", "premio_1.jpg"}));
}

} // namespace
} // namespace zarvo::shell
