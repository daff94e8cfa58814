#include "club/EntradasViewController.h"

namespace zarvo::club {

std::shared_ptr<EntradasViewController> EntradasViewController::make() {
    return std::shared_ptr<EntradasViewController>(new EntradasViewController());
}

} // namespace zarvo::club
