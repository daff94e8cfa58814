#pragma once

#include "platform/ui/View.h"

#include <optional>
#include <string>

namespace zarvo::platform::ui {

class PickerView;

// Everything has a default, so a screen overrides only what it uses.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    // No value: the components share the picker's width. Zero hides one.
    virtual std::optional<float> widthForComponent(PickerView&, int /*component*/) {
        return std::nullopt;
    }
    virtual float rowHeight(PickerView&, int /*component*/) { return 40; }
    // A title per row, or a custom row view (which wins when given). The
    // reusing view is one this picker got before and may be set up again.
    virtual std::optional<std::string> titleForRow(PickerView&, int /*row*/, int /*component*/) {
        return std::nullopt;
    }
    virtual ViewPtr viewForRow(PickerView&, int /*row*/, int /*component*/, ViewPtr /*reusing*/) {
        return nullptr;
    }
    // A person's pick, never a selection made from code.
    virtual void didSelectRow(PickerView&, int /*row*/, int /*component*/) {}
};

} // namespace zarvo::platform::ui
