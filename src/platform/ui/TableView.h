#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/DelegateRef.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarvo::platform::ui {

enum class TableViewStyle { Plain, Grouped };
enum class TableViewSeparatorStyle { None, SingleLine };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewRowAnimation { None, Fade, Right, Left, Top, Bottom, Automatic };

// A scroll view of rows in sections, from a weak data source and delegate.
// Cells are asked for only in the layout pass (layoutSubviews), for the rows
// inside the visible bounds: reloadData, scrollToRow and offset changes just
// mark the table. Cells leaving the bounds go to their identifier's queue,
// which keeps at most what one screenful needs; cells without an identifier
// are let go.
class TableView : public ScrollView {
public:
    static constexpr float kDefaultRowHeight = 44;

    static std::shared_ptr<TableView> make(Rect frame = {},
                                           TableViewStyle style = TableViewStyle::Plain);
    const char* className() const override { return "TableView"; }

    // Not owned; consulted only while the owner's Lifetime lasts.
    void setDataSource(TableViewDataSource* dataSource, const foundation::Lifetime& owner);
    void clearDataSource();
    TableViewDataSource* dataSource() const;
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate, const foundation::Lifetime& owner);
    void clearDelegate();
    TableViewDelegate* delegate() const;

    TableViewStyle style() const { return style_; }
    float rowHeight() const { return rowHeight_; }
    void setRowHeight(float h);
    TableViewSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewSeparatorStyle s);
    Color separatorColor() const { return separatorColor_; }
    void setSeparatorColor(Color c);
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool on) { allowsSelection_ = on; }
    bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
    void setAllowsSelectionDuringEditing(bool on) { allowsSelectionDuringEditing_ = on; }

    // Drops the visible cells into the reuse queues, clears the selection and
    // marks the table; counts, heights and cells are asked again afterwards.
    void reloadData();

    // Counts and geometry (asked of the data source when stale; no cells).
    int numberOfSections();
    int numberOfRows(int section);
    // Empty rectangle for a row or section outside the table.
    Rect rectForRow(IndexPath indexPath);
    Rect rectForHeader(int section);
    std::optional<IndexPath> indexPathForRowAtPoint(Point p);

    // A queued cell as it was left, or null.
    TableViewCellPtr dequeueReusableCell(const std::string& identifier);
    // Visible cells only; null / nothing otherwise.
    TableViewCellPtr cellForRow(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const {
        return indexPathForCell(&cell);
    }
    std::vector<TableViewCellPtr> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    // A section's header view once asked for, or null.
    ViewPtr headerView(int section) const;

    // Selection. A person's tap selects and tells the delegate; these send nothing.
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    void selectRow(IndexPath indexPath, bool animated,
                   TableViewScrollPosition position = TableViewScrollPosition::None);
    void deselectRow(IndexPath indexPath, bool animated);

    // The data source already gives the new counts; a count that does not
    // match is logged and answered by a full reload.
    // The rows' cells go at once, except with Right or Left: a visible cell
    // then slides out that way over kRowSlideDuration before it is let go.
    void deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    static constexpr double kRowSlideDuration = 0.3;
    // A row outside the table is logged and ignored.
    void scrollToRow(IndexPath indexPath, TableViewScrollPosition position, bool animated);

    bool editing() const { return editing_; }
    void setEditing(bool editing, bool animated = false);
    // Editing, and the data source lets the row move.
    bool showsReorderControl(IndexPath indexPath);
    // A person's drag of a row's reorder control: the data source hears of it
    // once, and the cell stays at its new place until the next reload. False
    // (with the reason) when the row cannot move there.
    bool userMoveRow(IndexPath from, IndexPath to, std::string* why = nullptr);
    // A person's tap on a visible row: highlight, selection, did-select.
    void userSelectRow(IndexPath indexPath);

    void touchBegan(Point p) override;

protected:
    TableView();
    explicit TableView(Rect frame, TableViewStyle style = TableViewStyle::Plain);
    void layoutSubviews() override;
    void updateContentSize() override { ensureGeometry(); }
    void contentOffsetDidChange() override { setNeedsLayout(); }
    void dragWillBegin() override;
    void tapped(Point p) override;
    void frameSizeChanged(Size oldSize) override;
    void didMoveToWindow() override;

private:
    friend class TableViewCell;
    struct Section {
        float top = 0;
        float headerHeight = 0;
        std::vector<float> rowTops;
        std::vector<float> rowHeights;
    };

    void ensureGeometry();
    void invalidateGeometry();
    void placeSections();
    bool contains(IndexPath p);
    void enqueue(const TableViewCellPtr& cell);
    std::size_t queueLimit() const;
    void dropVisibleCells();
    void dropHeaders();
    void remap(const std::function<std::optional<IndexPath>(IndexPath)>& to);
    void decorate(TableViewCell& cell, IndexPath indexPath);
    void cellTouchBegan(TableViewCell& cell, Point p);
    void cellTouchMoved(Point p);
    void cellTouchEnded(Point p);
    void cellTouchCancelled();

    TableViewStyle style_ = TableViewStyle::Plain;
    DelegateRef<TableViewDataSource> dataSource_;
    DelegateRef<TableViewDelegate> delegate_;

    float rowHeight_ = kDefaultRowHeight;
    TableViewSeparatorStyle separatorStyle_ = TableViewSeparatorStyle::SingleLine;
    Color separatorColor_ = Color::white(0.88f);
    bool allowsSelection_ = true;
    bool allowsSelectionDuringEditing_ = false;
    bool editing_ = false;

    std::vector<Section> sections_;
    bool geometryStale_ = true;
    // Bumped by every reload, so a layout interrupted by one starts again.
    unsigned generation_ = 0;
    std::map<IndexPath, TableViewCellPtr> visible_;
    std::unordered_map<std::string, std::vector<TableViewCellPtr>> queues_;
    float shortestRow_ = kDefaultRowHeight; // of the rows that show, for the queue limit
    std::map<int, ViewPtr> headers_;
    std::optional<IndexPath> selected_;
    std::weak_ptr<TableViewCell> pressed_;
};

using TableViewPtr = std::shared_ptr<TableView>;

} // namespace zarvo::platform::ui
