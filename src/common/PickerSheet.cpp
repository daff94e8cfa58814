/*
 * Puts together a sheet with a toolbar and a wheel, shows it, and turns a reply's list into the
 * wheel's titles. makePickerSheet comes first, then the caller selects a row, then
 * showPickerSheet.
 */
#include "common/PickerSheet.h"

#include "platform/ui/BarButtonItem.h"

namespace zarvo::common {

namespace ui = platform::ui;

PickerSheet makePickerSheet(const std::string& title, ui::ActionSheetDelegate* delegate,
                            ui::PickerViewDataSource* dataSource,
                            ui::PickerViewDelegate* pickerDelegate, const void* target,
                            platform::foundation::Lifetime& owner, std::function<void()> done) {
    PickerSheet s;
    s.sheet = ui::ActionSheet::make(title, delegate, std::nullopt, std::nullopt);
    s.toolbar = ui::Toolbar::make({0, 0, 320, ui::Toolbar::kHeight});
    s.toolbar->setName("pickerDateToolbar");
    s.toolbar->setBarStyle(ui::BarStyle::Black);
    auto item = ui::BarButtonItem::make("Done", ui::BarButtonItemStyle::Done);
    // The callback is moved into the button's action, which keeps it after this function returns.
    // Pressing Done only calls it: closing the sheet is left to `done`, which must not be empty.
    item->setTarget(target, "closePicker", owner,
                    [done = std::move(done)](ui::BarButtonItem&) { done(); });
    // The flexible space takes up the free width and pushes Done to the right edge.
    s.toolbar->setItems({ui::BarButtonItem::flexibleSpace(), item});
    s.toolbar->sizeToFit();
    s.sheet->addSubview(s.toolbar);
    // Starts at the toolbar's height, so the wheel sits right below it.
    s.picker = ui::PickerView::make({0, ui::Toolbar::kHeight, 320, ui::PickerView::kHeight});
    s.picker->setName("myPickerView");
    s.picker->setShowsSelectionIndicator(true);
    s.picker->setDataSource(dataSource, owner);
    s.picker->setDelegate(pickerDelegate, owner);
    s.sheet->addSubview(s.picker);
    return s;
}

void showPickerSheet(const PickerSheet& sheet, const ui::View* view) {
    sheet.sheet->showInView(view);
    // Set after showInView, so this size replaces the one the sheet had on being shown.
    sheet.sheet->setBounds({0, 0, 320, 464});
}

std::vector<std::string> pickerTitles(const platform::foundation::Value* list) {
    std::vector<std::string> out;
    if (platform::foundation::isList(list)) {
        for (const auto& entry : *list) {
            // Each entry gives one title, whatever its type, so a row number is also the entry's
            // index in the list.
            out.push_back(platform::foundation::textValue(entry));
        }
    }
    return out;
}

// With three titles, rows 0 to 2 give their text, and -1 or 3 gives "".
std::string titleAt(const std::vector<std::string>& titles, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < titles.size()
               ? titles[static_cast<std::size_t>(row)]
               : std::string();
}

ui::Color choiceColor(int row) {
    return row != 0 ? ui::Color::rgb255(0, 255, 0) : ui::Color::whiteColor();
}

} // namespace zarvo::common
