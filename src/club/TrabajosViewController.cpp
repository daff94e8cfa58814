#include "club/TrabajosViewController.h"

namespace zarvo::club {

std::shared_ptr<TrabajosViewController> TrabajosViewController::make() {
    return std::shared_ptr<TrabajosViewController>(new TrabajosViewController());
}

} // namespace zarvo::club
