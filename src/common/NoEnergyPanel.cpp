/*
 * Builds a dimmed panel with three lines and two buttons, fills in its texts, and puts it over a
 * view or takes it off. build must run first, since the text functions write straight through the
 * pointers it sets. After that the same views serve each showing, and texts set once stay.
 */
#include "common/NoEnergyPanel.h"

#include "common/Look.h"
#include "common/LookViews.h"
#include "common/Texts.h"

namespace zarvo::common {

namespace ui = platform::ui;

void NoEnergyPanel::build(ui::Layout& layout, const char* rechargeName, const char* giveUpName) {
    SinEnergiaView = layout.top(ui::View::make({0, 0, 320, 460}));
    SinEnergiaView->setName("SinEnergiaView");
    SinEnergiaView->setBackgroundColor(look::dim());
    auto box = layout.add(SinEnergiaView, "SinEnergiaBox", ui::View::make({20, 110, 280, 230}));
    box->setBackgroundColor(look::panel());
    txtSinEnergia1 =
        layout.add(box, "txtSinEnergia1", look::centredLabel({10, 16, 260, 40}, look::title(), 2));
    txtSinEnergia2 =
        layout.add(box, "txtSinEnergia2", look::centredLabel({10, 62, 260, 40}, look::body(), 2));
    txtSinEnergia3 = layout.add(
        box, "txtSinEnergia3", look::centredLabel({10, 108, 260, 40}, ui::Font::boldSystem(14), 2));
    // The two buttons share the row evenly: in a box 280 wide they cover 20 to 130 and 150 to 260,
    // with 20 left at each side and between them.
    recharge = layout.add(box, rechargeName, look::button({20, 168, 110, 44}, look::accent()));
    giveUp = layout.add(box, giveUpName, look::button({150, 168, 110, 44}));
}

void NoEnergyPanel::showTexts(const platform::foundation::Value& textosPlantilla) {
    txtSinEnergia1->setText(Texts::text(textosPlantilla, "estas_cansado"));
    txtSinEnergia2->setText(Texts::text(textosPlantilla, "no_suficiente_energia"));
    txtSinEnergia3->setText(Texts::text(textosPlantilla, "recarga_ahora"));
}

void NoEnergyPanel::titleButtons(const platform::foundation::Value& textosComun) {
    recharge->setTitle(Texts::text(textosComun, "btn_aceptar"));
    giveUp->setTitle(Texts::text(textosComun, "btn_cancelar"));
}

void NoEnergyPanel::show(ui::View& over) {
    over.addSubview(SinEnergiaView);
}

// SinEnergiaView still holds the view after it leaves its parent, so show can add it again.
void NoEnergyPanel::close() {
    SinEnergiaView->removeFromSuperview();
}

// The state is read from the view tree and not from a flag, so it also follows a removal made
// elsewhere. The null test lets this be asked before build.
bool NoEnergyPanel::shown() const {
    return SinEnergiaView && SinEnergiaView->superview() != nullptr;
}

} // namespace zarvo::common
