#pragma once

#include "platform/ui/ViewController.h"

namespace zarvo::shell::desk {

// How both desks push the screens of their menus.
// Pushes the screen on the opener's stack and hides the bar with animation;
// a kept screen already on the stack is not pushed twice.
void push(platform::ui::ViewController& opener, const platform::ui::ViewControllerPtr& screen,
          bool animated, bool hideBar);

} // namespace zarvo::shell::desk
