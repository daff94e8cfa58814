#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The members. A stand-in that keeps what it is handed.
class SociosViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<SociosViewController> make();
    const char* className() const override { return "SociosViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    SociosViewController() : PlaceholderScreen("Socios", "comun", "socios") {}
};

} // namespace zarvo::club
