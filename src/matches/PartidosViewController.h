#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::matches {

// The rivals list for challenges. A stand-in that keeps what it is handed.
class PartidosViewController final : public common::PlaceholderScreen,
                                     public common::BoardShopReceiver {
public:
    static std::shared_ptr<PartidosViewController> make();
    const char* className() const override { return "PartidosViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDictPartidos(common::Reply reply) { dictPartidos = std::move(reply); }

    common::Reply dictPartidos;

protected:
    PartidosViewController() : PlaceholderScreen("Partidos", "portada", "partidos") {}
};

} // namespace zarvo::matches
