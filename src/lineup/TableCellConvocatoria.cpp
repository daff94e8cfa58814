/*
 * Builds a call-up row and fills it from one player's record. mostrarJugador wraps the raw value,
 * writes the figures into the labels, then sets the position icon, the portrait chosen by
 * retratoPara, and the faces and bars through showMoods. The layout must have attached the labels
 * and image views first, since they are used without a null check.
 */
#include "lineup/TableCellConvocatoria.h"

#include "common/Mood.h"
#include "common/PlayerRecord.h"
#include "common/PositionGroups.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Image.h"

namespace zarvo::lineup {

namespace ui = platform::ui;

std::shared_ptr<TableCellConvocatoria> TableCellConvocatoria::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellConvocatoria>(
        new TableCellConvocatoria(std::move(reuseIdentifier)));
}

std::string TableCellConvocatoria::retratoPara(const std::string& idJugador, int section) {
    // The resources answer only for a name that is one path component.
    if (platform::foundation::Bundle::main().pathForResource(idJugador + "p", "png")) {
        return idJugador + "p.png";
    }
    return section == 0 ? "defaultp_pt.png" : "defaultp.png";
}

void TableCellConvocatoria::mostrarJugador(const platform::foundation::Value* player, int section) {
    const common::PlayerRecord p(player);
    lblNombre->setText(p.nombre());
    lblEstFisico->setText(p.text("ef"));
    txtEstFisico_max->setText("/100");
    lblConfianza->setText(p.text("co"));
    txtConfianza_max->setText("/100");
    lblPtsJornada->setText(p.text("puntos_jornada"));
    lblPtsTotales->setText(p.text("puntos_totales"));
    // Sections count from 0 and positions from 1, so section 3 asks for position 4. When there is
    // no such position the icon is cleared.
    const auto* pos = common::positionFor(section + 1);
    icoPosicion->setImage(pos ? ui::Image::named(pos->smallIcon) : nullptr);
    icoRetrato->setImage(ui::Image::named(retratoPara(p.idJugador(), section)));
    common::showMoods(p, icoSmile1.get(), barraEF.get(), icoSmile2.get(), barraCO.get());
}

} // namespace zarvo::lineup
