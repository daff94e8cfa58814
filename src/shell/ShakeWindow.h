#pragma once

#include "platform/ui/Window.h"

#include <string>

namespace zarvo::shell {

// The one window: posts "shake" with itself as object when a shake ends.
class ShakeWindow final : public platform::ui::Window {
public:
    const char* className() const override { return "ShakeWindow"; }
    void motionBegan(const std::string&) override {}
    void motionEnded(const std::string& kind) override;
    void motionCancelled(const std::string&) override {}
};

} // namespace zarvo::shell
