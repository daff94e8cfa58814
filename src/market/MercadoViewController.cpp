#include "market/MercadoViewController.h"

namespace zarvo::market {

std::shared_ptr<MercadoViewController> MercadoViewController::make() {
    return std::shared_ptr<MercadoViewController>(new MercadoViewController());
}

} // namespace zarvo::market
