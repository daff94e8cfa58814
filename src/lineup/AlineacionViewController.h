#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::lineup {

// The line-up view. A stand-in that keeps what it is handed.
class AlineacionViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<AlineacionViewController> make();
    const char* className() const override { return "AlineacionViewController"; }

    void setDictAlineacion(common::Reply reply) { dictAlineacion = std::move(reply); }

    common::Reply dictAlineacion;

protected:
    AlineacionViewController() : PlaceholderScreen("Alineacion", "comun", "cab_alineacion") {}
};

} // namespace zarvo::lineup
