/*
 * Checks what buttons and labels show and how text is measured, without a window or a real font. A
 * button looks up its title and image by control state and falls back to the normal ones, and
 * visibleText and visibleImageName give the outcome as strings. Text sizes come from a fixed
 * fallback rule unless a measurer is installed, so the expected sizes can be worked out by hand.
 * Shrinking a label's font is checked by drawing into a painter that records the font used.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Painter.h"

#include <gtest/gtest.h>

namespace zarvo::platform::ui {
namespace {

// The tests compare images by name, so a single pixel is enough content.
ImagePtr picture(std::string name) {
    return Image::fromPixels({1, 1, {0, 0, 0, 255}}, std::move(name));
}

TEST(Button, CurrentTitleFollowsTheStateElseNormal) {
    auto b = Button::make(Rect(0, 0, 80, 30));
    b->setTitle("Normal");
    EXPECT_EQ(b->currentTitle(), "Normal");
    // Selected has no title of its own yet, so the normal one stays. The next lines give it one
    // and the button follows.
    b->setSelected(true);
    EXPECT_EQ(b->currentTitle(), "Normal");
    b->setTitle("Sel", ControlState::Selected);
    EXPECT_EQ(b->currentTitle(), "Sel");
    EXPECT_EQ(b->visibleText(), "Sel");
    b->setSelected(false);
    b->setTitle("Off", ControlState::Disabled);
    b->setEnabled(false);
    EXPECT_EQ(b->state(), ControlState::Disabled);
    EXPECT_EQ(b->currentTitle(), "Off");
    b->setEnabled(true);
    b->setTitle("Down", ControlState::Highlighted);
    // Touching down makes the button highlighted and cancelling ends that, so the title goes
    // "Down" and back to "Normal".
    b->touchBegan({5, 5});
    EXPECT_EQ(b->currentTitle(), "Down");
    b->touchCancelled();
    EXPECT_EQ(b->currentTitle(), "Normal");
    EXPECT_EQ(Button::make()->currentTitle(), "");
}

TEST(Button, ToggleImagesPerState) {
    // The position-group toggles: the "off" picture for selected, the plain one for normal.
    auto b = Button::make();
    b->setImage(picture("btn_por.png"));
    b->setImage(picture("btn_por_off.png"), ControlState::Selected);
    EXPECT_EQ(b->visibleImageName(), "btn_por.png");
    // The toggle is done the way a screen does it, by negating the current value, and the picture
    // follows with no further call.
    b->setSelected(!b->selected());
    EXPECT_EQ(b->currentImage()->name(), "btn_por_off.png");
    // Pressed while selected keeps the selected look when highlighted has none.
    b->touchBegan({0, 0});
    EXPECT_EQ(b->visibleImageName(), "btn_por_off.png");
}

TEST(Button, VisibleImageFallsBackToTheBackground) {
    auto b = Button::make();
    EXPECT_EQ(b->visibleImageName(), "");
    b->setBackgroundImage(picture("fondo.png"));
    EXPECT_EQ(b->visibleImageName(), "fondo.png");
    // An image for the disabled state does not count while the button is enabled, so the
    // background's name is still given. Once disabled, the button's own image wins over the
    // background, which stays set.
    b->setImage(picture("icono.png"), ControlState::Disabled);
    EXPECT_EQ(b->visibleImageName(), "fondo.png");
    b->setEnabled(false);
    EXPECT_EQ(b->visibleImageName(), "icono.png");
    EXPECT_EQ(b->currentBackgroundImage()->name(), "fondo.png");
}

TEST(Label, ShowsItsTextAndTakesNoTouches) {
    auto l = Label::make(Rect(0, 0, 100, 20), "Hola\nmundo");
    EXPECT_EQ(l->visibleText(), "Hola\nmundo");
    EXPECT_FALSE(l->userInteractionEnabled());
    EXPECT_EQ(l->numberOfLines(), 1);
}

struct MeasureCase {
    const char* text;
    // Zero means no limit on the width.
    float width;
    LineBreak mode;
    Size expected; // size 10: 6 points a code point, 12 a line
};

class FallbackMeasure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(FallbackMeasure, IsDeterministic) {
    auto& c = GetParam();
    EXPECT_EQ(Font::system(10).sizeForText(c.text, {c.width, 0}, c.mode), c.expected) << c.text;
}

// At 6 points a character a width of 30 holds five. "hello world" wraps after "hello" into two
// lines, 24 high; the twelve letters without a space are broken 5, 5 and 2 into three lines, 36
// high. "ñandú" is 30 wide because code points are counted, not bytes. The empty line in "a
// b\n\nc" takes its 12 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackMeasure,
    ::testing::Values(MeasureCase{"", 0, LineBreak::WordWrap, {0, 0}},
                      MeasureCase{"abcd", 0, LineBreak::WordWrap, {24, 12}},
                      MeasureCase{"ñandú", 0, LineBreak::Clip, {30, 12}},
                      MeasureCase{"ab\ncdef", 0, LineBreak::Clip, {24, 24}},
                      MeasureCase{"hello world", 30, LineBreak::WordWrap, {30, 24}},
                      MeasureCase{"hello world", 30, LineBreak::TailTruncation, {30, 12}},
                      MeasureCase{"abcdefghijkl", 30, LineBreak::WordWrap, {30, 36}},
                      MeasureCase{"a b\n\nc", 100, LineBreak::WordWrap, {18, 36}}));

TEST(Font, HeightLimitAndMeasurerHook) {
    // One letter fits in a width of 6, so the text needs four lines, 48 high; the limit of 20 cuts
    // the height reported.
    EXPECT_EQ(Font::system(10).sizeForText("a b c d", {6, 20}, LineBreak::WordWrap).height, 20);
    Font::setMeasurer([](const Font& f, std::string_view, float, LineBreak) {
        return Size{f.size, 3};
    });
    EXPECT_EQ(Font::boldSystem(7).sizeForText("x", {}, LineBreak::Clip), (Size{7, 3}));
    // The measurer is shared by all fonts, so it must be removed here, or the tests that count on
    // the fallback sizes would get a height of 3.
    Font::setMeasurer(nullptr);
    EXPECT_FALSE(Font::hasMeasurer());
    EXPECT_TRUE(Font::boldSystem(12).bold);
    EXPECT_EQ(Font::named("Arial", 12).family, "Arial");
    EXPECT_EQ(Font::fromResource("display.ttf", 20).file, "display.ttf");
}

TEST(Label, SizeThatFitsHonoursNumberOfLines) {
    auto l = Label::make(Rect(0, 0, 30, 10), "aa bb cc dd");
    l->setFont(Font::system(10));
    // Eleven characters at 6 points are 66 wide, and the width of 30 is ignored. With no limit on
    // the lines, "aa bb" fills exactly 30 and the text takes two lines, 24 high.
    EXPECT_EQ(l->sizeThatFits({30, 0}), (Size{66, 12})); // one line never wraps
    l->setNumberOfLines(0);
    EXPECT_EQ(l->sizeThatFits({30, 0}), (Size{30, 24}));
    l->setNumberOfLines(1);
    l->setText("aa bb cc dd ee ff gg");
    // The longer text would need four lines at this width; the limit of two keeps the height at
    // 24. sizeToFit then wraps to the frame's own width of 30 and replaces the height of 10.
    l->setNumberOfLines(2);
    EXPECT_EQ(l->sizeThatFits({30, 0}).height, 24);
    l->sizeToFit();
    EXPECT_EQ(l->frame(), Rect(0, 0, 30, 24));
}

// Measures every character 0.6 of the font's size wide and records the font
// each text is drawn in.
class MeasuringPainter : public Painter {
public:
    void save() override {}
    void restore() override {}
    void clipTo(Rect) override {}
    void fillRect(Rect, Color) override {}
    void strokeRect(Rect, float, Color) override {}
    void fillCapsule(Point, Point, float, Color) override {}
    void drawImage(const Image&, Rect, ContentMode) override {}
    void drawText(const Font& font, const std::string&, Color, Rect, const TextOptions&) override {
        drawnIn = font;
    }
    void drawSpinner(Rect, double, Color) override {}
    float textWidth(const Font& font, const std::string& text) override {
        // Counts bytes, which equals the number of characters for the plain ASCII texts used
        // below.
        return 0.6f * font.size * static_cast<float>(text.size());
    }
    float lineHeight(const Font& font) override { return font.size; }
    // Each drawn text overwrites this, so it holds the font of the last one.
    Font drawnIn;
};

TEST(Label, AdjustingTheFontShrinksAWordThatWouldBeCutDownToItsFloor) {
    struct Case {
        const char* text;
        LineBreak mode;
        float width;
        bool adjusts;
        float size; // the size drawn in
    } cases[] = {
        {"Julen Etxeberria", LineBreak::WordWrap, 58, true, 9},       // 10 letters: 60 at 10
        {"Julen Etxeberria", LineBreak::WordWrap, 58, false, 10},     // cut, as asked
        {"Ana Ruiz", LineBreak::WordWrap, 58, true, 10},              // fits: untouched
        {"Julen Etxeberria", LineBreak::TailTruncation, 58, true, 6}, // the whole line
        {"Etxeberriazabalaga", LineBreak::WordWrap, 30, true, 6},     // no smaller than 0.6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        auto l = Label::make(Rect(0, 0, c.width, 26), c.text);
        l->setFont(Font::boldSystem(10));
        l->setNumberOfLines(2);
        l->setLineBreakMode(c.mode);
        l->setAdjustsFontSizeToFitWidth(c.adjusts);
        MeasuringPainter painter;
        l->draw(painter, l->bounds());
        EXPECT_EQ(painter.drawnIn.size, c.size);
        // Shrinking must change the size alone and keep the bold face.
        EXPECT_TRUE(painter.drawnIn.bold);
    }
}

} // namespace
} // namespace zarvo::platform::ui
