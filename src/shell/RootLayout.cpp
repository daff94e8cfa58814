// The "Root" layout file: the home desk.
#include "platform/ui/Layout.h"
#include "shell/RootViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

void buildRootLayout(RootViewController&, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName("Root");
    root->setBackgroundColor(ui::Color::rgb255(14, 52, 30));
}

} // namespace zarvo::shell
