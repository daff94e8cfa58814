#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <string>

namespace zarvo::shell::desk {

// How both desks push the screens of their menus.
// Pushes the screen on the opener's stack and hides the bar with animation;
// a kept screen already on the stack is not pushed twice.
void push(platform::ui::ViewController& opener, const platform::ui::ViewControllerPtr& screen,
          bool animated, bool hideBar);

// The alert of a menu reply the server refused: its message, one button
// titled by the desk's "btn_aceptar" of `textosComun`, the desk its delegate.
void showRefusal(const std::string& message, const platform::foundation::Value& textosComun,
                 platform::ui::AlertViewDelegate* desk);

} // namespace zarvo::shell::desk
