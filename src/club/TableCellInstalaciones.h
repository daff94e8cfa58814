#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::club {

// A row of the facilities screen, one class behind four layout files: a built
// facility, a free plot, the more-land row and an item of the catalogue.
// Each file makes only the outlets of its own row; the others stay null.
class TableCellInstalaciones final : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellInstalaciones> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellInstalaciones"; }

    platform::ui::LabelPtr lblNombre, lblRecibes, lblPrecioVenta, lblCuentaAtras, lblLocked,
        lblLimitedEdition;
    platform::ui::ButtonPtr btnVender, btnRecoger, btnConstruir, btnMasTerrenos, btnComprar;
    platform::ui::ImageViewPtr imgChrono, imgInst, icoCompra, imgNuevo;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::club
