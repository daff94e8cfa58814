/*
 * Renders one window again and again through the same renderer and compares each kept frame, pixel
 * by pixel, with a full repaint by a new one. A test builds its views, renders to use up the marks
 * made by building, changes something, renders again and compares. The renderer's frame check
 * reports changes that no view marked; the fixture gathers these messages in misses, which stays
 * empty unless a test provokes one. The list of repainted rectangles shows whether a frame did
 * less work than a full one.
 */
#include "render/RenderFixture.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollView.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

// Frames after the first repaint only what changed: each must equal a full
// repaint of the same window, and repaint less than all of it.
class PartialFrame : public RenderFixture {
protected:
    PartialFrame() {
        // The check is static and so shared by all renderers, while the callback holds this
        // fixture's address. The destructor takes it away again, or a later render could call into
        // a destroyed fixture.
        render::Renderer::setFrameCheck(
            [this](const std::string& message) { misses.push_back(message); });
        screen = addWhiteScreen(window);
    }
    ~PartialFrame() override { render::Renderer::setFrameCheck({}); }

    // The first frame, then one for the marks made while building the screen.
    void settle() {
        renderer.render(window);
        renderer.render(window);
    }

    // The renderer's frame against a fresh renderer's full repaint.
    ::testing::AssertionResult matchesFullRepaint() {
        // A new renderer has no earlier frame to build on, so it paints everything. Its first
        // frame also leaves the window's marks alone, so comparing does not use up changes that
        // the tested renderer has yet to see.
        render::Renderer fresh;
        SDL_Surface* whole = fresh.render(window);
        SDL_Surface* kept = renderer.surface();
        if (whole == nullptr || kept == nullptr) {
            return ::testing::AssertionFailure() << "no surface";
        }
        for (int y = 0; y < kept->h; ++y) {
            for (int x = 0; x < kept->w; ++x) {
                // Compares all four channels exactly; even a difference of one in a blended edge
                // counts.
                if (pixelAt(kept, x, y) != pixelAt(whole, x, y)) {
                    return ::testing::AssertionFailure() << "differs at " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Adds up the areas of the rectangles, so pixels where two overlap count twice. A single 60 x
    // 40 rectangle gives 2400.
    long long repaintedPixels() const {
        long long n = 0;
        for (const SDL_Rect& r : renderer.repainted()) {
            n += static_cast<long long>(r.w) * r.h;
        }
        return n;
    }

    ui::Window window;
    ui::ViewPtr screen;
    render::Renderer renderer;
    std::vector<std::string> misses;
};

constexpr long long kWholeScreen = 320LL * 480;

// A change is given the screen, the panel and the label, but not the third view, which stays as it
// was in every case.
struct ChangeCase {
    const char* what;
    std::function<void(ui::View& screen, ui::View& panel, ui::Label& label)> change;
};

TEST_F(PartialFrame, EachChangeThatShowsIsRepaintedAndNothingElse) {
    const ChangeCase cases[] = {
        {"text", [](ui::View&, ui::View&, ui::Label& l) { l.setText("Plantilla 2"); }},
        {"text colour",
         [](ui::View&, ui::View&, ui::Label& l) { l.setTextColor(ui::Color::red()); }},
        {"font", [](ui::View&, ui::View&, ui::Label& l) { l.setFont(ui::Font::boldSystem(30)); }},
        {"background",
         [](ui::View&, ui::View& p, ui::Label&) { p.setBackgroundColor(ui::Color::green()); }},
        {"moved",
         [](ui::View&, ui::View& p, ui::Label&) {
             // Two places need paint: the one the panel leaves at (10, 10), where the background
             // must show again, and the new one.
             p.setFrame({150, 200, 60, 40});
         }},
        {"centre",
         [](ui::View&, ui::View& p, ui::Label&) {
             p.setCenter({40, 300});
         }},
        {"hidden", [](ui::View&, ui::View& p, ui::Label&) { p.setHidden(true); }},
        {"faded", [](ui::View&, ui::View& p, ui::Label&) { p.setAlpha(0.5f); }},
        {"scaled", [](ui::View&, ui::View& p,
                      ui::Label&) { p.setTransform(ui::AffineTransform::scale(1.5f, 1.5f)); }},
        {"removed", [](ui::View&, ui::View& p, ui::Label&) { p.removeFromSuperview(); }},
        {"added",
         [](ui::View& s, ui::View&, ui::Label&) {
             auto v = ui::View::make({200, 300, 50, 50});
             v->setBackgroundColor(ui::Color::black());
             s.addSubview(v);
         }},
        {"sent to the back", [](ui::View& s, ui::View& p, ui::Label&) { s.sendSubviewToBack(&p); }},
        {"subview of a moved view",
         [](ui::View&, ui::View& p, ui::Label&) {
             // Covers 50..70 by 30..50 in a panel of 60 x 40, so it sticks out by 10 both ways. A
             // repaint of the panel's own frame alone would leave parts of it behind.
             auto inner = ui::View::make({50, 30, 20, 20}); // reaches past the panel
             inner->setBackgroundColor(ui::Color::red());
             p.addSubview(inner);
             p.setFrame({10, 300, 60, 40});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loops over a copy, because removing a view changes the list being walked. It also clears
        // what the previous case left, such as a moved or faded panel.
        for (const auto& sub : std::vector<ui::ViewPtr>(screen->subviews())) {
            sub->removeFromSuperview();
        }
        auto panel = ui::View::make({10, 10, 60, 40});
        panel->setBackgroundColor(ui::Color::rgb255(20, 40, 160));
        screen->addSubview(panel);
        auto other = ui::View::make({100, 60, 40, 40});
        other->setBackgroundColor(ui::Color::rgb255(200, 120, 0));
        screen->addSubview(other);
        auto label = ui::Label::make({10, 100, 200, 14}, "Plantilla");
        screen->addSubview(label);
        // Without this the marks from building the views would be painted along with the change,
        // and the pixel count below would not measure the change alone.
        settle();

        c.change(*screen, *panel, *label);
        renderer.render(window);
        EXPECT_TRUE(matchesFullRepaint());
        // A third of the screen is 51,200 pixels. The limit is loose enough for a view's old and
        // new places but rules out a full repaint.
        EXPECT_LT(repaintedPixels(), kWholeScreen / 3);

        // A mark must be used up by the frame that paints it, or an idle window would go on
        // repainting.
        renderer.render(window);
        EXPECT_EQ(repaintedPixels(), 0) << "nothing changed since";
    }
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(misses.empty()) << misses.front();
}

TEST_F(PartialFrame, ScrolledContentAndButtonStatesRepaint) {
    auto scroll = ui::ScrollView::make({0, 0, 320, 200});
    scroll->setContentSize({320, 600});
    for (int i = 0; i < 6; ++i) {
        auto row = ui::Label::make({0, 100.0f * static_cast<float>(i), 320, 100},
                                   "Fila " + std::to_string(i));
        // Neighbouring rows differ in colour, so content left at its old offset shows up in the
        // comparison.
        row->setBackgroundColor(i % 2 ? ui::Color::white(0.9f) : ui::Color::rgb255(158, 179, 216));
        scroll->addSubview(row);
    }
    screen->addSubview(scroll);
    auto button = ui::Button::make({20, 300, 120, 40});
    button->setTitle("Entrenar");
    button->setTitleColor(ui::Color::black());
    screen->addSubview(button);
    // Only one frame, without settle(), so marks from building may still be waiting in the next
    // one. That does no harm, as this test compares pixels and never counts them.
    renderer.render(window);

    // The 200 visible points now show content from 150 to 350: half of row 1, all of row 2 and
    // half of row 3.
    scroll->setContentOffset({0, 150});
    renderer.render(window);
    EXPECT_TRUE(matchesFullRepaint());

    button->setHighlighted(true);
    renderer.render(window);
    EXPECT_TRUE(matchesFullRepaint());
    button->setEnabled(false);
    button->setTitle("Entrenado", ui::ControlState::Disabled);
    renderer.render(window);
    EXPECT_TRUE(matchesFullRepaint());
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// Views that change with the clock repaint every frame while they move, and
// once more where they come to rest.
TEST_F(PartialFrame, AnimationsSpinnersAndAnimatedImagesRepaintAsTheClockMoves) {
    // Two plain colours, so a wrong image of the pair changes every pixel of the ball.
    writePng("a.png", 30, 30, 200, 0, 0);
    writePng("b.png", 30, 30, 0, 0, 200);
    auto ball = ui::ImageView::make({200, 20, 30, 30});
    ball->setAnimationImages({ui::Image::named("a"), ui::Image::named("b")});
    ball->setAnimationDuration(0.5);
    ball->setAnimationRepeatCount(1);
    screen->addSubview(ball);
    auto spinner = ui::ActivityIndicator::make(ui::ActivityIndicator::Style::Gray, {20, 200});
    screen->addSubview(spinner);
    auto box = ui::View::make({0, 300, 50, 50});
    box->setBackgroundColor(ui::Color::black());
    screen->addSubview(box);
    renderer.render(window);

    ball->startAnimating();
    spinner->startAnimating();
    ui::Animation::animate(1.0, [&] {
        box->setFrame({250, 350, 50, 50});
        box->setAlpha(0.3f);
    });
    // The steps fall at the start, in the middle and at both sides of each end: the images run for
    // 0.5 s and the box for 1 s. The step at 1.5 catches anything left behind after everything but
    // the spinner has come to rest.
    for (double t : {0.0, 0.3, 0.6, 0.99, 1.0, 1.5}) {
        SCOPED_TRACE(t);
        // The clock is moved by a difference, so subtracting the current time lands it on t
        // itself; from 0.6 to 0.99 it moves by 0.39.
        harness().advance(t - harness().clock().now());
        renderer.render(window);
        EXPECT_TRUE(matchesFullRepaint());
    }
    spinner->stopAnimating();
    renderer.render(window);
    EXPECT_TRUE(matchesFullRepaint());
    EXPECT_TRUE(misses.empty()) << misses.front();
}

TEST_F(PartialFrame, MarksTakenByAnotherRendererMeanAFullRepaint) {
    auto label = ui::Label::make({10, 100, 200, 14}, "uno");
    screen->addSubview(label);
    renderer.render(window);
    label->setText("dos");
    render::Renderer other;
    other.render(window); // a first frame leaves the marks alone
    other.render(window); // this one takes those of "dos"
    label->setText("tres");
    // This renderer's frame still shows "uno", and the marks of "dos" went to the other one.
    // Painting only what is marked now could leave stale pixels, so it has to start over.
    renderer.render(window);
    EXPECT_EQ(repaintedPixels(), kWholeScreen);
    EXPECT_TRUE(matchesFullRepaint());
}

// A label's mark covers a line taller than its box without measuring it.
TEST_F(PartialFrame, NoFaceInUseHasALineTallerThanTheMarkAllows) {
    for (bool bold : {false, true}) {
        for (float size : {6.0f, 9.0f, 10.0f, 12.0f, 14.0f, 17.0f, 22.0f, 30.0f, 48.0f}) {
            const ui::Font font = bold ? ui::Font::boldSystem(size) : ui::Font::system(size);
            EXPECT_LE(font.lineHeight(), ui::Font::kTallestLine * size) << size << " " << bold;
        }
    }
    // A 20 point line does not fit a box 8 high, so the text is drawn beyond the label's frame and
    // the mark has to reach as far.
    auto tight = ui::Label::make({10, 100, 200, 8}, "Plantilla");
    tight->setFont(ui::Font::boldSystem(20));
    screen->addSubview(tight);
    settle();
    tight->setText("Jugadores");
    renderer.render(window);
    EXPECT_TRUE(matchesFullRepaint());
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// A view whose setter forgets to mark: the check names it and mends the frame.
class Forgetful : public ui::View {
public:
    static std::shared_ptr<Forgetful> make(ui::Rect frame) {
        // The constructor is private, so make_shared could not call it.
        return std::shared_ptr<Forgetful>(new Forgetful(frame));
    }
    const char* className() const override { return "Forgetful"; }
    // Changes what draw paints without marking the view, which is just what the frame check has to
    // notice.
    void setLit(bool lit) { lit_ = lit; }
    void draw(ui::Painter& painter, ui::Rect bounds) const override {
        painter.fillRect(bounds, lit_ ? ui::Color::red() : ui::Color::black());
    }

private:
    explicit Forgetful(ui::Rect frame) : ui::View(frame) {}
    bool lit_ = false;
};

TEST_F(PartialFrame, AChangeNobodyMarkedFailsNamingTheView) {
    auto lamp = Forgetful::make({40, 40, 30, 30});
    lamp->setName("lamp");
    screen->addSubview(lamp);
    settle();

    lamp->setLit(true);
    renderer.render(window);
    // Stops the test here on any other count, since the next lines read the first message.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses[0].find("Forgetful \"lamp\""), std::string::npos) << misses[0];
    // The lamp's corner at (40, 40) on the screen is (40, 60) in the window.
    EXPECT_NE(misses[0].find("(40, 60)"), std::string::npos) << misses[0];
    EXPECT_TRUE(matchesFullRepaint()) << "mended after the report";
}

} // namespace
} // namespace zarvo::testing
