#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The jobs screen. A stand-in that keeps what it is handed.
class TrabajosViewController final : public common::PlaceholderScreen,
                                     public common::BoardShopReceiver {
public:
    static std::shared_ptr<TrabajosViewController> make();
    const char* className() const override { return "TrabajosViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setEstado_ret(int value) { estado_ret = value; }
    // The rank shown; 0: the next reply shown decides.
    void setPostNiv(int value) { postNiv = value; }

    common::Reply dict;
    int postNiv = 0;
    int estado_ret = 0;

protected:
    TrabajosViewController() : PlaceholderScreen("Trabajos", "comun", "cab_trabajos") {}
};

} // namespace zarvo::club
