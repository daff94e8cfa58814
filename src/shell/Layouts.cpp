#include "shell/Layouts.h"

#include "common/Layouts.h"
#include "platform/ui/Layout.h"
#include "shell/LoginViewController.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace ui = platform::ui;

// Each one in the file named after its layout (MainWindowLayout.cpp, ...).
void buildMainWindowLayout(ZarvoAppDelegate& owner, ui::Layout& layout);
void buildLoginLayout(LoginViewController& owner, ui::Layout& layout);
void buildRootLayout(RootViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("MainWindow", &buildMainWindowLayout);
    ui::registerLayout("Login", &buildLoginLayout);
    ui::registerLayout("Root", &buildRootLayout);
}

void registerAllLayouts() {
    common::registerLayouts();
    registerLayouts();
}

} // namespace zarvo::shell
