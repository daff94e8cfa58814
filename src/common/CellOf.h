#pragma once

#include "platform/ui/TableViewCell.h"

#include <memory>

namespace zarvo::common {

// The cell a row button sits in: its superview's superview, when that is a cell.
inline std::shared_ptr<platform::ui::TableViewCell> cellOf(const platform::ui::View& control) {
    return platform::ui::TableViewCell::cellContaining(control);
}

} // namespace zarvo::common
