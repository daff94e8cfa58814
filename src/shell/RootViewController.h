#pragma once

#include "common/Screen.h"

#include <memory>

namespace zarvo::shell {

// The home desk: the root of the navigation stack, under the login at start-up.
class RootViewController final : public common::Screen {
public:
    static std::shared_ptr<RootViewController> make();
    RootViewController() : Screen("Root") {}
    const char* className() const override { return "RootViewController"; }

    // Its requests come with the screens built on this one.
    void requestFinished(const std::string&, const common::Reply&) override {}
};

} // namespace zarvo::shell
