/*
 * Checks which rows a table asks for, when it asks, and what becomes of cells that scroll out, are
 * deleted or are moved. A test changes the data or the offset, then settles so that the layout
 * pass fetches cells, and compares what the data source recorded with what the table reports. Rows
 * acts as data source and delegate for the general tests; ReuseRows hands out cells that count
 * reuses and timer ticks. The data source must already hold its new row counts when the table is
 * told of a change.
 */
#include "ui/ScrollTestSupport.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <map>

namespace zarvo::platform::ui::testing {
namespace {

// Rows with a label (tag 1) showing "s.r"; records what the table asks.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfSections(TableView&) override { return static_cast<int>(counts.size()); }
    int numberOfRows(TableView&, int section) override {
        return counts[static_cast<std::size_t>(section)];
    }
    // A cell from the queue still shows its former row's text. That text is saved in leftText
    // before being overwritten, which lets a test prove that the table hands cells back untouched.
    TableViewCellPtr cellForRow(TableView& table, IndexPath p) override {
        auto cell = table.dequeueReusableCell("fila");
        if (!cell) {
            cell = TableViewCell::make("fila");
            cell->contentView()->addSubview(Label::make({0, 0, 200, 20}));
            cell->contentView()->subviews().back()->setTag(1);
            ++made;
        }
        // The raw pointer outlives the temporary shared pointer because the cell's content view
        // owns the label.
        auto* label = dynamic_cast<Label*>(cell->viewWithTag(1).get());
        leftText.push_back(label->text());
        label->setText(std::to_string(p.section) + "." + std::to_string(p.row));
        asked.push_back(p);
        return cell;
    }
    bool canMoveRow(TableView&, IndexPath) override { return true; }
    void moveRow(TableView&, IndexPath from, IndexPath to) override {
        moves.emplace_back(from, to);
    }
    // No entry means no answer, and the table uses its own 44. An entry of 0 is a real answer: a
    // row of no height.
    std::optional<float> heightForRow(TableView&, IndexPath p) override {
        auto it = heights.find(p);
        return it == heights.end() ? std::nullopt : std::optional<float>(it->second);
    }
    void didSelectRow(TableView&, IndexPath p) override { selected.push_back(p); }
    ViewPtr viewForHeader(TableView&, int section) override {
        headersAsked.push_back(section);
        return Label::make({}, "section " + std::to_string(section));
    }
    std::optional<float> heightForHeader(TableView&, int) override {
        return headerHeight > 0 ? std::optional<float>(headerHeight) : std::nullopt;
    }

    std::vector<int> counts{20};
    std::map<IndexPath, float> heights;
    float headerHeight = 0;
    std::vector<IndexPath> asked, selected;
    std::vector<int> headersAsked;
    std::vector<std::string> leftText;
    std::vector<std::pair<IndexPath, IndexPath>> moves;
    int made = 0;
    // Declared last, so it is destroyed first: it ends while the lists above still exist.
    foundation::Lifetime lifetime;
};

// A full-screen table (320 x 460, rows of 44: rows 0 to 10 show).
class TableViewTest : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        // The table gets plain pointers to rows; the lifetime passed with them tells it when they
        // stop being valid.
        table->setDataSource(&rows, rows.lifetime);
        table->setDelegate(&rows, rows.lifetime);
        window->contentView()->addSubview(table);
    }
    // Gives "(none)" for a row without a cell on screen, so a missing cell shows up as a readable
    // mismatch instead of a crash.
    std::string textOf(IndexPath p) const {
        auto cell = table->cellForRow(p);
        auto* label = cell ? dynamic_cast<Label*>(cell->viewWithTag(1).get()) : nullptr;
        return label ? label->text() : "(none)";
    }
    Rows rows;
    TableViewPtr table = TableView::make({0, 0, 320, 460});
};

TEST_F(TableViewTest, CellsComeOnlyInTheLayoutPassForVisibleRows) {
    settle();
    // 460 / 44 is 10.45, so ten rows fit whole and an eleventh in part.
    ASSERT_EQ(rows.asked.size(), 11u);
    EXPECT_EQ(rows.asked.back(), (IndexPath{0, 10}));
    EXPECT_EQ(textOf({0, 10}), "0.10");
    EXPECT_EQ(table->contentSize().height, 20 * 44);

    rows.asked.clear();
    table->reloadData();
    // Reload, row scroll and offset are set in a row without a layout pass between them, so just
    // the last offset, 100, decides which rows are asked for.
    table->scrollToRow({0, 12}, TableViewScrollPosition::Top, false);
    table->setContentOffset({0, 100});
    EXPECT_TRUE(rows.asked.empty());
    // Visible cells only: after the reload none until the layout pass.
    EXPECT_EQ(table->cellForRow({0, 3}), nullptr);
    settle();
    // From 100 to 560: 100 / 44 is 2.27 and 560 / 44 is 12.73, so rows 2 to 12 show.
    EXPECT_EQ(rows.asked.front(), (IndexPath{0, 2}));
    EXPECT_EQ(rows.asked.back(), (IndexPath{0, 12}));
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
    auto cell = table->cellForRow({0, 5});
    ASSERT_TRUE(cell);
    EXPECT_EQ(table->indexPathForCell(*cell), (IndexPath{0, 5}));
    EXPECT_EQ(cell->frame(), (Rect{0, 5 * 44, 320, 44}));
    // The same identifier is not enough; a cell the table does not show has no index path.
    auto stray = TableViewCell::make("fila");
    EXPECT_FALSE(table->indexPathForCell(*stray));
}

TEST_F(TableViewTest, ScrolledOutCellsAreHandedBackAsTheyWereLeft) {
    settle();
    EXPECT_EQ(rows.made, 11);
    auto first = table->cellForRow({0, 0});
    // 44 * 9 is 396, below the largest offset of 20 * 44 - 460 = 420, so it is not clamped.
    table->setContentOffset({0, 44 * 9});
    settle();
    // Rows 9 to 19 show; the nine that left were reused, stale text and all.
    EXPECT_EQ(rows.made, 11);
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
    auto where = table->indexPathForCell(*first);
    ASSERT_TRUE(where);
    // Rows 9 and 10 were on screen before and keep their cells, so a reused cell can only land on
    // rows 11 to 19.
    EXPECT_GE(where->row, 11);
    ASSERT_EQ(rows.leftText.size(), 11u + 9u);
    // The first 11 entries come from newly made cells; entry 11 is the first reused one and must
    // still carry its old "0.x" text.
    EXPECT_EQ(rows.leftText[11].substr(0, 2), "0.");
    EXPECT_EQ(first->superview(), table);
    EXPECT_EQ(table->dequeueReusableCell("otra"), nullptr);
}

TEST_F(TableViewTest, TapSelectsRowsAndProgrammaticSelectionSendsNothing) {
    settle();
    // Row 2's middle: 20 for the status strip, 2 * 44 + 22 into the table.
    tapAt({150, 20 + 2 * 44 + 22});
    ASSERT_EQ(rows.selected, (std::vector<IndexPath>{{0, 2}}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(table->cellForRow({0, 2})->selected());

    table->deselectRow({0, 2}, true);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_FALSE(table->cellForRow({0, 2})->selected());
    table->selectRow({0, 4}, false);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
    EXPECT_TRUE(table->cellForRow({0, 4})->selected());
    // Still the one from the tap: selectRow did not call the delegate.
    EXPECT_EQ(rows.selected.size(), 1u);
    // The selection goes with the reload itself, before a layout pass.
    table->reloadData();
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(TableViewTest, ARowButtonTakesItsTapAndLeadsBackToItsCell) {
    settle();
    auto cell = table->cellForRow({0, 1});
    // In row 1's own coordinates the button covers x 250 to 310 and y 5 to 35; the tap below lands
    // at (270, 15) of that row.
    auto button = Button::make({250, 5, 60, 30});
    cell->contentView()->addSubview(button);
    int pressed = 0;
    foundation::Lifetime owner;
    button->addTarget(this, "comprar", ControlEvent::TouchUpInside, owner,
                      [&pressed](Control&) { ++pressed; });

    tapAt({270, 20 + 44 + 15});
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(rows.selected.empty());
    // The chain is button, content view, cell. cellContaining accepts a direct child of the
    // content view, and the view put inside the button below is one level too deep.
    EXPECT_EQ(button->superview()->superview(), cell);
    EXPECT_EQ(TableViewCell::cellContaining(*button), cell);
    EXPECT_EQ(table->indexPathForCell(*TableViewCell::cellContaining(*button)), (IndexPath{0, 1}));
    // Deeper than the content view is not the row's outlet.
    auto inner = View::make();
    button->addSubview(inner);
    EXPECT_EQ(TableViewCell::cellContaining(*inner), nullptr);
}

TEST_F(TableViewTest, DraggingARowScrollsInsteadOfSelecting) {
    settle();
    auto cell = table->cellForRow({0, 3});
    Point local{100, 20};
    cell->touchBegan(local);
    EXPECT_TRUE(cell->highlighted());
    // Touches are in the cell's coordinates. Moving up 30 scrolls the content by 30 and carries
    // the cell along, so the end point adds those 30 back: 60 points of travel in all.
    cell->touchMoved({100, 20 - 30});
    EXPECT_FALSE(cell->highlighted());
    cell->touchEnded({100, 20 - 60 + 30}); // the cell moved up 30 with the content
    EXPECT_EQ(table->contentOffset(), (Point{0, 60}));
    EXPECT_TRUE(rows.selected.empty());
}

TEST_F(TableViewTest, RowHeightsAndSectionHeadersComeFromTheDelegate) {
    rows.counts = {3, 30};
    rows.heights[{0, 1}] = 80;
    rows.headerHeight = 30;
    settle();
    // Section 0 stacks up as header 0 to 30, row 0 to 74, row 1 to 154 and row 2 to 198; the next
    // header ends at 228, where row 0 of section 1 starts.
    EXPECT_EQ(table->rectForRow({0, 1}), (Rect{0, 30 + 44, 320, 80}));
    EXPECT_EQ(table->cellForRow({0, 2})->frame(), (Rect{0, 30 + 44 + 80, 320, 44}));
    EXPECT_EQ(table->rectForRow({1, 0}).y(), 30 + 44 + 80 + 44 + 30);
    auto header = table->headerView(1);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame(), (Rect{0, 30 + 44 + 80 + 44, 320, 30}));
    EXPECT_EQ(header->superview(), table);
    EXPECT_EQ(header->visibleText(), "section 1");
    EXPECT_EQ(table->contentSize().height, 30 + 44 + 80 + 44 + 30 + 30 * 44);
    EXPECT_EQ(rows.headersAsked, (std::vector<int>{0, 1}));
    // 30 + 44 + 79 is 153, the last whole point inside row 1, which ends at 154.
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 30 + 44 + 79}), (IndexPath{0, 1}));
    EXPECT_FALSE(table->indexPathForRowAtPoint({10, 10})); // on a header
}

TEST_F(TableViewTest, ScrollToRowOutsideTheTableIsIgnoredAndLogged) {
    rows.counts = {20, 0};
    // In turn: a row in an empty section, one past the last row, a section that does not exist,
    // and a negative row.
    for (IndexPath p : {IndexPath{1, 0}, IndexPath{0, 20}, IndexPath{5, 0}, IndexPath{0, -1}}) {
        table->scrollToRow(p, TableViewScrollPosition::Top, false);
        EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
    }
    EXPECT_TRUE(logged("scrollToRow ignored"));
    table->scrollToRow({0, 5}, TableViewScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset(), (Point{0, 5 * 44}));
    // Near the end the offset stops at the last screenful.
    table->scrollToRow({0, 19}, TableViewScrollPosition::Top, false);
    // Row 19 starts at 836, but the offset cannot pass 880 - 460 = 420.
    EXPECT_EQ(table->contentOffset(), (Point{0, 20 * 44 - 460}));
}

TEST_F(TableViewTest, DeleteRowsMovesTheRestUpOrReloadsWhenCountsDisagree) {
    settle();
    auto third = table->cellForRow({0, 2});
    // The count changes before deleteRows, which compares it with its own: 20 less one deleted
    // must give 19.
    rows.counts = {19};
    rows.asked.clear();
    table->deleteRows({{0, 1}}, TableViewRowAnimation::Right);
    settle();
    // Only the row that came into view at the bottom is asked for.
    EXPECT_EQ(rows.asked, (std::vector<IndexPath>{{0, 10}}));
    EXPECT_EQ(table->cellForRow({0, 1}), third);
    EXPECT_EQ(third->frame().y(), 44);
    EXPECT_EQ(table->contentSize().height, 19 * 44);

    rows.asked.clear();
    // The table expects 19 - 1 = 18 but is told 19, so it drops its cells and starts over instead
    // of showing rows that do not match the data.
    table->deleteRows({{0, 0}}, TableViewRowAnimation::Fade); // the count stays 19
    EXPECT_TRUE(logged("reloading the table"));
    EXPECT_EQ(table->cellForRow({0, 1}), nullptr);
    settle();
    EXPECT_EQ(rows.asked.size(), 11u);
}

TEST_F(TableViewTest, ARowDeletedToTheRightSlidesOutBeforeItsCellGoes) {
    settle();
    auto second = table->cellForRow({0, 1});
    auto third = table->cellForRow({0, 2});
    rows.counts = {19};
    table->deleteRows({{0, 1}}, TableViewRowAnimation::Right);
    settle();
    // The rows below move up at once; the deleted one is no row any more.
    EXPECT_EQ(table->cellForRow({0, 1}), third);
    EXPECT_EQ(second->superview(), table);
    // While sliding out, the cell is still a subview but must take no touches, since it no longer
    // stands for a row.
    EXPECT_FALSE(second->userInteractionEnabled());
    advance(TableView::kRowSlideDuration / 2);
    // The presentation frame is where the cell is drawn in mid-animation. Half of the 320 width is
    // 160, and the bounds around it leave room for the shape of the curve.
    const Rect halfway = Animation::presentationFrame(*second);
    EXPECT_GT(halfway.x(), 100);
    EXPECT_LT(halfway.x(), 220);
    EXPECT_EQ(halfway.y(), 44);
    // Together with the half already passed this is one and a half durations, so the slide has
    // ended for certain.
    advance(TableView::kRowSlideDuration);
    EXPECT_EQ(second->superview(), nullptr);
    // Let go into the queue, ready for another row.
    EXPECT_TRUE(second->userInteractionEnabled());
}

TEST_F(TableViewTest, MovingARowTellsTheDataSourceOnceAndKeepsTheCell) {
    settle();
    std::string why;
    // Without editing mode the move is refused, and the reason is written to the string.
    EXPECT_FALSE(table->userMoveRow({0, 0}, {0, 3}, &why));
    EXPECT_NE(why.find("editing"), std::string::npos);

    table->setEditing(true);
    EXPECT_TRUE(table->showsReorderControl({0, 0}));
    auto moved = table->cellForRow({0, 0});
    auto second = table->cellForRow({0, 1});
    rows.asked.clear();
    // The target is the row's final position: the cell of row 0 ends up at row 3, and rows 1 to 3
    // each move up one.
    ASSERT_TRUE(table->userMoveRow({0, 0}, {0, 3}, &why)) << why;
    settle();
    ASSERT_EQ(rows.moves.size(), 1u);
    EXPECT_EQ(rows.moves[0].first, (IndexPath{0, 0}));
    EXPECT_EQ(rows.moves[0].second, (IndexPath{0, 3}));
    // The table shifts the cells it has instead of asking for them again.
    EXPECT_TRUE(rows.asked.empty());
    EXPECT_EQ(table->cellForRow({0, 3}), moved);
    EXPECT_EQ(moved->frame().y(), 3 * 44);
    EXPECT_EQ(table->cellForRow({0, 0}), second);
    EXPECT_TRUE(moved->showsReorderControl());
    // Row 20 is one past the end, so the move is refused and the data source hears nothing.
    EXPECT_FALSE(table->userMoveRow({0, 2}, {0, 20}, &why));
    EXPECT_EQ(rows.moves.size(), 1u);

    table->reloadData();
    settle();
    EXPECT_EQ(rows.asked.size(), 11u);
}

TEST_F(TableViewTest, ADataSourceThatGoesAwayLeavesAnEmptyTable) {
    settle();
    {
        // Dies at the end of this block while the table still holds its pointers. From then on the
        // table must answer as if it had no data source, not call into it.
        Rows shortLived;
        table->setDataSource(&shortLived, shortLived.lifetime);
        table->setDelegate(&shortLived, shortLived.lifetime);
    }
    table->reloadData();
    settle();
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
}

// A cell that counts its reuses and ticks a countdown under its own lifetime.
class CountdownCell : public TableViewCell {
public:
    static std::shared_ptr<CountdownCell> make(std::string identifier) {
        return std::shared_ptr<CountdownCell>(new CountdownCell(std::move(identifier)));
    }
    void prepareForReuse() override { ++prepares; }
    // The timer runs under the cell's own lifetime, not the test's. That is what lets the table
    // stop it when the cell goes into the queue, although the cell object still exists.
    void startCountdown() {
        timer =
            foundation::RunLoop::main().scheduleTimer(lifetime(), 1.0, true, [this] { ++ticks; });
    }
    int prepares = 0;
    int ticks = 0;
    foundation::TimerHandle timer;

protected:
    using TableViewCell::TableViewCell;
};

// 200 rows of CountdownCells; every cell the table was handed is watched.
class ReuseRows : public TableViewDataSource {
public:
    int numberOfRows(TableView&, int) override { return count; }
    TableViewCellPtr cellForRow(TableView& table, IndexPath) override {
        // With dequeue off the queue is never asked and each call makes a new cell, so unused
        // cells pile up on the table's side.
        auto cell = std::dynamic_pointer_cast<CountdownCell>(
            dequeue ? table.dequeueReusableCell(identifier) : nullptr);
        if (cell) {
            ++dequeued;
        } else {
            cell = CountdownCell::make(identifier);
            made.push_back(cell);
        }
        cell->startCountdown();
        return cell;
    }
    std::size_t alive() const {
        return static_cast<std::size_t>(
            std::count_if(made.begin(), made.end(), [](const auto& w) { return !w.expired(); }));
    }
    int count = 200;
    std::string identifier = "fila";
    bool dequeue = true;
    int dequeued = 0;
    // Weak pointers, so that watching the cells does not keep them alive and alive() counts just
    // those held elsewhere.
    std::vector<std::weak_ptr<CountdownCell>> made;
    foundation::Lifetime lifetime;
};

class TableReuseTest : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        // The table joins the window without a data source, which leaves a test free to change the
        // fields of rows before calling show().
        window->contentView()->addSubview(table);
    }
    void show() {
        table->setDataSource(&rows, rows.lifetime);
        settle();
    }
    // Down the table a screenful at a time, then back to the top.
    void scrollThrough() {
        // The largest offset is 8340, so y runs from 0 to 8280 in 19 stops. Each stop settles,
        // because cells change hands only in the layout pass.
        for (float y = 0; y <= 200 * 44 - 460; y += 460) {
            table->setContentOffset({0, y});
            settle();
        }
        table->setContentOffset({0, 0});
        settle();
    }
    // Sums over cells still alive; the reuses of a destroyed cell drop out of the total.
    int prepares() const {
        int n = 0;
        for (const auto& w : rows.made) {
            if (auto c = w.lock()) {
                n += c->prepares;
            }
        }
        return n;
    }
    ReuseRows rows;
    TableViewPtr table = TableView::make({0, 0, 320, 460});
};

TEST_F(TableReuseTest, EachReuseGetsPrepareForReuseExactlyOnce) {
    show();
    EXPECT_EQ(prepares(), 0);
    // Offset 220 shows rows 5 to 15: five cells leave at the top and serve the five new rows at
    // the bottom.
    table->setContentOffset({0, 44 * 5});
    settle();
    EXPECT_EQ(rows.dequeued, 5);
    EXPECT_EQ(prepares(), 5);
    table->reloadData();
    settle();
    // A reload sends the 11 cells on screen through the queue as well, and each counts as a reuse.
    EXPECT_EQ(rows.dequeued, 5 + 11);
    EXPECT_EQ(prepares(), rows.dequeued);
    EXPECT_EQ(rows.made.size(), 11u);
}

TEST_F(TableReuseTest, TheQueueKeepsAtMostAScreenful) {
    // Set before show(), so that the first screenful is already made without the queue.
    rows.dequeue = false; // a data source that never asks the queue
    show();
    scrollThrough();
    ASSERT_GT(rows.made.size(), 200u);
    // The 11 rows on screen and one screenful waiting (460 / 44, rounded up, plus one).
    EXPECT_LE(rows.alive(), 11u + 12u);
}

TEST_F(TableReuseTest, CellsWithoutIdentifierAreLetGo) {
    rows.identifier = "";
    show();
    // Kept as a weak pointer; a strong one would hold the cell alive and defeat the check below.
    auto first = rows.made.front();
    // Offset 880 shows rows 20 to 30, so none of the first 11 rows stays on screen.
    table->setContentOffset({0, 44 * 20});
    settle();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(rows.alive(), table->visibleCells().size());
    EXPECT_EQ(table->dequeueReusableCell(""), nullptr);
}

TEST_F(TableReuseTest, AQueuedCellsTimersStop) {
    show();
    // Held strongly, so its ticks can still be read while it is off screen.
    auto first = rows.made.front().lock();
    advance(2.0);
    EXPECT_EQ(first->ticks, 2);
    // Three rows need three of the 11 cells, and the other eight wait. The ASSERT below makes sure
    // this cell is among the waiting ones, without which the tick check would prove nothing.
    rows.count = 3;
    table->reloadData();
    settle();
    ASSERT_FALSE(table->indexPathForCell(*first)); // waiting in the queue
    advance(3.0);
    EXPECT_EQ(first->ticks, 2);
    // Shown again, it runs the countdown of its new row once.
    rows.count = 200;
    // Eleven rows show again, and 11 cells exist between screen and queue, so each one is needed,
    // this one included.
    table->reloadData();
    settle();
    ASSERT_TRUE(table->indexPathForCell(*first));
    advance(1.0);
    // One more than before, not two: the old countdown did not resume beside the new one.
    EXPECT_EQ(first->ticks, 3);
}

// The rows on screen are found by searching the row offsets: at any offset
// of a long table, over rows of other heights and rows of none, exactly the
// rows that overlap the bounds have cells.
TEST_F(TableViewTest, ExactlyTheRowsOverlappingTheBoundsHaveCellsAtAnyOffset) {
    rows.counts = {3000, 40};
    for (int r = 0; r < 3000; r += 7) {
        rows.heights[{0, r}] = 80;
    }
    // Must follow the loop above: row 2002 is a multiple of 7 and would otherwise get its 80 back.
    for (int r = 2000; r < 2004; ++r) {
        rows.heights[{0, r}] = 0;
    }
    settle();
    const float zeroHeightTop = table->rectForRow({0, 2000}).y();
    const float sectionTwo = table->rectForRow({1, 0}).y();
    // The offsets come from the table's own rectangles after layout, so they stay on the intended
    // edges if the heights above change.
    const struct {
        const char* name;
        float offset;
    } cases[] = {
        {"top", 0},
        {"a row's top", table->rectForRow({0, 1500}).y()},
        {"just above a row's end", table->rectForRow({0, 1500}).maxY() - 0.5f},
        {"rows of no height at the top", zeroHeightTop},
        {"just above rows of no height", zeroHeightTop - 1},
        {"across the sections", sectionTwo - 200},
        {"the bottom", table->contentSize().height - 460},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table->setContentOffset({0, c.offset});
        settle();
        // Built by walking through each row in turn, a slow but independent answer to hold against
        // the table's search.
        std::vector<IndexPath> expected;
        for (int s = 0; s < 2; ++s) {
            for (int r = 0; r < rows.counts[static_cast<std::size_t>(s)]; ++r) {
                const Rect row = table->rectForRow({s, r});
                // Strict comparisons leave out a row that merely touches an edge: with the offset
                // at row 1500's top, row 1499 ends exactly there and does not count. The height
                // test is needed because a row of no height lying inside the bounds would pass
                // both comparisons.
                if (row.height() > 0 && row.y() < c.offset + 460 && row.maxY() > c.offset) {
                    expected.push_back({s, r});
                }
            }
        }
        auto shown = table->indexPathsForVisibleRows();
        // Sorted because the check is about which rows have cells, not the order the table lists
        // them in.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
} // namespace zarvo::platform::ui::testing
