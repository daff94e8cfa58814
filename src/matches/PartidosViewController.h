#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::matches {

// The rivals list for challenges. A stand-in that keeps what it is handed.
class PartidosViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<PartidosViewController> make();
    const char* className() const override { return "PartidosViewController"; }

    void setDictPartidos(common::Reply reply) { dictPartidos = std::move(reply); }

    common::Reply dictPartidos;

protected:
    PartidosViewController() : PlaceholderScreen("Partidos", "portada", "partidos") {}
};

} // namespace zarvo::matches
