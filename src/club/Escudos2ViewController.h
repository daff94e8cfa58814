#pragma once

#include "club/TiendaEscudosViewController.h"

#include <memory>

namespace zarvo::club {

// The crest store of first-squad building, opened from its board shop under
// the compact header; its requests lay no overlay.
class Escudos2ViewController final : public TiendaEscudosViewController {
public:
    static constexpr EscudosKind kKind{true, "StoreKitManager", 0.0};
    static std::shared_ptr<Escudos2ViewController> make();
    const char* className() const override { return "Escudos2ViewController"; }

protected:
    Escudos2ViewController() : TiendaEscudosViewController("Escudos2", kKind) {}
};

} // namespace zarvo::club
