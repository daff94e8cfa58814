/*
 * Draws a segmented control, a picker and a switch in a window and judges them by the pixels of a
 * screenshot. The tests place controls on the fixture's white screen, set their state and only
 * then take the screenshot, which goes through a PNG file and back. Window rows are screen rows
 * plus 20, so a control at screen y 10 starts at pixel row 30.
 */
#include "render/RenderFixture.h"

#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Window.h"

#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

// Row 2 holds the one title long enough to reach x 120, which the picker checks rely on. An index
// outside 0..4 makes at() throw.
struct Countries : ui::PickerViewDataSource, ui::PickerViewDelegate {
    std::vector<std::string> rows{"Uno", "Dos", "Seleccionado largo", "Tres", "Cuatro"};
    int numberOfComponents(ui::PickerView&) override { return 1; }
    int numberOfRows(ui::PickerView&, int) override { return static_cast<int>(rows.size()); }
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int) override {
        return rows.at(static_cast<std::size_t>(row));
    }
};

using ChoiceDrawingTest = RenderFixture;

TEST_F(ChoiceDrawingTest, SelectedSegmentAndSelectedPickerRowStandOut) {
    ui::Window window;
    auto screen = addWhiteScreen(window);

    auto tabs = ui::SegmentedControl::make({10, 10, 300, 30}, {"Oro", "Plata", "Bronce"});
    tabs->setTintColor(ui::Color::rgb255(200, 0, 0));
    tabs->setSelectedSegmentIndex(1);
    screen->addSubview(tabs);

    Countries countries;
    // Goes with both raw pointers to countries. Declared after countries, it is destroyed first,
    // while the window outlives both.
    platform::foundation::Lifetime owner;
    auto picker = ui::PickerView::make({0, 200, 320, ui::PickerView::kHeight});
    picker->setDataSource(&countries, owner);
    picker->setDelegate(&countries, owner);
    picker->setShowsSelectionIndicator(true);
    picker->reloadAllComponents();
    // Row 2 of 0..4 leaves two rows on each side of the band, so titles above and below it can be
    // checked.
    picker->selectRow(2, 0);
    screen->addSubview(picker);

    auto shot = screenshot(window, "choice.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 320);

    // Segment 1 spans x 110..210 of the control; window y is the screen's + 20.
    EXPECT_TRUE(near(pixelAt(shot.get(), 10 + 115, 20 + 10 + 5), 200, 0, 0))
        << "selected segment not filled";
    // Pixel (25, 35) is in segment 0, which covers window x 10..110; the next check's x 225 is in
    // segment 2.
    EXPECT_TRUE(near(pixelAt(shot.get(), 10 + 15, 20 + 10 + 5), 247, 247, 247))
        << "other segment filled";
    EXPECT_TRUE(near(pixelAt(shot.get(), 10 + 215, 20 + 10 + 5), 247, 247, 247))
        << "other segment filled";
    // Titles: light on the selected segment, tinted on the others.
    EXPECT_GT(countOther(shot.get(), {10 + 120, 32, 80, 16}, 200, 0, 0), 20);
    EXPECT_GT(countOther(shot.get(), {10 + 220, 32, 80, 16}, 247, 247, 247), 20);

    // The picker's band (rows 40 high, centred) sits at picker y 88..128.
    const int pickerTop = 20 + 200;
    const int bandTop = pickerTop + 88;
    // The band colour is 45% of (158, 179, 216) over 55% white. For red that is (7110 + 14025) /
    // 100 = 211, and in all (211, 220, 237).
    const int bandR = (158 * 45 + 255 * 55) / 100, bandG = (179 * 45 + 255 * 55) / 100,
              bandB = (216 * 45 + 255 * 55) / 100;
    EXPECT_TRUE(near(pixelAt(shot.get(), 300, bandTop + 20), bandR, bandG, bandB, 4))
        << "no selection band";
    // Only the selected title is long enough to reach x 120..250; it is drawn
    // under the band, and the rows around it are drawn too.
    EXPECT_GT(countOther(shot.get(), {120, bandTop + 8, 130, 24}, bandR, bandG, bandB), 40)
        << "selected title not drawn";
    // "Dos" must leave x 120..250 blank; otherwise pixels counted there in the band would not
    // prove that the long title was drawn.
    EXPECT_EQ(countOther(shot.get(), {120, bandTop - 40 + 4, 130, 32}, 255, 255, 255), 0);
    EXPECT_GT(countOther(shot.get(), {20, bandTop - 40 + 8, 60, 24}, 255, 255, 255), 20)
        << "row above missing";
    // Row 4, "Cuatro", starts 80 below the band's top, at 388.
    EXPECT_GT(countOther(shot.get(), {20, bandTop + 80 + 8, 60, 24}, 255, 255, 255), 20)
        << "row 2 below missing";
}

// Each state reads at a glance, narrow or wide: the knob stands out from the
// track, at the left when off and at the right when on.
TEST_F(ChoiceDrawingTest, ASwitchShowsItsStateWhateverItsWidth) {
    struct Case {
        ui::Rect frame;
        bool on;
    };
    const ui::Color tint = ui::Color::rgb255(0, 122, 255);
    for (const Case c : {Case{{16, 16, 52, 32}, false}, Case{{16, 16, 52, 32}, true},
                         Case{{16, 16, 94, 27}, false}, Case{{16, 16, 94, 27}, true}}) {
        SCOPED_TRACE(std::to_string(c.frame.width()) + (c.on ? " on" : " off"));
        ui::Window window;
        auto screen = addWhiteScreen(window);
        auto toggle = ui::Switch::make(c.frame);
        toggle->setOnTintColor(tint);
        toggle->setOn(c.on);
        screen->addSubview(toggle);
        auto shot = screenshot(window, "switch.png");
        ASSERT_TRUE(shot);

        // For the frame {16, 16, 52, 32} the row is 20 + 16 + 16 = 52 and the columns are 19 and
        // 64, each three pixels in from its edge. Height 27 gives a half of 13.5, cut to 13.
        const int top = 20 + static_cast<int>(c.frame.y());
        const int mid = top + static_cast<int>(c.frame.height() / 2);
        const int left = static_cast<int>(c.frame.x()) + 3;
        const int right = static_cast<int>(c.frame.maxX()) - 4;
        // The two sample points swap with the state, so a knob drawn at the wrong end fails both
        // colour checks.
        const Pixel knob = pixelAt(shot.get(), c.on ? right : left, mid);
        const Pixel track = pixelAt(shot.get(), c.on ? left : right, mid);
        EXPECT_TRUE(near(knob, 252, 252, 252, 4)) << "no white knob at the state's end";
        if (c.on) {
            EXPECT_TRUE(near(track, 0, 122, 255, 4)) << "the track is not the tint";
        } else {
            EXPECT_TRUE(near(track, 184, 184, 184, 4)) << "the track is not grey";
        }
    }
}

} // namespace
} // namespace zarvo::testing
