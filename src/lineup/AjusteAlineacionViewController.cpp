#include "lineup/AjusteAlineacionViewController.h"

namespace zarvo::lineup {

std::shared_ptr<AjusteAlineacionViewController> AjusteAlineacionViewController::make() {
    return std::shared_ptr<AjusteAlineacionViewController>(new AjusteAlineacionViewController());
}

} // namespace zarvo::lineup
