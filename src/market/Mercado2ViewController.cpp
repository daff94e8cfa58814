#include "market/Mercado2ViewController.h"

namespace zarvo::market {

std::shared_ptr<Mercado2ViewController> Mercado2ViewController::make() {
    return std::shared_ptr<Mercado2ViewController>(new Mercado2ViewController());
}

bool Mercado2ViewController::takeFromBoardShop(common::BoardHandBack kind,
                                               const common::Reply& reply) {
    if (kind != common::BoardHandBack::Mercado) {
        return false;
    }
    setDict(reply);
    return true;
}

} // namespace zarvo::market
