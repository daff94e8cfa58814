#pragma once

#include "club/TiendaEscudosViewController.h"

#include <memory>

namespace zarvo::club {

// The crest store of the running season. The buttons that offer more crests
// show the new-version notice instead, so nothing opens it; shown, it lays
// the notice over itself and loads no catalogue.
class EscudosViewController final : public TiendaEscudosViewController {
public:
    static constexpr EscudosKind kKind{false, "AppStore Message", 1.0};
    static std::shared_ptr<EscudosViewController> make();
    const char* className() const override { return "EscudosViewController"; }

protected:
    EscudosViewController() : TiendaEscudosViewController("Escudos", kKind) {}
};

} // namespace zarvo::club
