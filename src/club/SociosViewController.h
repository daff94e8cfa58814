#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The members. A stand-in that keeps what it is handed.
class SociosViewController final : public common::PlaceholderScreen,
                                   public common::BoardShopReceiver {
public:
    static std::shared_ptr<SociosViewController> make();
    const char* className() const override { return "SociosViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDict(common::Reply reply) { dict = std::move(reply); }
    // The members fetched again by the board shop.
    void setDictSocios(common::Reply reply) { dictSocios = std::move(reply); }

    common::Reply dict;
    common::Reply dictSocios;

protected:
    SociosViewController() : PlaceholderScreen("Socios", "comun", "socios") {}
};

} // namespace zarvo::club
