#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::squad {

// The first-squad building screen; kept by the home desk. A stand-in that keeps what it is handed.
class ConfeccionarPlantillaViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<ConfeccionarPlantillaViewController> make();
    const char* className() const override { return "ConfeccionarPlantillaViewController"; }

protected:
    ConfeccionarPlantillaViewController()
        : PlaceholderScreen("ConfeccionarPlantilla", "comun", "cab_plantilla") {}
};

} // namespace zarvo::squad
