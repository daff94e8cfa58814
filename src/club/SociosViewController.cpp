#include "club/SociosViewController.h"

namespace zarvo::club {

std::shared_ptr<SociosViewController> SociosViewController::make() {
    return std::shared_ptr<SociosViewController>(new SociosViewController());
}

} // namespace zarvo::club
