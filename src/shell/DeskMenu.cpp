/*
 * Pushes menu screens on the opener's navigation stack and shows refused replies as alerts.
 */
#include "shell/DeskMenu.h"

#include "common/FailureAlert.h"
#include "common/Texts.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::shell::desk {

void push(platform::ui::ViewController& opener, const platform::ui::ViewControllerPtr& screen,
          bool animated, bool hideBar) {
    auto nav = opener.navigationController();
    // An opener outside a navigation controller, or a screen already on the stack, ends the call
    // here, so the bar is left as it was too.
    if (!nav || nav->indexOf(screen.get()) >= 0) {
        return;
    }
    nav->push(screen, animated);
    if (hideBar) {
        nav->setNavigationBarHidden(true, true);
    }
}

void showRefusal(const std::string& message, const platform::foundation::Value& textosComun,
                 platform::ui::AlertViewDelegate* desk) {
    common::showRefusalAlert(message, common::Texts::text(textosComun, "btn_aceptar"), desk);
}

} // namespace zarvo::shell::desk
