#include "squad/EntrenamientoViewController.h"

namespace zarvo::squad {

std::shared_ptr<EntrenamientoViewController> EntrenamientoViewController::make() {
    return std::shared_ptr<EntrenamientoViewController>(new EntrenamientoViewController());
}

} // namespace zarvo::squad
