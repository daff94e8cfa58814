#pragma once

#include "platform/ui/ViewController.h"

#include <string>
#include <utility>
#include <vector>

namespace zarvo::shell::desk {

// What both desks do for their menus.
using Fields = std::vector<std::pair<std::string, std::string>>;

// "&misesion=%@" with the stored session array, then the extra fields.
std::string body(const Fields& extra = {});

// Pushes the screen on the opener's stack and hides the bar with animation;
// a kept screen already on the stack is not pushed twice.
void push(platform::ui::ViewController& opener, const platform::ui::ViewControllerPtr& screen,
          bool animated, bool hideBar);

} // namespace zarvo::shell::desk
