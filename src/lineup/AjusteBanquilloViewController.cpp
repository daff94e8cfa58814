#include "lineup/AjusteBanquilloViewController.h"

namespace zarvo::lineup {

std::shared_ptr<AjusteBanquilloViewController> AjusteBanquilloViewController::make() {
    return std::shared_ptr<AjusteBanquilloViewController>(new AjusteBanquilloViewController());
}

} // namespace zarvo::lineup
