#pragma once

#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::club {

// The jobs screen. A stand-in that keeps what it is handed.
class TrabajosViewController final : public common::PlaceholderScreen {
public:
    static std::shared_ptr<TrabajosViewController> make();
    const char* className() const override { return "TrabajosViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setEstado_ret(int value) { estado_ret = value; }

    common::Reply dict;
    int estado_ret = 0;

protected:
    TrabajosViewController() : PlaceholderScreen("Trabajos", "comun", "cab_trabajos") {}
};

} // namespace zarvo::club
