#include "matches/EnfrentamientoViewController.h"

#include "platform/ui/NavigationController.h"

namespace zarvo::matches {

std::shared_ptr<EnfrentamientoViewController> EnfrentamientoViewController::make() {
    return std::shared_ptr<EnfrentamientoViewController>(new EnfrentamientoViewController());
}

void EnfrentamientoViewController::volver() {
    if (callCalendario == 1) {
        PlaceholderScreen::volver();
    } else {
        irAInicio();
    }
}

} // namespace zarvo::matches
