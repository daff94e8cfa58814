#include "matches/FichaEquipoViewController.h"

namespace zarvo::matches {

std::shared_ptr<FichaEquipoViewController> FichaEquipoViewController::make() {
    return std::shared_ptr<FichaEquipoViewController>(new FichaEquipoViewController());
}

bool FichaEquipoViewController::takeFromBoardShop(common::BoardHandBack kind,
                                                  const common::Reply& reply) {
    if (kind != common::BoardHandBack::FichaEquipo) {
        return false;
    }
    setDict(reply);
    return true;
}

} // namespace zarvo::matches
