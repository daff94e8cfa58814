#include "market/OfertasRecibidasViewController.h"

namespace zarvo::market {

std::shared_ptr<OfertasRecibidasViewController> OfertasRecibidasViewController::make() {
    return std::shared_ptr<OfertasRecibidasViewController>(new OfertasRecibidasViewController());
}

} // namespace zarvo::market
