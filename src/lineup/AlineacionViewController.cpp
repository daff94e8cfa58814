#include "lineup/AlineacionViewController.h"

namespace zarvo::lineup {

std::shared_ptr<AlineacionViewController> AlineacionViewController::make() {
    return std::shared_ptr<AlineacionViewController>(new AlineacionViewController());
}

} // namespace zarvo::lineup
