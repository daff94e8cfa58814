/*
 * Loads pages into a web view and checks what is drawn, where links can be tapped and which
 * pictures are fetched. show() hands over HTML with a fixed page address and runs the harness
 * until nothing is pending, after which shoot() takes the window's pixels. Taps travel from the
 * view to a delegate that notes the link and refuses the load, so the page stays in place. The
 * picture test loads over HTTP from two local servers and reads their request counts.
 */
#include "render/RenderFixture.h"

#include "platform/render/HtmlDocument.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "server/FixtureServer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;
namespace fd = platform::foundation;

// Notes each clicked address and answers false, which stops the load. Other kinds of load get
// true, or the tests could not open their own pages.
struct LinkRecorder : ui::WebViewDelegate {
    std::vector<std::string> links;
    fd::Lifetime lifetime;
    bool shouldStartLoad(ui::WebView&, const fd::Request& r, ui::WebNavigationType t) override {
        if (t == ui::WebNavigationType::LinkClicked) {
            links.push_back(r.url);
            return false;
        }
        return true;
    }
};

// A web view on a white screen, laid out by the renderer's engine.
class WebViewRenderTest : public RenderFixture {
protected:
    WebViewRenderTest() {
        // The members below are already set up when this body runs. The engine is installed before
        // any page is loaded or drawn.
        render::installWebEngine();
        screen->addSubview(web);
        web->setDelegate(&recorder, recorder.lifetime);
    }
    void show(const std::string& html) {
        web->loadHTMLString(html, "http://127.0.0.1/game/help_iphone/ayuda.php");
        ASSERT_TRUE(harness().runUntilIdle());
        // The view must keep the source exactly as given, even when its tags do not match. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(web->html(), html);
    }
    render::SurfacePtr shoot() { return screenshot(window, "web.png"); }

    ui::Window window;
    // Members are set up in the order they are declared, and this one uses window, so window has
    // to stay above it.
    ui::ViewPtr screen = addWhiteScreen(window);
    // Window coordinates: x + 20, y + 20 + 20 (status strip).
    ui::WebViewPtr web = ui::WebView::make({20, 20, 280, 200});
    LinkRecorder recorder;
};

TEST_F(WebViewRenderTest, HeadingAndParagraphDrawInsideTheView) {
    // No page yet: white. A broken page still shows its text, inside the view.
    auto blank = shoot();
    ASSERT_TRUE(blank);
    EXPECT_EQ(countOther(blank.get(), {0, 20, 320, 460}, 255, 255, 255), 0);
    show("<<p><b>x</i></table");
    auto broken = shoot();
    ASSERT_TRUE(broken);
    // The view's place in the window is x 20 to 299 and y 40 to 239; the areas in this test are
    // cut along those edges.
    EXPECT_GT(countOther(broken.get(), {20, 40, 280, 200}, 255, 255, 255), 0);
    EXPECT_EQ(countOther(broken.get(), {0, 240, 320, 220}, 255, 255, 255), 0);

    show("<html><head><title>T\xC3\xADtulo</title><script>document.write('x')</script></head>"
         "<body style=\"background:#ffff00\"><h1>Ayuda</h1>"
         "<p>Un p\xC3\xA1rrafo con texto para leer.</p></body></html>");
    auto shot = shoot();
    ASSERT_TRUE(shot);
    // The body's yellow fills the view and nothing spills out of it.
    EXPECT_TRUE(near(pixelAt(shot.get(), 290, 230), 255, 255, 0));
    EXPECT_EQ(countOther(shot.get(), {0, 20, 320, 20}, 255, 255, 255), 0);
    EXPECT_EQ(countOther(shot.get(), {0, 240, 320, 220}, 255, 255, 255), 0);
    EXPECT_EQ(countOther(shot.get(), {0, 40, 20, 200}, 255, 255, 255), 0);
    // Dark glyphs of the heading (top) and of the paragraph (below it).
    const int heading = countOther(shot.get(), {20, 40, 280, 50}, 255, 255, 0);
    const int paragraph = countOther(shot.get(), {20, 95, 280, 40}, 255, 255, 0);
    EXPECT_GT(heading, 100);
    EXPECT_GT(paragraph, 50);
    EXPECT_GT(heading, paragraph) << "the heading should be the bigger text";

    // Scrolled, the page moves up inside the view and stays clipped to it.
    show("<body style=\"background:#ffff00\"><h1>Arriba</h1><div style=\"height:600px\"></div>"
         "<p>Abajo</p></body>");
    EXPECT_GT(web->contentHeight(), 600);
    web->setScrollOffset(1.0e6f);
    // A far too large offset is held at the last full view: the content's height less the view's
    // 200. Content 700 high would stop at 500.
    EXPECT_FLOAT_EQ(web->scrollOffset(), web->contentHeight() - 200);
    auto scrolled = shoot();
    ASSERT_TRUE(scrolled);
    EXPECT_EQ(countOther(scrolled.get(), {20, 40, 280, 60}, 255, 255, 0), 0)
        << "heading still shown";
    // At the end of the page the last paragraph must fall in the lower 100 lines of the view.
    EXPECT_GT(countOther(scrolled.get(), {20, 140, 280, 100}, 255, 255, 0), 20) << "end not shown";
    EXPECT_EQ(countOther(scrolled.get(), {0, 240, 320, 220}, 255, 255, 255), 0);
}

TEST_F(WebViewRenderTest, LinkBoxesAreFoundWhereTheyAreDrawn) {
    show("<body><h2>Ayuda</h2><p>Lee <a href=\"mas.php?s=2\">m\xC3\xA1s</a> luego.</p></body>");
    auto layout = web->layout();
    ASSERT_TRUE(layout);
    std::vector<ui::Rect> boxes;
    // A link broken over lines may have several boxes. Each carries the address as written in the
    // page, not yet resolved.
    for (const auto& link : layout->links()) {
        EXPECT_EQ(link.href, "mas.php?s=2");
        boxes.push_back(link.frame);
    }
    ASSERT_FALSE(boxes.empty());
    const ui::Rect box = boxes.front();
    // After "Lee " in the paragraph below the heading, inside the view.
    EXPECT_GT(box.x(), 20);
    EXPECT_GT(box.y(), 30);
    EXPECT_LT(box.maxX(), 280);
    EXPECT_LT(box.maxY(), 200);

    // The link is drawn there (blue), and nowhere left of it on that line.
    auto shot = shoot();
    ASSERT_TRUE(shot);
    // Boxes are relative to the view, so they move by 20 across and by 20 + 20 down to match the
    // picture.
    const SDL_Rect onScreen{static_cast<int>(box.x()) + 20, static_cast<int>(box.y()) + 40,
                            static_cast<int>(box.width()), static_cast<int>(box.height())};
    int blue = 0;
    for (int y = onScreen.y; y < onScreen.y + onScreen.h; ++y) {
        for (int x = onScreen.x; x < onScreen.x + onScreen.w; ++x) {
            const Pixel p = pixelAt(shot.get(), x, y);
            // White has too much red for this test and black text too little blue, so only
            // link-coloured pixels pass.
            blue += p[2] > 150 && p[0] < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10);

    // Hit-testing by point, and a person's tap there asks as a link click.
    const ui::Point centre{box.midX(), box.midY()};
    // linkAt() gives the address as written and an empty string where there is no link. The full
    // address appears only in what the delegate is asked.
    EXPECT_EQ(web->linkAt(centre), "mas.php?s=2");
    EXPECT_EQ(web->linkAt({box.x() - 30, box.midY()}), "");
    // Touching down and lifting at the same point makes a tap. The request may come later, so the
    // harness runs before the list is read.
    web->touchBegan(centre);
    web->touchEnded(centre);
    ASSERT_TRUE(harness().runUntilIdle());
    EXPECT_EQ(recorder.links,
              (std::vector<std::string>{"http://127.0.0.1/game/help_iphone/mas.php?s=2"}));
    EXPECT_FALSE(web->html().empty()) << "the refused link replaced the page";

    // A drag scrolls instead of tapping.
    recorder.links.clear();
    // The list was emptied just before, so finding it empty afterwards shows that a move of 40
    // points, begun on the link itself, asked for nothing.
    web->touchBegan(centre);
    web->touchMoved({centre.x, centre.y - 40});
    web->touchEnded({centre.x, centre.y - 40});
    ASSERT_TRUE(harness().runUntilIdle());
    EXPECT_TRUE(recorder.links.empty());
}

// A solid picture as a PNG file's bytes.
std::string solidPng(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Fills w x h opaque pixels; 60 x 40 gives 9600 bytes. If the picture cannot be made or
    // encoded, the result is an empty string, which the caller has to check.
    ui::Image::Decoded pixels;
    pixels.width = w;
    pixels.height = h;
    for (int i = 0; i < w * h; ++i) {
        pixels.rgba.insert(pixels.rgba.end(), {r, g, b, 255});
    }
    auto image = ui::Image::fromPixels(std::move(pixels));
    auto png = image ? image->encodePNG() : std::nullopt;
    return png.value_or("");
}

TEST_F(WebViewRenderTest, ThePagesOwnPicturesAreDrawnAndNoOtherHostIsAsked) {
    server::FixtureServer site;  // the page's host
    server::FixtureServer other; // any other host
    ASSERT_TRUE(site.start());
    ASSERT_TRUE(other.start());
    const std::string red = solidPng(60, 40, 255, 0, 0);
    ASSERT_FALSE(red.empty());
    site.replyBytes("img/escudo.png", red, "image/png");
    // Announced as a PNG but holding HTML: it is fetched once, and then must not become a picture.
    site.replyBytes("img/falso.png", "<html>no picture</html>", "image/png");
    // The first request goes to the page's own server; following the answer would show up in the
    // other server's list.
    site.reply("img/salto.png", server::Reply::redirect(other.baseUrl() + "img/fuera.png"));
    other.replyBytes("img/fuera.png", red, "image/png");
    // This reaches the same server and port by another name. If it were fetched, the count for
    // img/escudo.png would be 2 instead of 1.
    const std::string sameServerOtherName =
        "http://localhost:" + std::to_string(site.port()) + "/game/img/escudo.png";
    // The refused pictures are given the size 60 x 40, so any of the red ones drawn by mistake
    // would add about 2400 red pixels.
    const std::string page = "<body style=\"background:#ffff00;margin:0\"><p>Escudo</p>"
                             "<img src=\"../img/escudo.png\"><br>"
                             "<img src=\"" +
                             other.baseUrl() +
                             "img/fuera.png\" width=\"60\" height=\"40\">"
                             "<img src=\"" +
                             sameServerOtherName +
                             "\" width=\"60\" height=\"40\">"
                             "<img src=\"../img/salto.png\" width=\"60\" height=\"40\">"
                             "<img src=\"../img/falso.png\" width=\"60\" height=\"40\"></body>";
    site.replyBytes("help_iphone/ayuda_seccion.php", page, "text/html");

    fd::Request request;
    request.url = site.baseUrl() + "help_iphone/ayuda_seccion.php";
    web->loadRequest(request);
    ASSERT_TRUE(harness().runUntilIdle());
    ASSERT_EQ(web->html(), page);

    // Only the page's own, each once; nothing of the other host, not even
    // through a redirect or another name of the same machine.
    EXPECT_EQ(site.countTo("img/escudo.png"), 1u);
    EXPECT_EQ(site.countTo("img/salto.png"), 1u);
    EXPECT_EQ(site.countTo("img/falso.png"), 1u);
    EXPECT_TRUE(other.requests().empty());
    // Only the picture that was both allowed and decodable is kept, under the src text as the page
    // has it.
    ASSERT_EQ(web->images().size(), 1u);
    EXPECT_EQ(web->images().begin()->first, "../img/escudo.png");

    // The picture is drawn at its own size inside the view, below the text.
    auto shot = shoot();
    ASSERT_TRUE(shot);
    const int redPixels = [&] {
        int n = 0;
        for (int y = 40; y < 240; ++y) {
            for (int x = 20; x < 300; ++x) {
                n += near(pixelAt(shot.get(), x, y), 255, 0, 0, 8) ? 1 : 0;
            }
        }
        return n;
    }();
    // 60 x 40 is 2400 pixels, and one row of 60 either way is allowed for soft edges. A second red
    // picture would bring about 4800.
    EXPECT_GE(redPixels, 60 * 40 - 60) << "the picture is missing or cut";
    EXPECT_LE(redPixels, 60 * 40 + 60) << "a refused picture was drawn";
    EXPECT_EQ(countOther(shot.get(), {0, 240, 320, 220}, 255, 255, 255), 0);
}

// The rule needs no window or server, only the two addresses, so this is a plain test without the
// fixture.
TEST(WebViewImages, OnlyThePagesHostIsItsOwn) {
    struct Case {
        const char* page;
        const char* image;
        bool own;
    };
    // Host and port must both match, while http against https and upper case make no difference.
    // The host is compared whole, so a longer name that merely begins with it is foreign, and an
    // address with a user part is refused. An address without a scheme is refused too, so a
    // relative src has to be resolved before it is asked about.
    const Case cases[] = {
        {"http://127.0.0.1:8080/game/a.php", "http://127.0.0.1:8080/img/x.png", true},
        {"http://127.0.0.1:8080/game/a.php", "https://127.0.0.1:8080/img/x.png", true},
        {"http://Juego.example/a", "HTTP://juego.example/b.png", true},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8081/x.png", false},
        {"http://127.0.0.1/", "http://localhost/x.png", false},
        {"http://juego.example/", "http://juego.example.evil/x.png", false},
        {"http://juego.example/", "http://evil@juego.example/x.png", false},
        {"http://juego.example/", "ftp://juego.example/x.png", false},
        {"http://juego.example/", "data:image/png;base64,iVBO", false},
        {"http://juego.example/", "//juego.example/x.png", false},
        {"about:blank", "http://juego.example/x.png", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::WebView::isPagesOwnImage(c.page, c.image), c.own) << c.page << " " << c.image;
    }
}

} // namespace
} // namespace zarvo::testing
