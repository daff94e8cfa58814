#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/DelegateRef.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/View.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::platform::ui {

// Wheels of rows, one per component, each with a selected row. The data
// source and delegate are not owned: they are consulted only while their
// owner's Lifetime lasts. Selecting from code sends nothing; a person's pick
// selects and tells the delegate.
//
// Selection rules: an empty component (or one out of range) has no selected
// row (-1) and no row of it is ever asked for. A selection beyond the rows
// (the data shrank, then reloadAllComponents) is clamped to the last row.
class PickerView : public View {
public:
    static constexpr int kNoRow = -1;
    static constexpr int kVisibleRows = 5;
    static constexpr float kDefaultRowHeight = 40;
    static constexpr float kHeight = 216;

    static std::shared_ptr<PickerView> make(Rect frame = {});
    const char* className() const override { return "PickerView"; }
    bool handlesTouches() const override { return true; }

    void setDataSource(PickerViewDataSource* dataSource, const foundation::Lifetime& owner);
    void clearDataSource();
    PickerViewDataSource* dataSource() const;
    void setDelegate(PickerViewDelegate* delegate, const foundation::Lifetime& owner);
    void clearDelegate();
    PickerViewDelegate* delegate() const;

    bool showsSelectionIndicator() const { return showsSelection_; }
    void setShowsSelectionIndicator(bool s) {
        showsSelection_ = s;
        setNeedsDisplay();
    }

    // What the data source and delegate answer, made safe: negative counts are
    // 0, out-of-range components have no rows, the row height is at least 1.
    int numberOfComponents() const;
    int numberOfRows(int component) const;
    float rowHeight(int component) const;
    // "" when the row does not exist or the delegate gives no title.
    std::string titleForRow(int row, int component) const;

    // Sends nothing. Clamped to the rows there are; ignored for a component
    // out of range.
    void selectRow(int row, int component, bool animated = false);
    int selectedRow(int component) const;
    // Asks the data source again; selections are clamped to the new rows.
    void reloadAllComponents();
    // A person's pick: selects the row and tells the delegate. False (and
    // nothing sent) when there is no such row.
    bool pickRow(int row, int component);

    // The column a component takes (empty when out of range or zero wide).
    Rect componentRect(int component) const;
    // The band across the picker where the selected rows sit.
    Rect selectionBandRect() const;

    // The rows on show: up to kVisibleRows per component, centred on the
    // selected one. A custom row view is placed at the centre of its row.
    struct VisibleRow {
        int component = 0;
        int row = 0;
        Rect frame;
        std::string title;
        ViewPtr view;
        bool selected = false;
    };
    std::vector<VisibleRow> visibleRows() const;

    Size sizeThatFits(Size s) const override;
    // A tap on a row on show picks it.
    void touchEnded(Point p) override;
    // The titles of the selected rows, separated by " | ".
    std::string visibleText() const override;

protected:
    explicit PickerView(Rect frame = {}) : View(frame) {}

private:
    // The data source and delegate take a non-const picker.
    PickerView& self() const { return const_cast<PickerView&>(*this); }
    std::vector<float> componentWidths() const;
    int storedSelection(int component) const;

    DelegateRef<PickerViewDataSource> dataSource_;
    DelegateRef<PickerViewDelegate> delegate_;
    bool showsSelection_ = false;
    std::vector<int> selected_;
    // Row views the delegate gave, by (component, row), handed back for reuse.
    mutable std::map<std::pair<int, int>, ViewPtr> rowViews_;
};

using PickerViewPtr = std::shared_ptr<PickerView>;

} // namespace zarvo::platform::ui
