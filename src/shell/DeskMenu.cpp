#include "shell/DeskMenu.h"

#include "platform/ui/NavigationController.h"

namespace zarvo::shell::desk {

void push(platform::ui::ViewController& opener, const platform::ui::ViewControllerPtr& screen,
          bool animated, bool hideBar) {
    auto nav = opener.navigationController();
    if (!nav || nav->indexOf(screen.get()) >= 0) {
        return;
    }
    nav->push(screen, animated);
    if (hideBar) {
        nav->setNavigationBarHidden(true, true);
    }
}

} // namespace zarvo::shell::desk
