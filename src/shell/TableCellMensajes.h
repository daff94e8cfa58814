#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::shell {

// One row of the inbox: subject, sender, short text, date and the icon of its
// sender kind and read state.
class TableCellMensajes final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellMensajes> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellMensajes"; }

    platform::ui::LabelPtr lblAsunto, lblRemitente, lblDescCorta, lblFecha;
    platform::ui::ImageViewPtr imgNoRead;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::shell
