/*
 * Shows a data source's rows and section headers, with cells only for rows that overlap the
 * bounds. Heights are cached: invalidateGeometry marks them stale, ensureGeometry asks for them
 * again, and placeSections turns them into positions and a content size. layoutSubviews then moves
 * cells between visible_ and the reuse queues. generation_ rises when rows change, so a layout
 * that has called out can tell that its indexes are old. Cells pass their touches to ScrollView,
 * and a touch that was no drag returns through tapped to select the pressed row.
 */
#include "platform/ui/TableView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Animation.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zarvo::platform::ui {

namespace {

// A missing, infinite, NaN or negative height takes the fallback. Zero is kept: such a row has a
// place but gets no cell.
float validHeight(std::optional<float> h, float fallback) {
    if (!h || !std::isfinite(*h) || *h < 0) {
        return fallback;
    }
    return *h;
}

// Edges that merely touch do not count: for bounds from 100 to 300, a row from 60 to 100 is out
// and one from 60 to 101 is in.
bool overlaps(float top, float height, const Rect& visible) {
    return height > 0 && top < visible.maxY() && top + height > visible.y();
}

// The first row of the section that ends below y, found by halving: a row
// ends where the next begins, so the ends only grow. A page near the bottom
// of a long table then costs what one near the top does.
template <class Section>
std::size_t firstRowEndingBelow(const Section& sec, float y) {
    // With tops 0, 44, 88, heights of 44 and y = 50: mid 1 ends at 88, so hi = 1; mid 0 ends at
    // 44, so lo = 1, and row 1 is the answer. If no row ends below y, the result is the row count
    // and the caller's loop does not run.
    std::size_t lo = 0, hi = sec.rowTops.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (sec.rowTops[mid] + sec.rowHeights[mid] <= y) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

} // namespace

std::shared_ptr<TableView> TableView::make(Rect frame, TableViewStyle style) {
    return std::shared_ptr<TableView>(new TableView(frame, style));
}

TableView::TableView() : TableView(Rect{}) {}

TableView::TableView(Rect frame, TableViewStyle style) : ScrollView(frame), style_(style) {
    setBackgroundColor(Color::whiteColor());
}

void TableView::setDataSource(TableViewDataSource* dataSource, const foundation::Lifetime& owner) {
    dataSource_.set(dataSource, owner);
    invalidateGeometry();
}

void TableView::clearDataSource() {
    dataSource_.clear();
    invalidateGeometry();
}

TableViewDataSource* TableView::dataSource() const {
    return dataSource_.get();
}

void TableView::setDelegate(TableViewDelegate* delegate, const foundation::Lifetime& owner) {
    // The delegate is held twice: here for heights, headers and selection, and in ScrollView for
    // scroll events. Both references are set and cleared together, or one would keep calling a
    // delegate the other has dropped.
    delegate_.set(delegate, owner);
    ScrollView::setDelegate(delegate, owner);
    invalidateGeometry();
}

void TableView::clearDelegate() {
    delegate_.clear();
    ScrollView::clearDelegate();
    invalidateGeometry();
}

TableViewDelegate* TableView::delegate() const {
    return delegate_.get();
}

void TableView::setRowHeight(float h) {
    // This height serves rows when there is no delegate or its answer is unusable, so it must
    // itself be finite and not negative.
    rowHeight_ = std::isfinite(h) && h >= 0 ? h : kDefaultRowHeight;
    invalidateGeometry();
}

void TableView::setSeparatorStyle(TableViewSeparatorStyle s) {
    separatorStyle_ = s;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::setSeparatorColor(Color c) {
    separatorColor_ = c;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::invalidateGeometry() {
    // Cells on screen stay where they are; the data source is not asked until something next needs
    // the geometry. The new generation makes a layout that is under way stop.
    ++generation_;
    geometryStale_ = true;
    setNeedsLayout();
}

void TableView::ensureGeometry() {
    if (!geometryStale_) {
        return;
    }
    // Cleared before the calls out, so a callback that only asks for geometry does not start a
    // second build inside this one. A callback that invalidates sets the flag again, and the next
    // request rebuilds.
    geometryStale_ = false;
    sections_.clear();
    auto* ds = dataSource();
    auto* del = delegate();
    int count = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
    for (int s = 0; s < count; ++s) {
        // The data source may have gone meanwhile (a call ended its owner).
        ds = dataSource();
        del = delegate();
        Section sec;
        sec.headerHeight = del ? validHeight(del->heightForHeader(*this, s), 0) : 0;
        // When the data source goes away midway, the sections still to come keep their places but
        // have no rows.
        int rows = ds ? std::max(0, ds->numberOfRows(*this, s)) : 0;
        sec.rowHeights.reserve(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            sec.rowHeights.push_back(del ? validHeight(del->heightForRow(*this, {s, r}), rowHeight_)
                                         : rowHeight_);
        }
        sections_.push_back(std::move(sec));
    }
    placeSections();
}

void TableView::placeSections() {
    // A header of 20 over rows of 44, 0 and 30 gives row tops 20, 64 and 64, and the next section
    // starts at 94. The shortest row is then 30: rows of zero height are left out, since this
    // value sizes the reuse queues.
    float y = 0;
    float shortest = 0;
    for (auto& sec : sections_) {
        sec.top = y;
        y += sec.headerHeight;
        sec.rowTops.resize(sec.rowHeights.size());
        for (std::size_t r = 0; r < sec.rowHeights.size(); ++r) {
            sec.rowTops[r] = y;
            const float h = sec.rowHeights[r];
            y += h;
            if (h > 0 && (shortest == 0 || h < shortest)) {
                shortest = h;
            }
        }
    }
    shortestRow_ = shortest > 0 ? shortest : rowHeight_;
    // Comes after the tops are set, because shorter content can pull the offset back and so set
    // off scroll callbacks.
    setContentSize({frame().width(), y});
}

int TableView::numberOfSections() {
    ensureGeometry();
    return static_cast<int>(sections_.size());
}

int TableView::numberOfRows(int section) {
    ensureGeometry();
    if (section < 0 || section >= static_cast<int>(sections_.size())) {
        return 0;
    }
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].rowHeights.size());
}

bool TableView::contains(IndexPath p) {
    // numberOfRows refreshes the geometry and gives 0 for a bad section, so after a true result
    // the caller can index sections_ directly.
    return p.row >= 0 && p.row < numberOfRows(p.section);
}

Rect TableView::rectForRow(IndexPath p) {
    if (!contains(p)) {
        return {};
    }
    const auto& sec = sections_[static_cast<std::size_t>(p.section)];
    auto r = static_cast<std::size_t>(p.row);
    return Rect(0, sec.rowTops[r], frame().width(), sec.rowHeights[r]);
}

Rect TableView::rectForHeader(int section) {
    ensureGeometry();
    if (section < 0 || section >= static_cast<int>(sections_.size())) {
        return {};
    }
    const auto& sec = sections_[static_cast<std::size_t>(section)];
    return Rect(0, sec.top, frame().width(), sec.headerHeight);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point p) {
    ensureGeometry();
    if (p.x < 0 || p.x >= frame().width()) {
        return std::nullopt;
    }
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const auto& sec = sections_[s];
        // Finds the first row that starts after the point, so the row before it is the candidate.
        // With tops 0, 44, 88 and y = 50 that is 88, hence row 1. Among equal tops the last one
        // wins, which passes over rows of zero height. A point in a header or below the last row
        // matches nothing.
        auto it = std::upper_bound(sec.rowTops.begin(), sec.rowTops.end(), p.y);
        if (it == sec.rowTops.begin()) {
            continue;
        }
        auto r = static_cast<std::size_t>(it - sec.rowTops.begin()) - 1;
        if (p.y < sec.rowTops[r] + sec.rowHeights[r]) {
            return IndexPath{static_cast<int>(s), static_cast<int>(r)};
        }
    }
    return std::nullopt;
}

TableViewCellPtr TableView::dequeueReusableCell(const std::string& identifier) {
    auto it = queues_.find(identifier);
    if (it == queues_.end() || it->second.empty()) {
        return nullptr;
    }
    // The cell leaves the queue here, so it cannot be handed out twice. A null result above tells
    // the data source to make a new cell.
    auto cell = it->second.back();
    it->second.pop_back();
    cell->prepareForReuse();
    return cell;
}

TableViewCellPtr TableView::cellForRow(IndexPath p) const {
    // Knows only cells now on screen: null does not mean that the row does not exist.
    auto it = visible_.find(p);
    return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
    for (const auto& [path, c] : visible_) {
        if (c.get() == cell) {
            return path;
        }
    }
    return std::nullopt;
}

std::vector<TableViewCellPtr> TableView::visibleCells() const {
    std::vector<TableViewCellPtr> out;
    for (const auto& entry : visible_) {
        out.push_back(entry.second);
    }
    return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> out;
    for (const auto& entry : visible_) {
        out.push_back(entry.first);
    }
    return out;
}

ViewPtr TableView::headerView(int section) const {
    auto it = headers_.find(section);
    return it == headers_.end() ? nullptr : it->second;
}

std::size_t TableView::queueLimit() const {
    // The most rows of the shortest height that can show at once.
    const float rows = shortestRow_ > 0 ? std::ceil(frame().height() / shortestRow_) : 0;
    // A frame 480 high with a shortest row of 44 gives ceil(10.9) = 11, plus one because a page
    // scrolled partway shows a piece of one more row. Clamping before the cast keeps tiny row
    // heights from giving a huge limit.
    return static_cast<std::size_t>(std::clamp(rows, 0.0f, 10000.0f)) + 1;
}

void TableView::enqueue(const TableViewCellPtr& cell) {
    cell->setHighlighted(false);
    cell->removeFromSuperview();
    // What ran for the old row stops, whether the cell waits or goes.
    cell->renewLifetime();
    // Without an identifier no later request could find the cell, so it is not kept.
    if (cell->reuseIdentifier().empty()) {
        return;
    }
    auto& queue = queues_[cell->reuseIdentifier()];
    // A cell queued twice would be handed to two rows at once. When the queue is full, the cell is
    // not kept.
    if (queue.size() < queueLimit() && std::find(queue.begin(), queue.end(), cell) == queue.end()) {
        queue.push_back(cell);
    }
}

void TableView::dropVisibleCells() {
    // Moved out before the loop, so anything that removing a cell sets off finds an empty map, not
    // one that is being walked. The clear is needed because a moved-from map has no promised
    // content.
    auto cells = std::move(visible_);
    visible_.clear();
    for (auto& entry : cells) {
        enqueue(entry.second);
    }
}

void TableView::dropHeaders() {
    auto headers = std::move(headers_);
    headers_.clear();
    for (auto& entry : headers) {
        // The delegate supplied these views and may have put one elsewhere since; only those still
        // in this table are removed.
        if (entry.second && entry.second->superview().get() == this) {
            entry.second->removeFromSuperview();
        }
    }
}

void TableView::reloadData() {
    // Cells go to their queues, so the next layout can reuse them. The selection is dropped
    // without telling the delegate.
    dropVisibleCells();
    dropHeaders();
    selected_.reset();
    pressed_.reset();
    invalidateGeometry();
}

void TableView::frameSizeChanged(Size oldSize) {
    ScrollView::frameSizeChanged(oldSize);
    // Stale geometry needs nothing here, as its rebuild reads the new width anyway. Heights are
    // not asked for again, and a change of height alone only needs a layout.
    if (!geometryStale_ && oldSize.width != frame().width()) {
        // Rows follow the table's width.
        placeSections();
    }
    setNeedsLayout();
}

void TableView::decorate(TableViewCell& cell, IndexPath p) {
    bool reorder = false;
    if (editing_) {
        auto* ds = dataSource();
        // The data source is asked about moving only while editing.
        reorder = ds && ds->canMoveRow(*this, p);
    }
    cell.setTableDecoration(separatorStyle_ == TableViewSeparatorStyle::SingleLine, separatorColor_,
                            reorder);
}

void TableView::layoutSubviews() {
    // Holds the table through the pass, since a data source or delegate call may drop the last
    // other reference.
    ViewPtr keep = weak_from_this().lock();
    ensureGeometry();
    // Read once the geometry is fresh. Each later mismatch means that a callback changed the rows,
    // so the section and row numbers in hand may be wrong; the pass then stops and asks for
    // another.
    const unsigned generation = generation_;
    const Rect visible = bounds();
    const float width = frame().width();

    // Cells whose rows went or left the bounds wait in their queues.
    for (auto it = visible_.begin(); it != visible_.end();) {
        // A row that no longer exists gives an empty rectangle, so this one test catches both
        // vanished rows and rows scrolled away.
        Rect r = rectForRow(it->first);
        if (r.height() <= 0 || !overlaps(r.y(), r.height(), visible)) {
            // Taken before the erase, which ends the map's own reference to the cell.
            auto cell = it->second;
            it = visible_.erase(it);
            enqueue(cell);
        } else {
            ++it;
        }
    }

    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const auto section = static_cast<int>(s);
        // Copies: a data source call may reload the table.
        const float headerTop = sections_[s].top;
        const float headerHeight = sections_[s].headerHeight;
        // A header once made stays a subview and is still placed while out of view, until the
        // headers are dropped. A null answer is not final: the delegate is asked again on the next
        // pass that shows the header.
        if (overlaps(headerTop, headerHeight, visible) || headers_.count(section) != 0) {
            ViewPtr header = headerView(section);
            if (!header && overlaps(headerTop, headerHeight, visible)) {
                if (auto* del = delegate()) {
                    header = del->viewForHeader(*this, section);
                }
                if (generation != generation_) {
                    setNeedsLayout();
                    return;
                }
                headers_[section] = header;
                if (header) {
                    addSubview(header);
                }
            }
            if (header) {
                header->setFrame(Rect(0, headerTop, width, headerHeight));
            }
        }

        const auto rows = sections_[s].rowHeights.size();
        // Starts at the first row that reaches into the bounds, so rows scrolled past cost only
        // the halving search.
        for (std::size_t r = firstRowEndingBelow(sections_[s], visible.y()); r < rows; ++r) {
            const float top = sections_[s].rowTops[r];
            const float height = sections_[s].rowHeights[r];
            if (top >= visible.maxY()) {
                // Ends this section only; later sections may still have headers to place.
                break;
            }
            if (!overlaps(top, height, visible)) {
                // Reached for a row of zero height inside the bounds, which needs no cell.
                continue;
            }
            const IndexPath path{section, static_cast<int>(r)};
            TableViewCellPtr cell = cellForRow(path);
            if (!cell) {
                auto* ds = dataSource();
                if (!ds) {
                    return;
                }
                cell = ds->cellForRow(*this, path);
                // Checked before the cell is used, because after a reload the path may name
                // another row.
                if (generation != generation_) {
                    setNeedsLayout();
                    return;
                }
                if (!cell) {
                    foundation::logf("table: no cell for row %d of section %d", path.row,
                                     path.section);
                    // The row stays blank, and the rest of the table is still laid out.
                    continue;
                }
                // A cell handed out again without the queue: it leaves its old place.
                if (auto old = indexPathForCell(cell.get())) {
                    // Otherwise two paths would hold one view, and each would set its frame in
                    // turn.
                    visible_.erase(*old);
                }
                if (auto q = queues_.find(cell->reuseIdentifier()); q != queues_.end()) {
                    // A cell on screen must not also wait in a queue, or the next dequeue would
                    // take it away from its row.
                    std::erase(q->second, cell);
                }
                // Behind the headers.
                insertSubviewAt(cell, 0);
                visible_[path] = cell;
                // Selection belongs to the path, not the cell, so a reused cell takes the state of
                // its new row and a row selected out of view shows it on arrival.
                cell->setSelected(selected_ == path);
            }
            // Runs for cells already on screen too, which is how new separator settings reach
            // them.
            decorate(*cell, path);
            cell->setFrame(Rect(0, top, width, height));
            cell->setNeedsLayout();
            cell->layoutIfNeeded();
        }
    }
}

void TableView::remap(const std::function<std::optional<IndexPath>(IndexPath)>& to) {
    // A second map is filled because renaming in place could overwrite a neighbour that has not
    // moved yet. The mapping must give different rows different paths. A cell whose row maps to
    // nothing is queued, and a selection on that row becomes none.
    std::map<IndexPath, TableViewCellPtr> moved;
    for (auto& [path, cell] : visible_) {
        if (auto next = to(path)) {
            moved[*next] = cell;
        } else {
            enqueue(cell);
        }
    }
    visible_ = std::move(moved);
    if (selected_) {
        selected_ = to(*selected_);
    }
}

void TableView::selectRow(IndexPath p, bool animated, TableViewScrollPosition position) {
    if (!contains(p)) {
        foundation::logf("table: selectRow ignored, no row %d in section %d", p.row, p.section);
        return;
    }
    if (selected_ && *selected_ != p) {
        if (auto old = cellForRow(*selected_)) {
            old->setSelected(false, animated);
        }
    }
    // Stored even when the row has no cell; layout applies it later. The delegate is not told,
    // unlike in userSelectRow.
    selected_ = p;
    if (auto cell = cellForRow(p)) {
        cell->setSelected(true, animated);
    }
    if (position != TableViewScrollPosition::None) {
        scrollToRow(p, position, animated);
    }
}

void TableView::deselectRow(IndexPath p, bool animated) {
    // Also true when nothing is selected, since an empty optional equals no path.
    if (selected_ != p) {
        return;
    }
    selected_.reset();
    if (auto cell = cellForRow(p)) {
        cell->setSelected(false, animated);
        cell->setHighlighted(false, animated);
    }
}

void TableView::userSelectRow(IndexPath p) {
    ViewPtr keep = weak_from_this().lock();
    auto cell = cellForRow(p);
    if (!cell || !allowsSelection_ || (editing_ && !allowsSelectionDuringEditing_)) {
        if (cell) {
            cell->setHighlighted(false);
        }
        return;
    }
    if (selected_ && *selected_ != p) {
        if (auto old = cellForRow(*selected_)) {
            old->setSelected(false);
        }
    }
    // All state is settled before the delegate hears of it, so its handler may deselect the row or
    // reload the table.
    selected_ = p;
    cell->setHighlighted(false);
    cell->setSelected(true);
    if (auto* del = delegate()) {
        del->didSelectRow(*this, p);
    }
}

void TableView::deleteRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation) {
    if (geometryStale_) {
        // Never laid out since the last reload: there is nothing to move.
        reloadData();
        return;
    }
    // The data source must have removed the rows before this call. With 5 rows and paths 1 and 3
    // it has to answer 3, since 3 + 2 = 5; any other answer, or a changed number of sections,
    // leads to a full reload.
    std::vector<std::size_t> oldCounts;
    for (const auto& sec : sections_) {
        oldCounts.push_back(sec.rowHeights.size());
    }
    // A set, so a path given twice counts as one removed row.
    std::set<IndexPath> gone;
    bool consistent = true;
    for (const auto& p : paths) {
        if (p.section < 0 || p.section >= static_cast<int>(oldCounts.size()) || p.row < 0 ||
            p.row >= static_cast<int>(oldCounts[static_cast<std::size_t>(p.section)])) {
            // The bad path still enters the set, but the reload below returns before the set is
            // used to index rows.
            consistent = false;
        }
        gone.insert(p);
    }
    auto* ds = dataSource();
    if (consistent && ds) {
        int sections = std::max(0, ds->numberOfSections(*this));
        consistent = sections == static_cast<int>(oldCounts.size());
        for (int s = 0; consistent && s < sections; ++s) {
            auto removed = static_cast<std::size_t>(std::count_if(
                gone.begin(), gone.end(), [s](const IndexPath& p) { return p.section == s; }));
            int rows = ds->numberOfRows(*this, s);
            consistent = rows >= 0 && static_cast<std::size_t>(rows) + removed ==
                                          oldCounts[static_cast<std::size_t>(s)];
        }
    }
    // The data source is looked up again because the counting calls may have ended its owner.
    if (!consistent || !dataSource()) {
        foundation::log("table: row counts do not match the deleted rows, reloading the table");
        reloadData();
        return;
    }
    ++generation_;
    pressed_.reset();
    // A row that slides out keeps its cell on screen until it has left.
    if (animation == TableViewRowAnimation::Right || animation == TableViewRowAnimation::Left) {
        const float by =
            animation == TableViewRowAnimation::Right ? frame().width() : -frame().width();
        for (const auto& p : gone) {
            auto it = visible_.find(p);
            if (it == visible_.end()) {
                continue;
            }
            TableViewCellPtr cell = it->second;
            // Taken out before remap, which would otherwise queue the cell and pull it off screen
            // at once. It stays a subview, with touches off, until the slide ends and enqueue
            // removes it.
            visible_.erase(it);
            cell->setUserInteractionEnabled(false);
            Rect to = cell->frame();
            to.origin.x += by;
            // The table's lifetime goes along because the completion uses a plain this; the cell
            // is kept by the closure itself.
            Animation::animate(
                kRowSlideDuration, [&cell, to] { cell->setFrame(to); },
                [this, cell] {
                    cell->setUserInteractionEnabled(true);
                    enqueue(cell);
                },
                lifetime());
        }
    }
    remap([&gone](IndexPath p) -> std::optional<IndexPath> {
        if (gone.count(p) != 0) {
            return std::nullopt;
        }
        // Paths in the set are the old ones: with rows 1 and 3 gone, row 4 has two before it and
        // becomes row 2.
        auto before = std::count_if(gone.begin(), gone.end(), [&p](const IndexPath& g) {
            return g.section == p.section && g.row < p.row;
        });
        return IndexPath{p.section, p.row - static_cast<int>(before)};
    });
    // The remaining rows keep their heights and move up.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        // Works from the last path back: erasing row 1 first would turn row 3 into row 2 and the
        // next erase would hit the wrong height.
        auto& heights = sections_[static_cast<std::size_t>(it->section)].rowHeights;
        heights.erase(heights.begin() + it->row);
    }
    // Also brings rowTops back to the length of rowHeights, which the erasing left shorter.
    placeSections();
    setNeedsLayout();
}

void TableView::scrollToRow(IndexPath p, TableViewScrollPosition position, bool animated) {
    if (!contains(p)) {
        foundation::logf("table: scrollToRow ignored, no row %d in section %d", p.row, p.section);
        return;
    }
    Rect r = rectForRow(p);
    Rect visible = bounds();
    Point offset = contentOffset();
    switch (position) {
    case TableViewScrollPosition::Top:
        offset.y = r.y();
        break;
    case TableViewScrollPosition::Middle:
        // A row at 440 with height 44 has its middle at 462; in bounds 200 high the offset is 462
        // - 100 = 362. Offsets past either end are clamped by setContentOffset.
        offset.y = r.midY() - visible.height() / 2;
        break;
    case TableViewScrollPosition::Bottom:
        offset.y = r.maxY() - visible.height();
        break;
    case TableViewScrollPosition::None:
        scrollRectToVisible(r, animated);
        return;
    }
    setContentOffset(offset, animated);
}

void TableView::setEditing(bool editing, bool) {
    if (editing_ == editing) {
        return;
    }
    editing_ = editing;
    // Queued cells need nothing here, as layout decorates each cell it places.
    for (auto& [path, cell] : visible_) {
        decorate(*cell, path);
    }
    setNeedsLayout();
}

bool TableView::showsReorderControl(IndexPath p) {
    auto* ds = dataSource();
    // contains comes before canMoveRow, so the data source is not asked about a row that does not
    // exist.
    return editing_ && ds && contains(p) && ds->canMoveRow(*this, p);
}

bool TableView::userMoveRow(IndexPath from, IndexPath to, std::string* why) {
    auto fail = [why](std::string reason) {
        // The reason is optional: a caller may pass null and use the result alone.
        if (why) {
            *why = std::move(reason);
        }
        return false;
    };
    ViewPtr keep = weak_from_this().lock();
    if (!editing_) {
        return fail("the table is not in editing mode");
    }
    if (!contains(from)) {
        return fail("no row " + std::to_string(from.row) + " in section " +
                    std::to_string(from.section));
    }
    if (!showsReorderControl(from)) {
        return fail("row " + std::to_string(from.row) + " of section " +
                    std::to_string(from.section) + " cannot move");
    }
    // Within its section a row goes to an existing place; into another, also after the last.
    int limit = numberOfRows(to.section) - (to.section == from.section ? 1 : 0);
    // With 3 rows in the target section, a row of that section may go to 0 to 2 and one from
    // elsewhere to 0 to 3. An unknown section counts 0 rows, so it needs its own test here.
    if (to.section < 0 || to.section >= numberOfSections() || to.row < 0 || to.row > limit) {
        return fail("no place " + std::to_string(to.row) + " in section " +
                    std::to_string(to.section));
    }
    if (from == to) {
        // Counts as done, and the data source is not told.
        return true;
    }
    ++generation_;
    // The table's own picture of the rows follows the move first, so the
    // data source is not asked for the moved row again.
    auto& fromHeights = sections_[static_cast<std::size_t>(from.section)].rowHeights;
    float height = fromHeights[static_cast<std::size_t>(from.row)];
    // The target row counts in the list after this removal. Moving row 0 of A B C D to 2 leaves B
    // C D and then gives B C A D. remap below repeats both steps on the paths: C goes from 2 to 1,
    // while D goes from 3 to 2 and back to 3.
    fromHeights.erase(fromHeights.begin() + from.row);
    auto& toHeights = sections_[static_cast<std::size_t>(to.section)].rowHeights;
    toHeights.insert(toHeights.begin() + to.row, height);
    remap([from, to](IndexPath p) -> std::optional<IndexPath> {
        if (p == from) {
            return to;
        }
        if (p.section == from.section && p.row > from.row) {
            --p.row;
        }
        if (p.section == to.section && p.row >= to.row) {
            ++p.row;
        }
        return p;
    });
    placeSections();
    setNeedsLayout();
    if (auto* ds = dataSource()) {
        // Comes last, when the table's rows, cells and selection already show the new order.
        ds->moveRow(*this, from, to);
    }
    return true;
}

void TableView::dragWillBegin() {
    // A drag is not a tap: with the press forgotten, tapped would find no cell to select.
    if (auto cell = pressed_.lock()) {
        cell->setHighlighted(false);
    }
    pressed_.reset();
}

void TableView::tapped(Point) {
    auto cell = pressed_.lock();
    pressed_.reset();
    if (!cell) {
        return;
    }
    // The path is looked up now rather than at touch down, because rows may have moved under the
    // finger. A cell that has left the table only loses its highlight.
    if (auto path = indexPathForCell(cell.get())) {
        userSelectRow(*path);
    } else {
        cell->setHighlighted(false);
    }
}

void TableView::touchBegan(Point p) {
    // A touch on the table itself presses no cell, so an earlier press must not be selected when
    // it ends.
    pressed_.reset();
    ScrollView::touchBegan(p);
}

void TableView::didMoveToWindow() {
    if (window()) {
        setNeedsLayout();
    }
}

void TableView::cellTouchBegan(TableViewCell& cell, Point p) {
    ScrollView::touchBegan(p);
    // Held weakly, so a press does not keep a cell alive. The highlight follows the same
    // conditions as userSelectRow, so a row that cannot be selected does not light up.
    pressed_ = std::static_pointer_cast<TableViewCell>(cell.weak_from_this().lock());
    if (allowsSelection_ && (!editing_ || allowsSelectionDuringEditing_)) {
        cell.setHighlighted(true);
    }
}

void TableView::cellTouchMoved(Point p) {
    ScrollView::touchMoved(p);
}

void TableView::cellTouchEnded(Point p) {
    // If the touch never became a drag, ScrollView calls tapped, which selects the pressed row.
    ScrollView::touchEnded(p);
}

void TableView::cellTouchCancelled() {
    // Cancelling clears the highlight and the press just as a drag does.
    dragWillBegin();
    ScrollView::touchCancelled();
}

} // namespace zarvo::platform::ui
