#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// One crest pack of the crest stores: its crests, their caption, the price
// and the buy button.
class TableCellEscudos final : public platform::ui::TableViewCell {
public:
    static constexpr float kHeight = 50;
    static std::shared_ptr<TableCellEscudos> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellEscudos"; }

    platform::ui::LabelPtr lblEscudos, txtEscudos, lblPrecio;
    platform::ui::ButtonPtr btnBuy;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
