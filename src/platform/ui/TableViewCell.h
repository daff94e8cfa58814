#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace zarvo::platform::ui {

class TableView;

enum class TableViewCellSelectionStyle { None, Blue, Gray };

// A table row. Its parts, back to front: the background view, the selected
// background view (shown while selected or highlighted), the content view.
// Screens put their outlets directly in the content view, so a row button's
// superview().superview() is the cell. The content view is added on first use.
class TableViewCell : public View {
public:
    // The width of the reorder control shown at the right while editing.
    static constexpr float kReorderControlWidth = 38;

    static std::shared_ptr<TableViewCell> make(std::string reuseIdentifier = {});
    const char* className() const override { return "TableViewCell"; }
    bool handlesTouches() const override { return true; }

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }

    // The cell's direct subview covering it.
    const ViewPtr& contentView();
    // The standard image view, made on first use in the content view at its
    // left edge; the layout sizes it to its image.
    const ImageViewPtr& imageView();
    bool hasImageView() const { return imageView_ != nullptr; }

    // Behind the content view, sized to the cell; replaceable.
    const ViewPtr& backgroundView() const { return backgroundView_; }
    void setBackgroundView(ViewPtr view);
    const ViewPtr& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(ViewPtr view);

    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle s) {
        selectionStyle_ = s;
        setNeedsDisplay();
    }
    bool selected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool highlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    // Whether the selection or highlight shows (style not none).
    bool showsSelection() const;

    // Called when the table hands the cell out of its reuse queue. Entering
    // the queue ended the cell's lifetime: timers and animations registered
    // under it for its old row have stopped; what must outlast a reuse (row
    // buttons' targets) goes under the screen's lifetime.
    virtual void prepareForReuse() {}

    // Set by the table.
    bool showsReorderControl() const { return showsReorderControl_; }
    bool showsSeparator() const { return showsSeparator_; }
    Color separatorColor() const { return separatorColor_; }

    // The cell holding a view put directly in its content view (a row button),
    // or null when the view does not sit that way.
    static std::shared_ptr<TableViewCell> cellContaining(const View& view);

    // A touch anywhere but on a control in the cell is the row's.
    ViewPtr hitTest(Point p) override;
    void touchBegan(Point p) override;
    void touchMoved(Point p) override;
    void touchEnded(Point p) override;
    void touchCancelled() override;

    void layoutSubviews() override;

protected:
    explicit TableViewCell(std::string reuseIdentifier = {});
    void didMoveToSuperview() override;

private:
    friend class TableView;
    void setTableDecoration(bool separator, Color separatorColor, bool reorder);
    void updateSelectedBackground();
    // Puts view in slot's place among the subviews, at index; false when it is already there.
    bool replaceSubview(ViewPtr& slot, ViewPtr view, std::size_t index);
    std::shared_ptr<TableView> table() const;

    std::string reuseIdentifier_;
    ViewPtr contentView_;
    ImageViewPtr imageView_;
    ViewPtr backgroundView_;
    ViewPtr selectedBackgroundView_;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Blue;
    bool selected_ = false;
    bool highlighted_ = false;
    bool showsReorderControl_ = false;
    bool showsSeparator_ = false;
    Color separatorColor_ = Color::white(0.88f);
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

} // namespace zarvo::platform::ui
