#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::market {

// One manager who sells the player: his name, the player's wage and clause at
// his club, and the button that opens the talks (tag 1).
class TableCellNegociar final : public platform::ui::TableViewCell {
public:
    static constexpr float kHeight = 70;
    static std::shared_ptr<TableCellNegociar> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellNegociar"; }

    platform::ui::LabelPtr lblNombreUsu, txtNombreUsu, lblSueldo, txtSueldo, lblClausula,
        txtClausula;
    platform::ui::ButtonPtr btnNegociar;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::market
