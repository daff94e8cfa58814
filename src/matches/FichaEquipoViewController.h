#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::matches {

// The team card of a manager. A stand-in that keeps what it is handed.
class FichaEquipoViewController final : public common::PlaceholderScreen,
                                        public common::BoardShopReceiver {
public:
    static std::shared_ptr<FichaEquipoViewController> make();
    const char* className() const override { return "FichaEquipoViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    FichaEquipoViewController() : PlaceholderScreen("FichaEquipo", "comun", "cab_ficha") {}
};

} // namespace zarvo::matches
