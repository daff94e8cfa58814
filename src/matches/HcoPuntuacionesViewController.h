#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::matches {

// The score history by month and match-day. A stand-in that keeps what it is handed.
class HcoPuntuacionesViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<HcoPuntuacionesViewController> make();
    const char* className() const override { return "HcoPuntuacionesViewController"; }

    void setDictJornadas(common::Reply reply) { dictJornadas = std::move(reply); }

    common::Reply dictJornadas;

protected:
    HcoPuntuacionesViewController()
        : PlaceholderScreen("HcoPuntuaciones", "comun", "menu_calendario") {}
};

} // namespace zarvo::matches
