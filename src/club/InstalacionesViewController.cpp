#include "club/InstalacionesViewController.h"

namespace zarvo::club {

std::shared_ptr<InstalacionesViewController> InstalacionesViewController::make() {
    return std::shared_ptr<InstalacionesViewController>(new InstalacionesViewController());
}

bool InstalacionesViewController::takeFromBoardShop(common::BoardHandBack kind,
                                                    const common::Reply& reply) {
    if (kind != common::BoardHandBack::Instalaciones) {
        return false;
    }
    setDictInst(reply);
    return true;
}

} // namespace zarvo::club
