#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"
#include "platform/ui/SegmentedControl.h"

#include <memory>

namespace zarvo::club {

// The facilities screen; kept by the home desk. A stand-in that keeps what it is handed.
class InstalacionesViewController final : public common::PlaceholderScreen,
                                          public common::BoardShopReceiver {
public:
    static std::shared_ptr<InstalacionesViewController> make();
    const char* className() const override { return "InstalacionesViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDictInst(common::Reply reply) { dictInst = std::move(reply); }

    common::Reply dictInst;

    // The category control, three segments; none before the view has loaded.
    platform::ui::SegmentedControlPtr scInst;

protected:
    InstalacionesViewController()
        : PlaceholderScreen("Instalaciones", "comun", "cab_instalaciones") {}
};

} // namespace zarvo::club
