#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/Toolbar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::common {

// A choice made on a wheel: a sheet with no buttons holding a black toolbar with Done at the
// top (`pickerDateToolbar`) and the picker under it (`myPickerView`).
struct PickerSheet {
    std::shared_ptr<platform::ui::ActionSheet> sheet;
    std::shared_ptr<platform::ui::Toolbar> toolbar;
    std::shared_ptr<platform::ui::PickerView> picker;
};

// Made but not shown, so the caller can select the starting row first. Done runs `done`
// while `owner` lasts.
PickerSheet makePickerSheet(const std::string& title, platform::ui::ActionSheetDelegate* delegate,
                            platform::ui::PickerViewDataSource* dataSource,
                            platform::ui::PickerViewDelegate* pickerDelegate, const void* target,
                            platform::foundation::Lifetime& owner, std::function<void()> done);

// Shown over `view` at the sheets' picker size, 320 x 464.
void showPickerSheet(const PickerSheet& sheet, const platform::ui::View* view);

// The titles of a reply's choice list; anything but a list gives none.
std::vector<std::string> pickerTitles(const platform::foundation::Value* list);
// The title of a row, "" for a row the list does not have.
std::string titleAt(const std::vector<std::string>& titles, int row);
// A filter's chosen label shows green; the first option ("any") white.
platform::ui::Color choiceColor(int row);

} // namespace zarvo::common
