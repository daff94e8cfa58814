#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

namespace zarvo::common {

// The panel laid over a screen when the player lacks the energy a challenge
// costs: three lines of the "plantilla" texts, a button that recharges at the
// board shop and one that gives up. The views carry the same names wherever
// the panel is shown; the two buttons are named by the screen's layout file,
// which also wires them.
struct NoEnergyPanel {
    platform::ui::ViewPtr SinEnergiaView;
    platform::ui::LabelPtr txtSinEnergia1, txtSinEnergia2, txtSinEnergia3;
    platform::ui::ButtonPtr recharge, giveUp;

    // Adds the panel to the layout as a top-level object.
    void build(platform::ui::Layout& layout, const char* rechargeName, const char* giveUpName);
    // "estas_cansado", "no_suficiente_energia", "recarga_ahora" of "plantilla".
    void showTexts(const platform::foundation::Value& textosPlantilla);
    // Recharge "btn_aceptar", give up "btn_cancelar" of "comun".
    void titleButtons(const platform::foundation::Value& textosComun);
    void show(platform::ui::View& over);
    void close();
    bool shown() const;
};

} // namespace zarvo::common
