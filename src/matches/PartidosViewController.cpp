#include "matches/PartidosViewController.h"

namespace zarvo::matches {

std::shared_ptr<PartidosViewController> PartidosViewController::make() {
    return std::shared_ptr<PartidosViewController>(new PartidosViewController());
}

bool PartidosViewController::takeFromBoardShop(common::BoardHandBack kind,
                                               const common::Reply& reply) {
    if (kind != common::BoardHandBack::Partidos) {
        return false;
    }
    setDictPartidos(reply);
    return true;
}

} // namespace zarvo::matches
