#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// The prizes' two rows, both made by the file "TableCellPremios": the header
// of the list (its title and picture; the other outlets null) and a prize
// with its picture, title, subtitle, description, its page and the rules.
class TableCellPremios final : public platform::ui::TableViewCell {
public:
    static constexpr float kHeaderHeight = 70;
    static constexpr float kPrizeHeight = 190;
    static std::shared_ptr<TableCellPremios> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellPremios"; }

    platform::ui::LabelPtr txtCabPremios, txtTitulo, lblSubTit, lblDescripcion;
    platform::ui::ImageViewPtr imgPremio;
    platform::ui::ButtonPtr btnInfo, btnBases;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
