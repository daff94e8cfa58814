#include "shell/RootViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

std::shared_ptr<RootViewController> RootViewController::make() {
    return std::make_shared<RootViewController>();
}

// The counterpart of the "Root" layout file.
void RootViewController::loadView() {
    auto root = ui::View::make(ui::Rect(0, 0, 320, 460));
    root->setName("Root");
    root->setBackgroundColor(ui::Color::rgb255(14, 52, 30));
    setView(root);
}

} // namespace zarvo::shell
