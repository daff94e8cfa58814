#include "club/TrabajosViewController.h"

namespace zarvo::club {

std::shared_ptr<TrabajosViewController> TrabajosViewController::make() {
    return std::shared_ptr<TrabajosViewController>(new TrabajosViewController());
}

bool TrabajosViewController::takeFromBoardShop(common::BoardHandBack kind,
                                               const common::Reply& reply) {
    if (kind != common::BoardHandBack::Trabajos) {
        return false;
    }
    setPostNiv(0);
    setDict(reply);
    return true;
}

} // namespace zarvo::club
