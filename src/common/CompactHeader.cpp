/*
 * Fills the shared compact header from two sources: the session record gives the values, the
 * "comun" texts give the titles. Both methods do nothing when the header is absent.
 */
#include "common/CompactHeader.h"

#include "common/MoneyText.h"
#include "common/SessionStore.h"
#include "common/Texts.h"

namespace zarvo::common {

void CompactHeader::showRecord() const {
    // Only cabeceraNoData is tested, so whoever sets it must set the labels and buttons used here
    // as well.
    if (!*this || !SessionStore::hasRecord()) {
        return;
    }
    lblNivel2->setText(SessionStore::text("user_lvl"));
    lblEscudos2->setText(SessionStore::text("escudos"));
    lblPresupuesto2->setText(getformatedNumber(SessionStore::integer("disponible")) + "€");
}

void CompactHeader::showTitles(const platform::foundation::Value& comun) const {
    if (!*this) {
        return;
    }
    txtPresupuesto2->setText(Texts::text(comun, "presupuesto"));
    btnDirectiva2->setTitle(Texts::text(comun, "junta_directiva"));
    btnPremios2->setTitle(Texts::text(comun, "premios"));
    btnMasMill2->setTitle(Texts::text(comun, "mas_millones"));
}

} // namespace zarvo::common
