#pragma once

#include "lineup/TableCellConvocatoria.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// A player of the call-up editor: the call-up view's row and its tick.
class TableCellModConvocatoria final : public TableCellConvocatoria {
public:
    static std::shared_ptr<TableCellModConvocatoria> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellModConvocatoria"; }

    platform::ui::ImageViewPtr selectionImage;

protected:
    using TableCellConvocatoria::TableCellConvocatoria;
};

} // namespace zarvo::lineup
