#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// A manager of the rankings: position with its trend icon, name, country flag,
// experience and level; in the friends ranking also where the friend's
// picture goes (`foto`).
class TableCellRanking final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellRanking> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellRanking"; }

    platform::ui::LabelPtr lblNombre, lblPosicion, lblNivel, txtNivel, lblExperiencia;
    platform::ui::ImageViewPtr icoPais, icoPosicion, foto;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::matches
