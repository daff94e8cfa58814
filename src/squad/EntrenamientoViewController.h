#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::squad {

// The physical and psychological training screen; kept by the second desk. A stand-in that keeps
// what it is handed.
class EntrenamientoViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<EntrenamientoViewController> make();
    const char* className() const override { return "EntrenamientoViewController"; }

    void setDictPlantilla(common::Reply reply) { dictPlantilla = std::move(reply); }
    void setCallEnt(int value) { callEnt = value; }
    void setCallPsico(int value) { callPsico = value; }

    common::Reply dictPlantilla;
    int callEnt = 0;
    int callPsico = 0;

protected:
    EntrenamientoViewController() : PlaceholderScreen("Entrenamiento", "comun", "fisico") {}
};

} // namespace zarvo::squad
