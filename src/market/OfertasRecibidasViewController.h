#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::market {

// The offers received. A stand-in that keeps what it is handed.
class OfertasRecibidasViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<OfertasRecibidasViewController> make();
    const char* className() const override { return "OfertasRecibidasViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    OfertasRecibidasViewController()
        : PlaceholderScreen("OfertasRecibidas", "comun", "ofertas_rec") {}
};

} // namespace zarvo::market
