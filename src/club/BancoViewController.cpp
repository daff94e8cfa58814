#include "club/BancoViewController.h"

namespace zarvo::club {

std::shared_ptr<BancoViewController> BancoViewController::make() {
    return std::shared_ptr<BancoViewController>(new BancoViewController());
}

} // namespace zarvo::club
