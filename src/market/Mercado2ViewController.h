#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::market {

// The player shop; kept by the home desk. A stand-in that keeps what it is handed.
class Mercado2ViewController final : public common::PlaceholderScreen,
                                     public common::BoardShopReceiver {
public:
    static std::shared_ptr<Mercado2ViewController> make();
    const char* className() const override { return "Mercado2ViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    Mercado2ViewController() : PlaceholderScreen("Mercado2", "comun", "cab_fichajes") {}
};

} // namespace zarvo::market
