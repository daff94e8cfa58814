#include "shell/RootViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

std::shared_ptr<RootViewController> RootViewController::make() {
    return std::make_shared<RootViewController>();
}

} // namespace zarvo::shell
