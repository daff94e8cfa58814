#include "shell/LoginViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

std::shared_ptr<LoginViewController> LoginViewController::make() {
    return std::make_shared<LoginViewController>();
}

} // namespace zarvo::shell
