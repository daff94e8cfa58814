#include "matches/FichaEquipoViewController.h"

namespace zarvo::matches {

std::shared_ptr<FichaEquipoViewController> FichaEquipoViewController::make() {
    return std::shared_ptr<FichaEquipoViewController>(new FichaEquipoViewController());
}

} // namespace zarvo::matches
