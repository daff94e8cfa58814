/*
 * Works out layout, selection and taps for a row of wheels, asking the data source for counts and
 * the delegate for sizes, titles and views each time they are needed. What it keeps is the
 * selected row of each component and the row views last handed out. A tap goes from touchEnded
 * through pickRow to selectRow, and the delegate is told last. Stored selections may lag behind
 * the data, so selectedRow clamps them again on each read.
 */
#include "platform/ui/PickerView.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

namespace {
constexpr float kMargin = 10; // between the picker's edge and its wheels
constexpr float kGap = 4;     // between wheels
constexpr float kWidth = 320;
} // namespace

std::shared_ptr<PickerView> PickerView::make(Rect frame) {
    return std::shared_ptr<PickerView>(new PickerView(frame));
}

void PickerView::setDataSource(PickerViewDataSource* dataSource,
                               const foundation::Lifetime& owner) {
    dataSource_.set(dataSource, owner);
}

void PickerView::clearDataSource() {
    dataSource_.clear();
    setNeedsDisplay();
}

PickerViewDataSource* PickerView::dataSource() const {
    return dataSource_.get();
}

void PickerView::setDelegate(PickerViewDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_.set(delegate, owner);
    // Views made by the former delegate must not be offered to the new one for reuse.
    rowViews_.clear();
    setNeedsDisplay();
}

void PickerView::clearDelegate() {
    delegate_.clear();
    rowViews_.clear();
    setNeedsDisplay();
}

PickerViewDelegate* PickerView::delegate() const {
    return delegate_.get();
}

int PickerView::numberOfComponents() const {
    auto* ds = dataSource();
    return ds ? std::max(0, ds->numberOfComponents(self())) : 0;
}

int PickerView::numberOfRows(int component) const {
    // Checked first, so the data source is never asked about a component it did not announce.
    if (component < 0 || component >= numberOfComponents()) {
        return 0;
    }
    auto* ds = dataSource();
    return ds ? std::max(0, ds->numberOfRows(self(), component)) : 0;
}

float PickerView::rowHeight(int component) const {
    auto* d = delegate();
    const float h = d ? d->rowHeight(self(), component) : kDefaultRowHeight;
    // NaN, infinity and heights under 1 become the default. touchEnded divides by this value, so
    // it must not be zero.
    return std::isfinite(h) && h >= 1 ? h : kDefaultRowHeight;
}

std::string PickerView::titleForRow(int row, int component) const {
    if (row < 0 || row >= numberOfRows(component)) {
        return "";
    }
    auto* d = delegate();
    if (!d) {
        return "";
    }
    return d->titleForRow(self(), row, component).value_or("");
}

int PickerView::storedSelection(int component) const {
    const auto c = static_cast<std::size_t>(component);
    // A negative component turns into a huge index in the cast, so it fails the size test and
    // reads as row 0.
    return c < selected_.size() ? selected_[c] : 0;
}

void PickerView::selectRow(int row, int component, bool) {
    setNeedsDisplay();
    if (component < 0 || component >= numberOfComponents()) {
        return;
    }
    const int rows = numberOfRows(component);
    const auto c = static_cast<std::size_t>(component);
    // Grows on demand, so a selection can be made before any reload: choosing in component 2 with
    // nothing stored makes three entries, the first two at row 0.
    if (selected_.size() <= c) {
        selected_.resize(c + 1, 0);
    }
    // The empty case is kept apart because clamp needs its low bound not to exceed its high one,
    // and rows - 1 would be -1.
    selected_[c] = rows > 0 ? std::clamp(row, 0, rows - 1) : 0;
}

int PickerView::selectedRow(int component) const {
    const int rows = numberOfRows(component);
    if (rows <= 0) {
        return kNoRow;
    }
    // The rows may have changed since the last reload: never past the last.
    return std::clamp(storedSelection(component), 0, rows - 1);
}

// Components that remain keep their selection, new ones start at row 0 and surplus ones are
// forgotten. A stored row 7 becomes 4 when only five rows are left.
void PickerView::reloadAllComponents() {
    const int n = numberOfComponents();
    selected_.resize(static_cast<std::size_t>(n), 0);
    for (int c = 0; c < n; ++c) {
        const int rows = numberOfRows(c);
        auto& s = selected_[static_cast<std::size_t>(c)];
        s = rows > 0 ? std::clamp(s, 0, rows - 1) : 0;
    }
    // The same component and row may now stand for other data, so the old views are not offered
    // again.
    rowViews_.clear();
    setNeedsDisplay();
}

bool PickerView::pickRow(int row, int component) {
    // A missing row is refused here, whereas selectRow would clamp it and select a neighbour
    // nobody picked.
    if (row < 0 || row >= numberOfRows(component)) {
        return false;
    }
    auto keep = weak_from_this().lock(); // the delegate may drop the picker
    selectRow(row, component);
    if (auto* d = delegate()) {
        d->didSelectRow(*this, row, component);
    }
    return true;
}

// The first pass takes the widths the delegate fixes, the second splits the remaining room evenly
// among the others. In a 320 wide picker with three components, one fixed at 100, the room is 320
// - 20 - 8 - 100 = 192, so the other two get 96 each.
std::vector<float> PickerView::componentWidths() const {
    const int n = numberOfComponents();
    std::vector<float> widths(static_cast<std::size_t>(n), 0);
    std::vector<bool> shared(static_cast<std::size_t>(n), false);
    auto* d = delegate();
    float fixed = 0;
    int sharing = 0;
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        std::optional<float> w = d ? d->widthForComponent(self(), c) : std::nullopt;
        if (w) {
            widths[i] = std::isfinite(*w) ? std::max(0.0f, *w) : 0;
            fixed += widths[i];
        } else {
            shared[i] = true;
            ++sharing;
        }
    }
    if (sharing > 0) {
        const float room =
            bounds().width() - 2 * kMargin - kGap * static_cast<float>(n - 1) - fixed;
        const float each = std::max(0.0f, room / static_cast<float>(sharing));
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (shared[i]) {
                widths[i] = each;
            }
        }
    }
    return widths;
}

Rect PickerView::componentRect(int component) const {
    const auto widths = componentWidths();
    if (component < 0 || static_cast<std::size_t>(component) >= widths.size() ||
        widths[static_cast<std::size_t>(component)] <= 0) {
        return {};
    }
    // The wheels with a width sit side by side, centred in the picker.
    float total = 0;
    int shown = 0;
    for (float w : widths) {
        if (w > 0) {
            total += w;
            ++shown;
        }
    }
    // Gaps count only between wheels with a width, so a hidden one leaves no hole. Widths of 96, 0
    // and 96 in a 320 wide picker total 196, and the first wheel starts at 62.
    total += kGap * static_cast<float>(std::max(0, shown - 1));
    float x = (bounds().width() - total) / 2;
    for (int c = 0; c < component; ++c) {
        if (const float w = widths[static_cast<std::size_t>(c)]; w > 0) {
            x += w + kGap;
        }
    }
    return {x, 0, widths[static_cast<std::size_t>(component)], bounds().height()};
}

Rect PickerView::selectionBandRect() const {
    const float h = rowHeight(0);
    return {0, (bounds().height() - h) / 2, bounds().width(), h};
}

std::vector<PickerView::VisibleRow> PickerView::visibleRows() const {
    std::vector<VisibleRow> out;
    std::map<std::pair<int, int>, ViewPtr> kept;
    auto* d = delegate();
    const int n = numberOfComponents();
    const float midY = bounds().height() / 2;
    for (int c = 0; c < n; ++c) {
        const Rect column = componentRect(c);
        const int selected = selectedRow(c);
        if (column.width() <= 0 || selected == kNoRow) {
            continue;
        }
        const int rows = numberOfRows(c);
        const float h = rowHeight(c);
        // Offsets run from -2 to 2 around the selected row, which stays in the middle. Slots
        // beyond either end are skipped, so with row 0 selected only rows 0, 1 and 2 appear.
        for (int offset = -kVisibleRows / 2; offset <= kVisibleRows / 2; ++offset) {
            const int row = selected + offset;
            if (row < 0 || row >= rows) {
                continue;
            }
            VisibleRow v;
            v.component = c;
            v.row = row;
            v.frame =
                Rect(column.x(), midY - h / 2 + h * static_cast<float>(offset), column.width(), h);
            v.selected = offset == 0;
            if (d) {
                // The view offered is the one this same row had on the previous call, if it was on
                // show then.
                ViewPtr reusing;
                if (auto it = rowViews_.find({c, row}); it != rowViews_.end()) {
                    reusing = it->second;
                }
                v.view = d->viewForRow(self(), row, c, reusing);
                if (!v.view) {
                    v.title = d->titleForRow(self(), row, c).value_or("");
                }
            }
            if (v.view) {
                Size s = v.view->frame().size;
                // A view without a size fills its row; otherwise it keeps its own size and is only
                // centred.
                if (s.width <= 0 || s.height <= 0) {
                    s = v.frame.size;
                }
                v.view->setFrame(Rect(v.frame.midX() - s.width / 2, v.frame.midY() - s.height / 2,
                                      s.width, s.height));
                kept[{c, row}] = v.view;
            }
            out.push_back(std::move(v));
        }
    }
    // Replaced after the walk, since the old map is read during it. Views of rows no longer on
    // show are dropped here.
    rowViews_ = std::move(kept);
    return out;
}

Size PickerView::sizeThatFits(Size s) const {
    return {s.width > 0 ? s.width : kWidth, kHeight};
}

void PickerView::touchEnded(Point p) {
    if (!bounds().contains(p)) {
        return;
    }
    const int n = numberOfComponents();
    for (int c = 0; c < n; ++c) {
        const Rect column = componentRect(c);
        // The right edge is excluded. A hidden component has an empty rect, so no tap can land in
        // it.
        if (p.x < column.x() || p.x >= column.maxX()) {
            continue;
        }
        const int selected = selectedRow(c);
        if (selected == kNoRow) {
            return;
        }
        const float h = rowHeight(c);
        // Rounds the distance from the middle to whole rows. With 40 high rows in a 216 high
        // picker, a tap at y = 150 is 42 below the middle, which gives 1, the next row.
        const auto offset = static_cast<int>(std::lround((p.y - bounds().height() / 2) / h));
        if (std::abs(offset) <= kVisibleRows / 2) {
            // pickRow refuses a slot past the first or last row. A tap on the selected row itself
            // still tells the delegate.
            pickRow(selected + offset, c);
        }
        return;
    }
}

std::string PickerView::visibleText() const {
    std::string out;
    const int n = numberOfComponents();
    for (int c = 0; c < n; ++c) {
        // A component without rows passes -1, for which titleForRow gives an empty string, so it
        // adds no separator.
        const std::string title = titleForRow(selectedRow(c), c);
        if (!title.empty()) {
            out += (out.empty() ? "" : " | ") + title;
        }
    }
    return out;
}

} // namespace zarvo::platform::ui
