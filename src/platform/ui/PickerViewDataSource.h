#pragma once

namespace zarvo::platform::ui {

class PickerView;

// What a picker shows: how many wheels and how many rows on each.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView&) = 0;
    virtual int numberOfRows(PickerView&, int component) = 0;
};

} // namespace zarvo::platform::ui
