#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// A row of the match-day's squad table: the player's position, name, score
// before and score of the match-day, and his fitness and confidence faces; or
// the table's closing row, which opens the scoring legend.
class TableCellEnfrentamiento final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellEnfrentamiento> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellEnfrentamiento"; }

    platform::ui::LabelPtr lblNombre, lblPts1, lblPts2;
    platform::ui::ImageViewPtr icoPosicion, icoSmile1, icoSmile2;
    platform::ui::ButtonPtr btnPuntuaciones;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
