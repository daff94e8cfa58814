#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::market {

// The transfer-market search. A stand-in that keeps what it is handed.
class MercadoViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<MercadoViewController> make();
    const char* className() const override { return "MercadoViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    MercadoViewController() : PlaceholderScreen("Mercado", "comun", "fichar") {}
};

} // namespace zarvo::market
