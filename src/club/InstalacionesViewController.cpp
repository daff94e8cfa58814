#include "club/InstalacionesViewController.h"

namespace zarvo::club {

std::shared_ptr<InstalacionesViewController> InstalacionesViewController::make() {
    return std::shared_ptr<InstalacionesViewController>(new InstalacionesViewController());
}

} // namespace zarvo::club
