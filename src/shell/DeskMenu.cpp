#include "shell/DeskMenu.h"

#include "common/SessionStore.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::shell::desk {

std::string body(const Fields& extra) {
    platform::foundation::FormBody form;
    form.add("misesion", common::SessionStore::misesion());
    for (const auto& [name, value] : extra) {
        form.add(name, value);
    }
    return form.str();
}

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
