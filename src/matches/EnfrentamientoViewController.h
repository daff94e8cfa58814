#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::matches {

// The match-day result of the own team; kept by the second desk. A stand-in that keeps what it is
// handed.
class EnfrentamientoViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<EnfrentamientoViewController> make();
    const char* className() const override { return "EnfrentamientoViewController"; }

    void setCallCalendario(int value) { callCalendario = value; }
    void setDictAlineacion(common::Reply reply) { dictAlineacion = std::move(reply); }

    int callCalendario = 0;
    common::Reply dictAlineacion;

    // With callCalendario 1 back pops one screen, else it goes to the home desk.
    void volver() override;

protected:
    EnfrentamientoViewController() : PlaceholderScreen("Enfrentamiento", "comun", "ult._jornada") {}
};

} // namespace zarvo::matches
