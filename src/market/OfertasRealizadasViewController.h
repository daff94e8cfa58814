#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::market {

// The offers made. A stand-in that keeps what it is handed.
class OfertasRealizadasViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<OfertasRealizadasViewController> make();
    const char* className() const override { return "OfertasRealizadasViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    common::Reply dict;

protected:
    OfertasRealizadasViewController()
        : PlaceholderScreen("OfertasRealizadas", "comun", "ofertas_rea") {}
};

} // namespace zarvo::market
