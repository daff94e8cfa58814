#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace zarvo::shell {

// The home desk: the root of the navigation stack, under the login at start-up.
class RootViewController final : public platform::ui::ViewController {
public:
    static std::shared_ptr<RootViewController> make();
    RootViewController() : ViewController("Root") {}
    const char* className() const override { return "RootViewController"; }

protected:
    void loadView() override;
};

} // namespace zarvo::shell
