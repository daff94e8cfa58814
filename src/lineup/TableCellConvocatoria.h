#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// One called-up player: portrait, position, name, fitness and confidence out
// of 100 with their faces and bars, match-day and total points.
class TableCellConvocatoria : public platform::ui::TableViewCell {
public:
    static std::shared_ptr<TableCellConvocatoria> make(std::string reuseIdentifier);
    const char* className() const override { return "TableCellConvocatoria"; }

    // Fills the row from a player of the section's list (0 goalkeepers .. 3
    // forwards): the call-up view and its editor show a player alike.
    void mostrarJugador(const platform::foundation::Value* player, int section);
    // "<id>p.png" when the resources hold it, else the goalkeepers' or the
    // outfield players' placeholder.
    static std::string retratoPara(const std::string& idJugador, int section);

    platform::ui::LabelPtr lblNombre, lblEstFisico, txtEstFisico_max, lblConfianza,
        txtConfianza_max, lblPtsJornada, lblPtsTotales;
    platform::ui::ImageViewPtr icoRetrato, icoPosicion, icoSmile1, icoSmile2;
    std::shared_ptr<platform::ui::ProgressView> barraEF, barraCO;

protected:
    using TableViewCell::TableViewCell;
};

} // namespace zarvo::lineup
