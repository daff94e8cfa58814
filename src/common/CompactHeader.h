#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace zarvo::common {

// The compact header of the squad-building screens: the app delegate's views,
// which each of those screens fills, wires and shows or hides. All null when
// the app has none (the request stubs of the tests).
struct CompactHeader {
    platform::ui::ViewPtr cabeceraNoData;
    platform::ui::LabelPtr lblPresupuesto2, lblEscudos2, lblNivel2, txtPresupuesto2, txtNivel2,
        txtEscudos2;
    platform::ui::ButtonPtr btnAtras2, btnLogout2, btnDirectiva2, btnPremios2, btnMasMill2,
        btnInfo21, btnInfo22, btnInfoPremios, btnInfoDirectiva, btnInfoEscudos, btnPlantilla2,
        btnConsejos;

    explicit operator bool() const { return cabeceraNoData != nullptr; }

    // The stored record's level, shields and money; nothing without a record.
    void showRecord() const;
    // The titles both squad-building screens show, from the "comun" texts.
    void showTitles(const platform::foundation::Value& comun) const;
};

} // namespace zarvo::common
