/*
 * Builds small view trees, renders them and checks chosen pixels or counts the pixels that differ
 * from an expected colour. Pixels are reached by three routes: screenshot() goes through a PNG
 * file, Renderer::render draws a whole window, and Renderer::drawView draws one tree into a
 * surface the test holds. The first two give window coordinates, where the screen starts 20 lines
 * down under the status strip; the third has no strip, so view and surface coordinates agree.
 * Nothing redraws by itself: after a change to a view or the clock, a test must render again
 * before it reads pixels.
 */
#include "render/RenderFixture.h"

#include "platform/render/Canvas.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Window.h"

#include <cstring>
#include <functional>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

using ScreenshotTest = RenderFixture;

// A person's view of a small screen: a red panel, a label, a picture, and
// views that must not show (hidden, transparent, missing picture).
TEST_F(ScreenshotTest, WindowPictureShowsWhatAPersonWouldSee) {
    // The picture is looked up further down as "verde", without the extension, so the file must be
    // written before that call.
    writePng("verde.png", 4, 4, 0, 200, 0);
    ui::Window window;
    auto screen = addWhiteScreen(window);

    auto red = ui::View::make({10, 10, 100, 50});
    red->setBackgroundColor(ui::Color::red());
    screen->addSubview(red);
    auto label = ui::Label::make({10, 80, 200, 30}, "Plantilla");
    screen->addSubview(label);
    auto picture = ui::ImageView::make({10, 130, 40, 40}, ui::Image::named("verde"));
    screen->addSubview(picture);
    // The views that must not show are black on a white screen, so even a faint trace of them
    // would be counted.
    auto hidden = ui::View::make({150, 130, 40, 40});
    hidden->setBackgroundColor(ui::Color::black());
    hidden->setHidden(true);
    screen->addSubview(hidden);
    auto transparent = ui::View::make({200, 130, 40, 40});
    transparent->setBackgroundColor(ui::Color::black());
    transparent->setAlpha(0);
    screen->addSubview(transparent);
    auto missing = ui::ImageView::make({250, 130, 40, 40}, ui::Image::named("no_existe"));
    screen->addSubview(missing);

    auto shot = screenshot(window, "shot.png");
    ASSERT_TRUE(shot);
    // The coordinates below assume a 320 x 480 window, so a wrong size ends the test before any
    // pixel is read.
    ASSERT_EQ(shot->w, 320);
    ASSERT_EQ(shot->h, 480);

    // The status strip is black with light text; screens start below it.
    EXPECT_TRUE(near(pixelAt(shot.get(), 300, 10), 0, 0, 0));
    EXPECT_GT(countOther(shot.get(), {4, 2, 60, 16}, 0, 0, 0), 0);
    // Window coordinates are the screen's plus 20.
    EXPECT_TRUE(near(pixelAt(shot.get(), 60, 55), 255, 0, 0));
    // The panel covers window x 10 to 109 and y 30 to 79: x 60 is inside it and x 120 is to its
    // right.
    EXPECT_TRUE(near(pixelAt(shot.get(), 120, 55), 255, 255, 255));
    // Glyph shapes depend on the font, so the check asks for more than 20 non-white pixels and not
    // for exact ones. The area is the label's frame moved down by 20.
    EXPECT_GT(countOther(shot.get(), {10, 100, 200, 30}, 255, 255, 255), 20);
    // This is the middle of the picture's view: 10 + 20 across and 130 + 20 + 20 down.
    EXPECT_TRUE(near(pixelAt(shot.get(), 30, 170), 0, 200, 0));
    EXPECT_EQ(countOther(shot.get(), {150, 150, 40, 40}, 255, 255, 255), 0) << "hidden view drawn";
    EXPECT_EQ(countOther(shot.get(), {200, 150, 40, 40}, 255, 255, 255), 0) << "alpha 0 view drawn";
    EXPECT_EQ(countOther(shot.get(), {250, 150, 40, 40}, 255, 255, 255), 0)
        << "missing image drew something";
}

TEST_F(ScreenshotTest, AnimatedChangesDrawOnTheirWayByTheClock) {
    ui::Window window;
    auto screen = addWhiteScreen(window);
    auto fading = ui::View::make({0, 0, 100, 100});
    fading->setBackgroundColor(ui::Color::black());
    screen->addSubview(fading);

    // The block sets the final values, and the renderer works out what lies between from the
    // clock. The harness moves that clock, so the test does not wait in real time.
    ui::Animation::animate(1.0, [&] {
        fading->setAlpha(0);
        fading->setFrame({200, 0, 100, 100});
    });
    EXPECT_EQ(fading->alpha(), 0) << "the model takes the final value at once";
    render::Renderer renderer;
    // No time has passed yet, so the view is still drawn at its start, solid black over window x 0
    // to 99 and y 20 to 119, although the model already says alpha 0.
    EXPECT_TRUE(near(pixelAt(renderer.render(window), 50, 70), 0, 0, 0));
    // Half of the one second. An even pace puts the left edge at 100 and the alpha at 0.5, which
    // is a grey of about 127 over white. The wide bounds leave room for a pace that is not quite
    // even.
    harness().advance(0.5);
    // Half way: moved off the left side, half faded at the middle.
    SDL_Surface* mid = renderer.render(window);
    EXPECT_TRUE(near(pixelAt(mid, 10, 70), 255, 255, 255));
    const auto grey = pixelAt(mid, 150, 70);
    EXPECT_GT(grey[0], 40);
    EXPECT_LT(grey[0], 215);
    // 0.5 + 0.6 is 1.1 seconds, past the end of the animation, so the final alpha of 0 must be
    // what is drawn.
    harness().advance(0.6);
    EXPECT_EQ(countOther(renderer.render(window), {0, 20, 320, 120}, 255, 255, 255), 0);
}

// Text edges and a translucent veil give many in-between colours, which a lossy or wrongly blended
// file would change. The veil starts at y 100 and so crosses the lower part of the label, which
// ends at 110; the picture is added last and lies on top of it.
TEST_F(ScreenshotTest, TheFileHoldsExactlyThePixelsDrawn) {
    writePng("verde.png", 4, 4, 0, 200, 0);
    ui::Window window;
    auto screen = addWhiteScreen(window);
    auto label = ui::Label::make({10, 80, 200, 30}, "Plantilla del Norvia");
    screen->addSubview(label);
    auto veil = ui::View::make({0, 100, 320, 200});
    veil->setBackgroundColor(ui::Color::rgb255(0, 90, 200, 0.4f));
    screen->addSubview(veil);
    screen->addSubview(ui::ImageView::make({10, 130, 40, 40}, ui::Image::named("verde")));

    auto shot = screenshot(window, "exact.png");
    ASSERT_TRUE(shot);
    render::Renderer renderer;
    // The same window is drawn a second time, with no change to the views or the harness clock
    // since the screenshot, so the two results can be compared byte for byte.
    SDL_Surface* drawn = renderer.render(window);
    ASSERT_EQ(shot->w, drawn->w);
    ASSERT_EQ(shot->h, drawn->h);
    int differing = 0;
    for (int y = 0; y < drawn->h; ++y) {
        // Rows are compared one at a time because each surface has its own pitch, and bytes past
        // the width are padding. Four bytes per pixel are compared raw, so both surfaces must use
        // the same channel order.
        differing += std::memcmp(static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch,
                                 static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch,
                                 static_cast<std::size_t>(drawn->w) * 4) != 0
                         ? 1
                         : 0;
    }
    EXPECT_EQ(differing, 0) << "rows that differ after the PNG round trip";
}

// What lies under a view that paints over all of it is not drawn; anything
// that lets it show through must still show it.
TEST_F(ScreenshotTest, ViewsUnderAnOpaqueCoverShowOnlyWhenTheCoverLetsThem) {
    // Each case alters a cover that starts out opaque and exactly over the red view, and says
    // whether red must then be visible.
    struct Case {
        const char* name;
        std::function<void(ui::View& cover)> change;
        bool redShows;
    };
    const Case cases[] = {
        {"opaque cover", [](ui::View&) {}, false},
        {"clear cover with an opaque child",
         [](ui::View& v) {
             // The cover itself paints nothing here, but its child fills it with opaque blue. The
             // red view is still fully hidden, so the result must be the same as for an opaque
             // cover.
             v.setBackgroundColor(ui::Color::clear());
             auto child = ui::View::make({0, 0, 320, 460});
             child->setBackgroundColor(ui::Color::rgb255(0, 0, 200));
             v.addSubview(child);
         },
         false},
        {"translucent colour",
         [](ui::View& v) { v.setBackgroundColor(ui::Color::rgb255(0, 0, 200, 0.5f)); }, true},
        {"faded", [](ui::View& v) { v.setAlpha(0.5f); }, true},
        {"hidden", [](ui::View& v) { v.setHidden(true); }, true},
        {"moved aside",
         [](ui::View& v) {
             // Moving the cover 30 to the right uncovers columns 0 to 29, which hold the probe at
             // x 15.
             v.setFrame({30, 0, 320, 460});
         },
         true},
        {"shrunk", [](ui::View& v) { v.setTransform(ui::AffineTransform::scale(0.5f, 0.5f)); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Window window;
        auto screen = addWhiteScreen(window);
        auto red = ui::View::make({0, 0, 320, 460});
        red->setBackgroundColor(ui::Color::red());
        // A child of the covered view must disappear along with it. The label starts at window y
        // 30, so it stays clear of the probe at y 25.
        red->addSubview(ui::Label::make({10, 10, 200, 30}, "Debajo"));
        screen->addSubview(red);
        auto cover = ui::View::make({0, 0, 320, 460});
        cover->setBackgroundColor(ui::Color::rgb255(0, 0, 200));
        screen->addSubview(cover);
        // The change is made once the cover is in the tree. For the shrunk case, half scale about
        // the centre leaves the cover on x 80 to 240 of the screen, well away from the probe.
        c.change(*cover);
        render::Renderer renderer;
        SDL_Surface* frame = renderer.render(window);
        // Despite its name, this counts every pixel that is not the cover's blue, over the whole
        // screen below the strip. One row or column left open at an edge would already make it
        // more than 0.
        const int reddish = countOther(frame, {0, 20, 320, 460}, 0, 0, 200);
        if (c.redShows) {
            // Red under it, not the white screen: much red, no green.
            const auto p = pixelAt(frame, 15, 25);
            EXPECT_GT(reddish, 0);
            // Half of 0, 0, 200 over red gives about 127, 0, 100, while over the white screen it
            // would give about 127, 127, 227. Red alone cannot tell these apart; the low green
            // does.
            EXPECT_GT(p[0], 100) << "the red view is missing";
            EXPECT_LT(p[1], 60) << "the red view is missing";
        } else {
            EXPECT_EQ(reddish, 0);
        }
    }
}

// A screen's own view: bars of a chart, drawn through the view's draw hook
// and clipped to what it asks for.
class BarChart : public ui::View {
public:
    static std::shared_ptr<BarChart> make(ui::Rect frame) {
        return std::shared_ptr<BarChart>(new BarChart(frame));
    }
    // Coordinates start at the view's own corner, so only the width and height of bounds are used.
    // In the 120 x 100 chart below, the bars are 30 wide at x 0, 40 and 80 and are cut off at y
    // 50.
    void draw(ui::Painter& painter, ui::Rect bounds) const override {
        // save() and restore() must stay a pair, or the clip set here would still be in force for
        // what is drawn after this view.
        painter.save();
        painter.clipTo({0, 0, bounds.width(), bounds.height() / 2});
        // The bars ask for the full height on purpose of the clip: without it they would reach y
        // 100 and cover the point tested as clipped away.
        for (int i = 0; i < 3; ++i) {
            painter.fillRect({static_cast<float>(i) * 40, 0, 30, bounds.height()},
                             ui::Color::rgb255(0, 0, 200));
        }
        painter.restore();
    }

protected:
    using View::View;
};

TEST_F(ScreenshotTest, ACustomViewDrawsItselfUnderItsSubviews) {
    ui::Window window;
    auto screen = addWhiteScreen(window);
    auto chart = BarChart::make({0, 0, 120, 100});
    screen->addSubview(chart);
    // The badge has the same x and width as the second bar, so red there proves that subviews are
    // drawn after the view's own draw().
    auto badge = ui::View::make({40, 0, 30, 10});
    badge->setBackgroundColor(ui::Color::red());
    chart->addSubview(badge);

    auto shot = screenshot(window, "BarChart.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(pixelAt(shot.get(), 15, 40), 0, 0, 200));      // a bar
    EXPECT_TRUE(near(pixelAt(shot.get(), 35, 40), 255, 255, 255));  // between bars
    // Window y 100 is chart y 80: within the height the bar asks for, but below the clip at 50.
    EXPECT_TRUE(near(pixelAt(shot.get(), 15, 100), 255, 255, 255)); // clipped away
    EXPECT_TRUE(near(pixelAt(shot.get(), 50, 25), 255, 0, 0));      // the subview on top
}

TEST_F(ScreenshotTest, UnwritablePathFails) {
    ui::Window window;
    // The folder is not created by the test. The writer has to report that as false; an exception
    // or a newly made folder would fail the test.
    EXPECT_FALSE(render::writeScreenshot(window, scratch() / "no-such-folder" / "shot.png"));
}

// Drawing straight into a surface: alpha, transforms, clipping and the controls.
class CompositingTest : public RenderFixture {
protected:
    // The root fills the 200 x 200 surface with white, so whatever a test adds is compared with
    // white.
    CompositingTest() {
        surface_ = render::Sdl::makeSurface(200, 200);
        root_ = ui::View::make({0, 0, 200, 200});
        root_->setBackgroundColor(ui::Color::whiteColor());
    }
    // Draws the current tree and returns a borrowed pointer to the fixture's one surface. The next
    // draw() overwrites it, so pixels must be read before that.
    SDL_Surface* draw() {
        // Zeroing the surface keeps pixels of an earlier draw from showing through where the tree
        // now paints nothing.
        SDL_FillRect(surface_.get(), nullptr, 0);
        render::Canvas canvas(surface_.get());
        renderer_.drawView(*root_, canvas);
        return surface_.get();
    }

    render::Renderer renderer_;
    render::SurfacePtr surface_;
    ui::ViewPtr root_;
};

TEST_F(CompositingTest, AlphaMultipliesDownTheTree) {
    // The parent has no background, so its alpha can show only through the child: 0.5 x 0.5 leaves
    // 0.25 black, and 255 x 0.75 is about 191.
    auto parent = ui::View::make({0, 0, 100, 100});
    parent->setAlpha(0.5f);
    auto child = ui::View::make({0, 0, 50, 50});
    child->setBackgroundColor(ui::Color::black());
    child->setAlpha(0.5f);
    parent->addSubview(child);
    root_->addSubview(parent);
    // Black at a quarter over white.
    EXPECT_TRUE(near(pixelAt(draw(), 25, 25), 191, 191, 191, 4));
}

TEST_F(CompositingTest, ScaleAndTranslationApplyAboutTheCentre) {
    auto box = ui::View::make({0, 0, 100, 100});
    box->setBackgroundColor(ui::Color::red());
    // Halved about its centre (50, 50), the box covers 25 to 75. Scaled about its corner it would
    // cover 0 to 50 and turn the probe at 10, 10 red.
    box->setTransform(ui::AffineTransform::scale(0.5f, 0.5f));
    root_->addSubview(box);
    auto moved = ui::View::make({100, 100, 20, 20});
    moved->setBackgroundColor(ui::Color::black());
    // The frame spans x 100 to 120 and the shift puts the drawing on 150 to 170, so 110 must be
    // white and 160 black.
    moved->setTransform(ui::AffineTransform::translation(50, 0));
    root_->addSubview(moved);

    SDL_Surface* s = draw();
    EXPECT_TRUE(near(pixelAt(s, 10, 10), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(s, 30, 30), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(s, 80, 80), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(s, 110, 110), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(s, 160, 110), 0, 0, 0));
}

TEST_F(CompositingTest, ClipsToBoundsOnlyWhenAsked) {
    for (bool clips : {false, true}) {
        // A fresh root for each pass keeps the unclipped child of the first pass from being drawn
        // again in the second.
        root_ = ui::View::make({0, 0, 200, 200});
        root_->setBackgroundColor(ui::Color::whiteColor());
        auto parent = ui::View::make({0, 0, 50, 50});
        parent->setClipsToBounds(clips);
        auto child = ui::View::make({0, 0, 100, 100});
        child->setBackgroundColor(ui::Color::black());
        parent->addSubview(child);
        root_->addSubview(parent);
        SDL_Surface* s = draw();
        EXPECT_TRUE(near(pixelAt(s, 25, 25), 0, 0, 0));
        // 75, 75 is inside the 100-wide child but outside its 50-wide parent. It is white exactly
        // when clipping is on, so the comparison result must equal the flag.
        EXPECT_EQ(near(pixelAt(s, 75, 75), 255, 255, 255), clips) << "clips " << clips;
    }
}

TEST_F(CompositingTest, LongSingleLineLabelStaysInsideItsFrame) {
    auto label = ui::Label::make({10, 10, 60, 30}, "Una descripcion demasiado larga para caber");
    root_->addSubview(label);
    SDL_Surface* s = draw();
    EXPECT_GT(countOther(s, {10, 10, 60, 30}, 255, 255, 255), 20);
    // Column 70 is the first one past the label (10 + 60), and 130 columns from there reach the
    // edge of the surface.
    EXPECT_EQ(countOther(s, {70, 10, 130, 30}, 255, 255, 255), 0);
}

TEST_F(CompositingTest, ControlsDraw) {
    auto progress = ui::ProgressView::make({0, 0, 100, 10});
    // Half of 100 points puts the change of colour at x 50; the probes at 25 and 75 sit in the
    // middle of each half.
    progress->setProgress(0.5f);
    progress->setProgressTintColor(ui::Color::red());
    progress->setTrackTintColor(ui::Color::black());
    root_->addSubview(progress);
    auto spinner = ui::ActivityIndicator::make(ui::ActivityIndicator::Style::Gray, {100, 100});
    root_->addSubview(spinner);

    SDL_Surface* s = draw();
    EXPECT_TRUE(near(pixelAt(s, 25, 5), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(s, 75, 5), 0, 0, 0));
    EXPECT_EQ(countOther(s, {100, 100, 20, 20}, 255, 255, 255), 0) << "stopped spinner is hidden";

    // Starting the spinner also makes it visible. The surface still holds the earlier picture, so
    // draw() has to run again before counting.
    spinner->startAnimating();
    s = draw();
    EXPECT_GT(countOther(s, {100, 100, 20, 20}, 255, 255, 255), 10);
}

} // namespace
} // namespace zarvo::testing
