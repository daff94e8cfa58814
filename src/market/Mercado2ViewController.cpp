#include "market/Mercado2ViewController.h"

namespace zarvo::market {

std::shared_ptr<Mercado2ViewController> Mercado2ViewController::make() {
    return std::shared_ptr<Mercado2ViewController>(new Mercado2ViewController());
}

} // namespace zarvo::market
