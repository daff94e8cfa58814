#include "squad/ConfeccionarPlantillaViewController.h"

namespace zarvo::squad {

std::shared_ptr<ConfeccionarPlantillaViewController> ConfeccionarPlantillaViewController::make() {
    return std::shared_ptr<ConfeccionarPlantillaViewController>(
        new ConfeccionarPlantillaViewController());
}

} // namespace zarvo::squad
