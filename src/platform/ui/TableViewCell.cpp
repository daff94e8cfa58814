/*
 * Stacks a row's views, shows its selection and passes its touches to the table. Changing the
 * stack marks the layout, and the layout pass then sizes each part from the cell's frame. Selected
 * and highlighted are separate flags feeding one test, which shows or hides the selected
 * background. Hit testing claims touches that land outside controls, and the touch methods hand
 * them to the superview table in that table's coordinates.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/Control.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<TableViewCell> TableViewCell::make(std::string reuseIdentifier) {
    auto cell = std::shared_ptr<TableViewCell>(new TableViewCell(std::move(reuseIdentifier)));
    // Made here and not in the constructor, where no shared_ptr owns the cell yet and
    // weak_from_this() would give nothing.
    cell->contentView();
    return cell;
}

TableViewCell::TableViewCell(std::string reuseIdentifier)
    : View(Rect(0, 0, 320, TableView::kDefaultRowHeight)),
      reuseIdentifier_(std::move(reuseIdentifier)) {}

const ViewPtr& TableViewCell::contentView() {
    if (!contentView_) {
        contentView_ = View::make(Rect(0, 0, frame().width(), frame().height()));
        addSubview(contentView_);
    }
    return contentView_;
}

const ImageViewPtr& TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = ImageView::make();
        // Index 0 keeps the image behind whatever else is in the content view.
        contentView()->insertSubviewAt(imageView_, 0);
        setNeedsLayout();
    }
    return imageView_;
}

// The old view leaves before the new one enters, so index counts the subviews without it. A null
// view just empties the slot; false lets the setters skip a needless layout.
bool TableViewCell::replaceSubview(ViewPtr& slot, ViewPtr view, std::size_t index) {
    if (view == slot) {
        return false;
    }
    if (slot) {
        slot->removeFromSuperview();
    }
    slot = std::move(view);
    if (slot) {
        insertSubviewAt(slot, index);
    }
    return true;
}

void TableViewCell::setBackgroundView(ViewPtr view) {
    if (replaceSubview(backgroundView_, std::move(view), 0)) {
        setNeedsLayout();
    }
}

void TableViewCell::setSelectedBackgroundView(ViewPtr view) {
    // Above the background, below the content.
    if (replaceSubview(selectedBackgroundView_, std::move(view), backgroundView_ ? 1 : 0)) {
        // A new view must take on the current state at once, or it would show on an unselected
        // row.
        updateSelectedBackground();
        setNeedsLayout();
    }
}

void TableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
    updateSelectedBackground();
    setNeedsDisplay();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
    updateSelectedBackground();
    setNeedsDisplay();
}

bool TableViewCell::showsSelection() const {
    return (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
}

void TableViewCell::updateSelectedBackground() {
    if (selectedBackgroundView_) {
        selectedBackgroundView_->setHidden(!showsSelection());
    }
}

void TableViewCell::setTableDecoration(bool separator, Color color, bool reorder) {
    // Only these two flags change the room left for the content; a new color alone needs just a
    // redraw.
    bool changed = separator != showsSeparator_ || reorder != showsReorderControl_;
    showsSeparator_ = separator;
    separatorColor_ = color;
    showsReorderControl_ = reorder;
    if (changed) {
        setNeedsLayout();
    }
    setNeedsDisplay();
}

std::shared_ptr<TableViewCell> TableViewCell::cellContaining(const View& view) {
    auto content = view.superview();
    if (!content) {
        return nullptr;
    }
    auto cell = std::dynamic_pointer_cast<TableViewCell>(content->superview());
    // The second test turns away views that sit two levels down some other way, such as inside the
    // background view.
    if (!cell || cell->contentView_ != content) {
        return nullptr;
    }
    return cell;
}

// A 320 by 44 cell with separator and reorder control gets a 282 by 43 content view, while both
// backgrounds stay 320 wide. An image 29 high then sits at y = (43 - 29) / 2 = 7.
void TableViewCell::layoutSubviews() {
    Rect b(0, 0, frame().width(), frame().height());
    // The separator takes the bottom line; the reorder control the right edge.
    float h = std::max(0.0f, b.height() - (showsSeparator_ ? 1.0f : 0.0f));
    float w = std::max(0.0f, b.width() - (showsReorderControl_ ? kReorderControlWidth : 0.0f));
    contentView()->setFrame(Rect(0, 0, w, h));
    if (backgroundView_) {
        backgroundView_->setFrame(Rect(0, 0, b.width(), h));
    }
    if (selectedBackgroundView_) {
        selectedBackgroundView_->setFrame(Rect(0, 0, b.width(), h));
    }
    if (imageView_) {
        Size s = imageView_->image() ? imageView_->image()->size() : Size{};
        imageView_->setFrame(Rect(0, (h - s.height) / 2, s.width, s.height));
    }
}

// Covers a cell that was not built through make().
void TableViewCell::didMoveToSuperview() {
    contentView();
}

std::shared_ptr<TableView> TableViewCell::table() const {
    return std::dynamic_pointer_cast<TableView>(superview());
}

ViewPtr TableViewCell::hitTest(Point p) {
    auto hit = View::hitTest(p);
    if (!hit) {
        return nullptr;
    }
    // Climbs from the deepest hit view to the cell: a label inside a button still goes to the
    // button's side, a bare label yields the cell itself.
    for (const View* v = hit.get(); v && v != this; v = v->superview().get()) {
        if (dynamic_cast<const Control*>(v)) {
            return hit;
        }
    }
    return weak_from_this().lock();
}

void TableViewCell::touchBegan(Point p) {
    if (auto t = table()) {
        t->cellTouchBegan(*this, convertPoint(p, t.get()));
    }
}

void TableViewCell::touchMoved(Point p) {
    if (auto t = table()) {
        t->cellTouchMoved(convertPoint(p, t.get()));
    }
}

void TableViewCell::touchEnded(Point p) {
    if (auto t = table()) {
        t->cellTouchEnded(convertPoint(p, t.get()));
    }
}

void TableViewCell::touchCancelled() {
    if (auto t = table()) {
        t->cellTouchCancelled();
    }
}

} // namespace zarvo::platform::ui
