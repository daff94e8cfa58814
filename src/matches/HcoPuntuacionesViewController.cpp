#include "matches/HcoPuntuacionesViewController.h"

namespace zarvo::matches {

std::shared_ptr<HcoPuntuacionesViewController> HcoPuntuacionesViewController::make() {
    return std::shared_ptr<HcoPuntuacionesViewController>(new HcoPuntuacionesViewController());
}

} // namespace zarvo::matches
