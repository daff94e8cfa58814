/*
 * Turns the end of a shake into a notification; other kinds of motion are dropped.
 */
#include "shell/ShakeWindow.h"

#include "platform/foundation/NotificationCenter.h"

namespace zarvo::shell {

void ShakeWindow::motionEnded(const std::string& kind) {
    if (kind == "shake") {
        platform::foundation::NotificationCenter::defaultCenter().post("shake", this, {});
    }
}

} // namespace zarvo::shell
