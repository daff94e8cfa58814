#include "matches/PartidosViewController.h"

namespace zarvo::matches {

std::shared_ptr<PartidosViewController> PartidosViewController::make() {
    return std::shared_ptr<PartidosViewController>(new PartidosViewController());
}

} // namespace zarvo::matches
