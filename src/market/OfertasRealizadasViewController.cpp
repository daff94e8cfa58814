#include "market/OfertasRealizadasViewController.h"

namespace zarvo::market {

std::shared_ptr<OfertasRealizadasViewController> OfertasRealizadasViewController::make() {
    return std::shared_ptr<OfertasRealizadasViewController>(new OfertasRealizadasViewController());
}

} // namespace zarvo::market
