#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::squad {

// The season squad. A stand-in that keeps what it is handed.
class PlantillaViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<PlantillaViewController> make();
    const char* className() const override { return "PlantillaViewController"; }

    void setDictPlantilla(common::Reply reply) { dictPlantilla = std::move(reply); }

    common::Reply dictPlantilla;

protected:
    PlantillaViewController() : PlaceholderScreen("Plantilla", "comun", "cab_plantilla") {}
};

} // namespace zarvo::squad
