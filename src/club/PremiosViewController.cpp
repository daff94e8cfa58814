#include "club/PremiosViewController.h"

namespace zarvo::club {

std::shared_ptr<PremiosViewController> PremiosViewController::make() {
    return std::shared_ptr<PremiosViewController>(new PremiosViewController());
}

} // namespace zarvo::club
