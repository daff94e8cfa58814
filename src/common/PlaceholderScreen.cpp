/*
 * Writes the screen's texts into the outlets its layout filled, and leaves through the navigation
 * controller; without one, both buttons do nothing.
 */
#include "common/PlaceholderScreen.h"

#include "common/Texts.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::common {

void PlaceholderScreen::viewDidLoad() {
    const Value comun = Texts::section("comun");
    // The title comes from the section and key given to the constructor, the other texts from
    // "comun".
    txtTituloPantalla->setText(Texts::text(Texts::section(titleSection_), titleKey_));
    lblComingSoon->setText(Texts::text(comun, "proximamente"));
    btnAtras->setTitle(Texts::text(comun, "atras"));
}

void PlaceholderScreen::volver() {
    if (auto nav = navigationController()) {
        nav->pop(true);
    }
}

void PlaceholderScreen::irAInicio() {
    if (auto nav = navigationController()) {
        nav->popToRoot(true);
    }
}

} // namespace zarvo::common
