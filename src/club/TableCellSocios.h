#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// The cell of both members tables: a kind of member with its count (file
// "TableCellSocios"), or a friend who plays, with photo, name, level and
// ranking (file "TableCellSociosFB"). `foto` marks where the photo goes.
class TableCellSocios final : public platform::ui::TableViewCell {
public:
    // The tag of the photo view a friend row carries in its content view.
    static constexpr int kFotoTag = 999;

    static std::shared_ptr<TableCellSocios> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellSocios"; }

    platform::ui::LabelPtr lblTipo, lblSocios;
    platform::ui::LabelPtr lblNombre, lblNivel, lblRanking, txtlNivel, txtRanking;
    platform::ui::ImageViewPtr foto;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
