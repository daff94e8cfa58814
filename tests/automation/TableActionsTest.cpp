/*
 * Calls the table actions directly, without a script, on a table of 30 rows in a window. An action
 * finds the table by name, works through the user interface and returns a result that converts to
 * bool and carries an error text. Rows is both data source and delegate, and its counters show
 * where a touch ended up: on the row, on the button in it, or in a move.
 */
#include "platform/automation/TableActions.h"
#include "platform/automation/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zarvo::platform::automation {
namespace {

// 30 rows of 44 with a buy button at the middle of each row.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    int numberOfRows(ui::TableView&, int) override { return 30; }
    // The button and its target are added just when a cell is made. A reused cell already has
    // them, and adding them again would stack buttons.
    ui::TableViewCellPtr cellForRow(ui::TableView& table, ui::IndexPath) override {
        auto cell = table.dequeueReusableCell("fila");
        if (!cell) {
            cell = ui::TableViewCell::make("fila");
            // Spans 130 to 190 across and 5 to 39 down, so it covers the middle of a 320 by 44
            // row, (160, 22). A tap aimed there would count as a buy instead of selecting the row.
            auto buy = ui::Button::make({130, 5, 60, 34});
            buy->addTarget(this, "comprar", ui::ControlEvent::TouchUpInside, lifetime,
                           [this](ui::Control&) { ++buys; });
            cell->contentView()->addSubview(buy);
        }
        return cell;
    }
    bool canMoveRow(ui::TableView&, ui::IndexPath) override { return true; }
    void moveRow(ui::TableView&, ui::IndexPath, ui::IndexPath) override { ++moves; }
    void didSelectRow(ui::TableView&, ui::IndexPath p) override { selected.push_back(p.row); }

    std::vector<int> selected;
    int buys = 0, moves = 0;
    foundation::Lifetime lifetime;
};

class TableActionsTest : public ::testing::Test {
protected:
    TableActionsTest() {
        table->setName("tblFilas");
        table->setDataSource(&rows, rows.lifetime);
        table->setDelegate(&rows, rows.lifetime);
        window.contentView()->addSubview(table);
        harness.loop().runUntilIdle();
    }
    testing::Harness harness{testing::Harness::Options{.startServer = false, .worldDir = ""}};
    ui::Window window;
    Rows rows;
    ui::TableViewPtr table = ui::TableView::make({0, 0, 320, 300});
};

TEST_F(TableActionsTest, TapRowScrollsAnOffScreenRowIntoViewAndSelectsIt) {
    // Row 20 lies between 880 and 924, outside the 300 shown at the start.
    ASSERT_TRUE(tapRow(window, "tblFilas", 0, 20));
    EXPECT_EQ(rows.selected, (std::vector<int>{20}));
    EXPECT_EQ(rows.buys, 0) << "the tap went to the row's button";
    ui::Rect shown = table->bounds();
    // Together the two bounds require the whole row to be in view: the visible part starts at 880
    // or above and ends at 924 or below.
    EXPECT_LE(shown.y(), 20 * 44);
    EXPECT_GE(shown.maxY(), 21 * 44);

    auto r = tapRow(window, "tblFilas", 1, 0);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("no row 0 in section 1"), std::string::npos) << r.error;
    // Row 1 exists, so this refusal is due to the table being hidden.
    table->setHidden(true);
    EXPECT_FALSE(tapRow(window, "tblFilas", 0, 1));
}

TEST_F(TableActionsTest, ScrollDragsTheNearestScrollViewAndSaysWhyNot) {
    ASSERT_TRUE(scroll(window, "tblFilas", 0, 100));
    EXPECT_EQ(table->contentOffset().y, 100);
    table->setScrollEnabled(false);
    auto r = scroll(window, "tblFilas", 0, 100);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("scrolling is off"), std::string::npos) << r.error;
}

TEST_F(TableActionsTest, MoveRowNeedsEditingAndTellsTheDataSourceOnce) {
    auto r = moveRow(window, "tblFilas", 0, 0, 0, 2);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("editing"), std::string::npos) << r.error;
    table->setEditing(true);
    EXPECT_TRUE(moveRow(window, "tblFilas", 0, 0, 0, 2));
    // The count also covers the refused attempt: had that one reached the data source, it would be
    // 2.
    EXPECT_EQ(rows.moves, 1);
}

} // namespace
} // namespace zarvo::platform::automation
