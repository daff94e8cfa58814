#include "squad/PlantillaViewController.h"

namespace zarvo::squad {

std::shared_ptr<PlantillaViewController> PlantillaViewController::make() {
    return std::shared_ptr<PlantillaViewController>(new PlantillaViewController());
}

} // namespace zarvo::squad
