#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The ticket prices. A stand-in that keeps what it is handed.
class EntradasViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<EntradasViewController> make();
    const char* className() const override { return "EntradasViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    EntradasViewController() : PlaceholderScreen("Entradas", "comun", "entradas") {}
};

} // namespace zarvo::club
