#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// A match-day of the score history: its number and date, the points earned,
// the home marker and, for a played one, the marker that it opens its result.
class TableCellHcoPuntuaciones final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellHcoPuntuaciones> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellHcoPuntuaciones"; }

    platform::ui::LabelPtr lblJornada, lblFecha, lblPts;
    platform::ui::ButtonPtr btnMas;
    platform::ui::ImageViewPtr imgCasa;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
