#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::squad {

// The player search of first-squad building; created, kept and pushed by the squad-building
// screen, which hands it no data. A stand-in until the search is built.
class CPBuscarJugadoresViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<CPBuscarJugadoresViewController> make();
    const char* className() const override { return "CPBuscarJugadoresViewController"; }

protected:
    CPBuscarJugadoresViewController()
        : PlaceholderScreen("CPBuscarJugadores", "comun", "cab_plantilla") {}
};

} // namespace zarvo::squad
