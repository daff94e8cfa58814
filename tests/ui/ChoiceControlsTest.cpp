/*
 * Tests the controls a person chooses with: segments, a switch, picker wheels and toolbar items.
 * Taps go through the window's hit-test, so a disabled or covered control behaves as it would on
 * screen, while changes from code call the control directly. The tests pin down which of the two
 * paths sends an event, and that differs by control. Handlers, data sources and delegates are
 * registered together with a Lifetime and are no longer called once it has ended.
 */
#include "platform/foundation/Lifetime.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::platform::ui {
namespace {

namespace fd = platform::foundation;

// A manual-clock loop and a window whose screen holds the control under test.
class ChoiceControls : public zarvo::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        window->contentView()->addSubview(screen);
    }

    using UiFixture::tapAt;
    // A person's tap at a point of `view`, through the window's hit-test.
    void tapAt(const View& view, Point local) { tapAt(view.convertPoint(local, nullptr)); }
    void tapCentre(const View& view) { tapAt(view, {view.bounds().midX(), view.bounds().midY()}); }
    // Captures the counter by reference, so it must outlive the control's use of the handler.
    Control::Handler count(int& n) {
        return [&n](Control&) { ++n; };
    }

    ViewPtr screen = View::make(Rect(0, 0, 320, 460));
    // The owner for handlers that should last for the whole test. Tests about an owner that ends
    // early make a Lifetime of their own in an inner scope.
    fd::Lifetime owner;
};

// --- Segmented control

TEST_F(ChoiceControls, SegmentedSendsOnEveryTapAndEverySetSameIndexIncluded) {
    auto tabs = SegmentedControl::make(Rect(10, 10, 300, 30), {"Todos", "Leídos", "Nuevos"});
    screen->addSubview(tabs);
    // Both the number of entries and their values matter: a repeated index has to appear again.
    std::vector<int> seen; // the index at each value-changed
    tabs->addTarget(this, "tabChanged", ControlEvent::ValueChanged, owner, [&](Control& c) {
        seen.push_back(static_cast<SegmentedControl&>(c).selectedSegmentIndex());
    });
    // Nothing is selected at first, which is index -1, not the first segment.
    EXPECT_EQ(tabs->selectedSegmentIndex(), -1);

    struct Step {
        const char* what;
        std::function<void()> act;
        int expected;
    };
    // The control is 300 wide with three segments of 100, so x 250 and 260 fall in segment 2 and x
    // 1 in segment 0. Setting an index from code sends the event too, also when it does not
    // change. Index 3 is past the end and becomes -1, not the last segment.
    const std::vector<Step> steps = {
        {"tap the third segment",
         [&] {
             tapAt(*tabs, {250, 15});
         },
         2},
        {"tap it again",
         [&] {
             tapAt(*tabs, {260, 5});
         },
         2},
        {"tap the first",
         [&] {
             tapAt(*tabs, {1, 15});
         },
         0},
        {"set 1", [&] { tabs->setSelectedSegmentIndex(1); }, 1},
        {"set 1 again", [&] { tabs->setSelectedSegmentIndex(1); }, 1},
        {"set none", [&] { tabs->setSelectedSegmentIndex(-1); }, -1},
        {"set out of range", [&] { tabs->setSelectedSegmentIndex(3); }, -1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        // Exactly one event per step. This is an ASSERT because back() on the next line needs at
        // least one entry.
        ASSERT_EQ(seen.size(), i + 1) << steps[i].what;
        EXPECT_EQ(seen.back(), steps[i].expected) << steps[i].what;
    }

    // Disabled, or covered by another view, a tap sends nothing.
    tabs->setEnabled(false);
    // x 150 is in the middle segment, so a tap that got through would select 1. The selection of
    // -1 left by the last step shows that it did not.
    tapAt(*tabs, {150, 15});
    tabs->setEnabled(true);
    // Added after the control and overlapping it, the cover lies above and takes the tap in the
    // hit-test.
    auto cover = View::make(Rect(0, 0, 320, 100));
    screen->addSubview(cover);
    tapAt(*tabs, {150, 15});
    EXPECT_EQ(seen.size(), steps.size());
    EXPECT_EQ(tabs->selectedSegmentIndex(), -1);
}

TEST_F(ChoiceControls, SegmentEditsKeepTheSelectionOnItsSegmentAndSendNothing) {
    auto tabs = SegmentedControl::make(Rect(0, 0, 200, 30), {"A", "B", "C"});
    // Selected before the target is added, because setting the index sends an event and would
    // spoil the count of zero.
    tabs->setSelectedSegmentIndex(1);
    int sent = 0;
    tabs->addTarget(this, "changed", ControlEvent::ValueChanged, owner, count(sent));

    // The selection stays with "B" while its index moves. From A, B, C with 1 selected, inserting
    // "Z" in front makes it 2, and removing "Z" makes it 1 again. Removing "B" itself leaves
    // nothing selected; the neighbour that slides into its place is not taken.
    tabs->insertSegment("Z", 0);
    EXPECT_EQ(tabs->selectedSegmentIndex(), 2);
    EXPECT_EQ(tabs->titleForSegment(2), "B");
    tabs->insertSegment("end", 99); // clamped to the end
    EXPECT_EQ(tabs->titleForSegment(4), "end");
    tabs->removeSegment(0);
    EXPECT_EQ(tabs->selectedSegmentIndex(), 1);
    tabs->removeSegment(1); // the selected one
    EXPECT_EQ(tabs->selectedSegmentIndex(), -1);
    // Indexes that do not exist are ignored by the edits, so A, C and "end" remain, and asking for
    // a title out of range gives an empty one.
    tabs->removeSegment(42);
    tabs->setTitle("x", -1);
    EXPECT_EQ(tabs->numberOfSegments(), 3);
    EXPECT_EQ(tabs->titleForSegment(7), "");
    EXPECT_EQ(sent, 0);
}

// --- Switch

TEST_F(ChoiceControls, SwitchSetFromCodeSendsNothingATapTogglesAndSends) {
    auto keep = Switch::make(Rect(100, 100, Switch::kWidth, Switch::kHeight));
    screen->addSubview(keep);
    std::vector<bool> seen;
    keep->addTarget(this, "keepChanged", ControlEvent::ValueChanged, owner,
                    [&](Control& c) { seen.push_back(static_cast<Switch&>(c).isOn()); });

    // Unlike the segmented control, a switch set from code is silent, animated or not.
    keep->setOn(true, true);
    keep->setOn(true);
    EXPECT_TRUE(keep->isOn());
    EXPECT_TRUE(seen.empty());

    tapCentre(*keep);
    tapCentre(*keep);
    // The switch was on, so the first tap turns it off and the second on. The handler reads isOn()
    // and sees the new value, so the state changes before the event is sent.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    keep->setEnabled(false);
    tapCentre(*keep);
    EXPECT_TRUE(keep->isOn());
    EXPECT_EQ(seen.size(), 2u);
}

// --- Picker

// Rows per component from a table; fails the test if a row that does not
// exist is ever asked for.
struct Wheels : PickerViewDataSource, PickerViewDelegate {
    // Indexed by component first and then by row. Tests may change it at will, and the picker
    // learns of it through reloadAllComponents.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::pair<int, int>> picks; // (row, component)
    // May be shorter than rows. A component without an entry gets no width from here and the
    // picker chooses one.
    std::vector<std::optional<float>> widths;
    bool customViews = false;
    // The views the picker offered back, noted in the order they came.
    std::vector<ViewPtr> reusedGiven;

    int numberOfComponents(PickerView&) override { return static_cast<int>(rows.size()); }
    int numberOfRows(PickerView&, int c) override {
        return c >= 0 && c < static_cast<int>(rows.size())
                   ? static_cast<int>(rows[static_cast<std::size_t>(c)].size())
                   : 0;
    }
    std::optional<float> widthForComponent(PickerView&, int c) override {
        // The cast turns a negative component into a huge number, so a single comparison covers
        // both ends of the range.
        return static_cast<std::size_t>(c) < widths.size() ? widths[static_cast<std::size_t>(c)]
                                                           : std::nullopt;
    }
    bool exists(int row, int c) const {
        return c >= 0 && c < static_cast<int>(rows.size()) && row >= 0 &&
               row < static_cast<int>(rows[static_cast<std::size_t>(c)].size());
    }
    std::optional<std::string> titleForRow(PickerView&, int row, int c) override {
        // EXPECT records the failure and carries on, so the check after it is still needed to keep
        // the lookup inside the table.
        EXPECT_TRUE(exists(row, c)) << "asked for row " << row << " of component " << c;
        if (!exists(row, c)) {
            return std::nullopt;
        }
        return rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)];
    }
    ViewPtr viewForRow(PickerView&, int row, int c, ViewPtr reusing) override {
        EXPECT_TRUE(exists(row, c)) << "asked for the view of row " << row;
        // Returning no view lets the picker fall back to the title.
        if (!customViews) {
            return nullptr;
        }
        // The offered view is returned as it is, so a test can tell by comparing pointers that no
        // new one was made.
        if (reusing) {
            reusedGiven.push_back(reusing);
            return reusing;
        }
        return View::make(Rect(0, 0, 240, 40));
    }
    void didSelectRow(PickerView&, int row, int c) override { picks.emplace_back(row, c); }
};

class ChoicePicker : public ChoiceControls {
protected:
    void SetUp() override {
        ChoiceControls::SetUp();
        // Both roles are played by the same object and tied to the fixture's owner. The table is
        // still empty here, so each test fills it and then reloads.
        picker->setDataSource(&wheels, owner);
        picker->setDelegate(&wheels, owner);
        picker->setShowsSelectionIndicator(true);
        screen->addSubview(picker);
    }
    Wheels wheels;
    PickerViewPtr picker = PickerView::make(Rect(0, 200, 320, PickerView::kHeight));
};

TEST_F(ChoicePicker, SelectingFromCodeSendsNothingAPersonsPickSendsDidSelect) {
    wheels.rows = {{"España", "Francia", "Italia", "Portugal"}, {"2011", "2012"}};
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), 0);

    // Code may pass a row beyond the end and have it clamped, and the delegate hears nothing of
    // it.
    picker->selectRow(2, 0, true);
    picker->selectRow(9, 1, false); // clamped to the last row
    picker->selectRow(1, 5, false); // no such component: ignored
    EXPECT_EQ(picker->selectedRow(0), 2);
    EXPECT_EQ(picker->selectedRow(1), 1);
    EXPECT_EQ(picker->selectedRow(5), -1);
    EXPECT_TRUE(wheels.picks.empty());
    // The selected titles of the wheels, in order, joined by a bar.
    EXPECT_EQ(picker->visibleText(), "Italia | 2012");

    // pickRow acts for a person: it reports to the delegate and returns whether the row exists. It
    // refuses a bad index where selectRow would clamp it: the first wheel has rows 0 to 3, so 4 is
    // turned down and the selection stays at 3.
    EXPECT_TRUE(picker->pickRow(3, 0));
    EXPECT_TRUE(picker->pickRow(3, 0)); // the same row again is still a pick
    EXPECT_TRUE(picker->pickRow(0, 1));
    EXPECT_FALSE(picker->pickRow(4, 0));
    EXPECT_FALSE(picker->pickRow(-1, 0));
    EXPECT_FALSE(picker->pickRow(0, 2));
    EXPECT_EQ(wheels.picks, (std::vector<std::pair<int, int>>{{3, 0}, {3, 0}, {0, 1}}));
    EXPECT_EQ(picker->selectedRow(0), 3);
    EXPECT_EQ(picker->selectedRow(1), 0);
}

TEST_F(ChoicePicker, ATapOnARowOnShowPicksIt) {
    wheels.rows = {{"Portero", "Defensa", "Medio", "Delantero"}};
    wheels.widths = {240.0f};
    picker->reloadAllComponents();
    picker->selectRow(1, 0);
    // Row height 40, the selected row centred: the next row is 40 below the centre.
    tapAt(*picker, {160, PickerView::kHeight / 2 + 40});
    // The wheel is centred in 320 points and spans x 40 to 280, so x 20 misses it and adds no
    // second pick.
    tapAt(*picker, {20, PickerView::kHeight / 2}); // outside the 240-wide wheel
    EXPECT_EQ(wheels.picks, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(picker->selectedRow(0), 2);
}

TEST_F(ChoicePicker, EmptyPickerHasNoSelectionAndNeverAsksForARow) {
    // Two kinds of empty are tried: no wheels at all, and below it one wheel without rows. Both
    // give -1, and the data source fails the test if it is asked for a row.
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), -1);
    wheels.rows = {{}};
    picker->reloadAllComponents();
    picker->selectRow(0, 0);
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_FALSE(picker->pickRow(0, 0));
    EXPECT_TRUE(picker->visibleRows().empty());
    EXPECT_EQ(picker->visibleText(), "");
    // The centre is where the selected row would be, so a tap there must cope with there being
    // none.
    tapCentre(*picker);
    EXPECT_TRUE(wheels.picks.empty());
}

TEST_F(ChoicePicker, ReloadWithFewerRowsClampsTheSelection) {
    wheels.rows = {{"a", "b", "c", "d", "e"}};
    picker->reloadAllComponents();
    picker->selectRow(4, 0);

    wheels.rows = {{"a", "b"}};
    // Before the reload too, no row past the end is ever reported.
    EXPECT_EQ(picker->selectedRow(0), 1);
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), 1);
    EXPECT_EQ(picker->visibleText(), "b");

    wheels.rows = {{}};
    picker->reloadAllComponents();
    // With no rows there is nothing to clamp to, so the selection is -1. When rows come back it
    // starts at row 0, not at the row selected earlier.
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_TRUE(picker->visibleRows().empty());

    wheels.rows = {{"x", "y", "z"}};
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), 0);
    // Clamping and starting over are the picker's own doing, so the delegate is not told.
    EXPECT_TRUE(wheels.picks.empty());
}

TEST_F(ChoicePicker, ShowsFiveRowsAroundTheSelectionInWheelsOfTheGivenWidth) {
    wheels.rows = {{"0", "1", "2", "3", "4", "5", "6"}, {"solo"}};
    wheels.widths = {240.0f, 0.0f};
    picker->reloadAllComponents();
    // The wheels are 240 wide together, so they start at (320 - 240) / 2 = 40. A wheel of zero
    // width gets an empty rectangle and adds no rows.
    EXPECT_EQ(picker->componentRect(0), Rect(40, 0, 240, PickerView::kHeight));
    EXPECT_EQ(picker->componentRect(1), Rect());

    picker->selectRow(3, 0);
    auto rows = picker->visibleRows();
    ASSERT_EQ(rows.size(), 5u) << "a zero-wide wheel shows nothing";
    // The top of the selected row: half a row of 40 above the middle of the picker.
    const float top = PickerView::kHeight / 2 - 20;
    // With row 3 selected, entries 0 to 4 are rows 1 to 5 and the selected one is entry 2. Each
    // frame lies 40 below the one before, from 80 above the centre row to 80 below it.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].row, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].title, std::to_string(i + 1));
        EXPECT_EQ(rows[i].selected, i == 2);
        EXPECT_EQ(rows[i].frame, Rect(40, top + 40 * (static_cast<float>(i) - 2), 240, 40));
    }
    // The band spans the full width of the picker, not just the wheel.
    EXPECT_EQ(picker->selectionBandRect(), Rect(0, top, 320, 40));

    picker->selectRow(0, 0); // at the top only the rows below show
    rows = picker->visibleRows();
    // Rows 0, 1 and 2: the places above the first row stay empty and the list does not wrap round.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.front().row, 0);
}

TEST_F(ChoicePicker, CustomRowViewsAreHandedBackForReuseAndPlacedInTheirRow) {
    wheels.rows = {{"a", "b", "c"}};
    wheels.customViews = true;
    picker->reloadAllComponents();
    picker->selectRow(1, 0);
    auto first = picker->visibleRows();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_TRUE(first[1].view);
    // The view keeps its own size of 240 by 40 and is centred in the row: (320 - 240) / 2 gives x
    // 40.
    EXPECT_EQ(first[1].view->frame(), Rect(40, PickerView::kHeight / 2 - 20, 240, 40));
    EXPECT_TRUE(wheels.reusedGiven.empty());
    auto again = picker->visibleRows();
    // The first call had nothing to reuse and made three views. The second offers those three
    // back, and each row gets the view it had before.
    EXPECT_EQ(wheels.reusedGiven.size(), 3u);
    EXPECT_EQ(again[1].view, first[1].view);
    EXPECT_TRUE(picker->subviews().empty()) << "row views are drawn, not added";
}

TEST_F(ChoicePicker, NothingReachesADataSourceOrDelegateWhoseOwnerEnded) {
    // Declared outside the inner scope on purpose: the object is still alive when the Lifetime
    // ends, so the checks show that the Lifetime alone cuts the connection.
    Wheels gone;
    gone.rows = {{"a", "b"}};
    {
        fd::Lifetime shortLived;
        picker->setDataSource(&gone, shortLived);
        picker->setDelegate(&gone, shortLived);
        picker->reloadAllComponents();
        EXPECT_EQ(picker->selectedRow(0), 0);
    }
    EXPECT_EQ(picker->dataSource(), nullptr);
    // Without a data source the picker counts as empty, so it has no selection and refuses picks.
    EXPECT_EQ(picker->numberOfComponents(), 0);
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_FALSE(picker->pickRow(1, 0));
    EXPECT_TRUE(gone.picks.empty());
}

// --- Toolbar

class ChoiceToolbar : public ChoiceControls {
protected:
    void SetUp() override {
        ChoiceControls::SetUp();
        // The bar is made with height 0 and takes the standard height from this call.
        bar->sizeToFit();
        screen->addSubview(bar);
        // Both items share one handler, and the sender recorded there tells which was tapped.
        for (auto* item : {&cancel, &done}) {
            (*item)->setTarget(this, "tapped", owner,
                               [this](BarButtonItem& sender) { senders.push_back(&sender); });
        }
    }
    ToolbarPtr bar = Toolbar::make(Rect(0, 0, 320, 0));
    BarButtonItemPtr cancel = BarButtonItem::make("Cancelar", BarButtonItemStyle::Bordered);
    BarButtonItemPtr done = BarButtonItem::make("Aceptar", BarButtonItemStyle::Done);
    std::vector<BarButtonItem*> senders;
};

TEST_F(ChoiceToolbar, ItemButtonsSendTheItemsActionWithTheItemAsSender) {
    EXPECT_EQ(bar->frame(), Rect(0, 0, 320, Toolbar::kHeight));
    bar->setItems({cancel, BarButtonItem::flexibleSpace(), done});
    // An item has a button once it is on a bar, and taps are aimed at that button.
    ASSERT_TRUE(done->button());
    EXPECT_EQ(done->button()->currentTitle(), "Aceptar");

    tapCentre(*done->button());
    tapCentre(*cancel->button());
    // Compared by pointer and in tap order: the sender is the item, not the button that was
    // touched.
    EXPECT_EQ(senders, (std::vector<BarButtonItem*>{done.get(), cancel.get()}));

    // Disabled items and items whose target's owner ended send nothing.
    done->setEnabled(false);
    tapCentre(*done->button());
    done->setEnabled(true);
    {
        fd::Lifetime shortLived;
        // A new target replaces the first one. When its owner ends at the brace nothing is left to
        // call, and the earlier handler does not come back.
        done->setTarget(this, "other", shortLived,
                        [this](BarButtonItem& s) { senders.push_back(&s); });
    }
    tapCentre(*done->button());
    EXPECT_EQ(senders.size(), 2u);

    // Replacing the items takes the old buttons off the bar.
    bar->setItems({done});
    EXPECT_EQ(bar->subviews().size(), 1u);
    // An item taken off the bar gives up its button, so code must not hold on to one across
    // setItems.
    EXPECT_EQ(cancel->button(), nullptr);
}

TEST_F(ChoiceToolbar, FlexibleSpacesShareTheRoomLeft) {
    auto fixed = BarButtonItem::fixedSpace(20);
    bar->setItems({cancel, BarButtonItem::flexibleSpace(), fixed, done});
    // The frames tile the bar from left to right: a margin of 6, the cancel item, the flexible
    // space, the fixed 20, and the done item ending 6 before the right edge. The flexible space
    // takes whatever the others leave.
    const Rect c = bar->frameForItem(0), flex = bar->frameForItem(1), f = bar->frameForItem(2),
               d = bar->frameForItem(3);
    EXPECT_EQ(c.x(), 6);
    EXPECT_FLOAT_EQ(d.maxX(), 320 - 6) << "the done item goes to the right end";
    EXPECT_FLOAT_EQ(flex.x(), c.maxX());
    EXPECT_FLOAT_EQ(flex.maxX(), f.x());
    EXPECT_EQ(f.width(), 20);
    EXPECT_FLOAT_EQ(f.maxX(), d.x());
    EXPECT_EQ(done->button()->frame(), d);
    EXPECT_EQ(d.height(), 30);
    EXPECT_EQ(d.y(), 7);

    // Two flexible spaces centre what is between them; retitling lays out again.
    bar->setItems({BarButtonItem::flexibleSpace(), done, BarButtonItem::flexibleSpace()});
    // The two spaces get equal shares, so the item's middle is at 320 / 2 = 160.
    EXPECT_FLOAT_EQ(bar->frameForItem(1).midX(), 160);
    done->setTitle("Aceptar la oferta");
    EXPECT_EQ(done->button()->currentTitle(), "Aceptar la oferta");
    // The longer title widens the item and both spaces give up the same amount, so the middle
    // stays at 160 without setItems being called again.
    EXPECT_FLOAT_EQ(bar->frameForItem(1).midX(), 160);
    EXPECT_GT(bar->frameForItem(1).width(), d.width());
}

} // namespace
} // namespace zarvo::platform::ui
