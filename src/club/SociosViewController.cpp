#include "club/SociosViewController.h"

namespace zarvo::club {

std::shared_ptr<SociosViewController> SociosViewController::make() {
    return std::shared_ptr<SociosViewController>(new SociosViewController());
}

bool SociosViewController::takeFromBoardShop(common::BoardHandBack kind,
                                             const common::Reply& reply) {
    if (kind != common::BoardHandBack::Socios) {
        return false;
    }
    setDictSocios(reply);
    return true;
}

} // namespace zarvo::club
