#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The bank. A stand-in that keeps what it is handed.
class BancoViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<BancoViewController> make();
    const char* className() const override { return "BancoViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    BancoViewController() : PlaceholderScreen("Banco", "comun", "cab_banco") {}
};

} // namespace zarvo::club
