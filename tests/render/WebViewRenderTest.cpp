#include "render/RenderFixture.h"

#include "platform/render/HtmlDocument.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;
namespace fd = platform::foundation;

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
        render::installWebEngine();
        screen->addSubview(web);
        web->setDelegate(&recorder, recorder.lifetime);
    }
    void show(const std::string& html) {
        web->loadHTMLString(html, "http://127.0.0.1/game/help_iphone/ayuda.php");
        ASSERT_TRUE(harness().runUntilIdle());
        ASSERT_EQ(web->html(), html);
    }
    render::SurfacePtr shoot() { return screenshot(window, "web.png"); }

    ui::Window window;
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
    EXPECT_FLOAT_EQ(web->scrollOffset(), web->contentHeight() - 200);
    auto scrolled = shoot();
    ASSERT_TRUE(scrolled);
    EXPECT_EQ(countOther(scrolled.get(), {20, 40, 280, 60}, 255, 255, 0), 0)
        << "heading still shown";
    EXPECT_GT(countOther(scrolled.get(), {20, 140, 280, 100}, 255, 255, 0), 20) << "end not shown";
    EXPECT_EQ(countOther(scrolled.get(), {0, 240, 320, 220}, 255, 255, 255), 0);
}

TEST_F(WebViewRenderTest, LinkBoxesAreFoundWhereTheyAreDrawn) {
    show("<body><h2>Ayuda</h2><p>Lee <a href=\"mas.php?s=2\">m\xC3\xA1s</a> luego.</p></body>");
    auto layout = web->layout();
    ASSERT_TRUE(layout);
    std::vector<ui::Rect> boxes;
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
    const SDL_Rect onScreen{static_cast<int>(box.x()) + 20, static_cast<int>(box.y()) + 40,
                            static_cast<int>(box.width()), static_cast<int>(box.height())};
    int blue = 0;
    for (int y = onScreen.y; y < onScreen.y + onScreen.h; ++y) {
        for (int x = onScreen.x; x < onScreen.x + onScreen.w; ++x) {
            const Pixel p = pixelAt(shot.get(), x, y);
            blue += p[2] > 150 && p[0] < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10);

    // Hit-testing by point, and a person's tap there asks as a link click.
    const ui::Point centre{box.midX(), box.midY()};
    EXPECT_EQ(web->linkAt(centre), "mas.php?s=2");
    EXPECT_EQ(web->linkAt({box.x() - 30, box.midY()}), "");
    web->touchBegan(centre);
    web->touchEnded(centre);
    ASSERT_TRUE(harness().runUntilIdle());
    EXPECT_EQ(recorder.links,
              (std::vector<std::string>{"http://127.0.0.1/game/help_iphone/mas.php?s=2"}));
    EXPECT_FALSE(web->html().empty()) << "the refused link replaced the page";

    // A drag scrolls instead of tapping.
    recorder.links.clear();
    web->touchBegan(centre);
    web->touchMoved({centre.x, centre.y - 40});
    web->touchEnded({centre.x, centre.y - 40});
    ASSERT_TRUE(harness().runUntilIdle());
    EXPECT_TRUE(recorder.links.empty());
}

} // namespace
} // namespace zarvo::testing
