#pragma once

#include "common/BoardShopReceiver.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// The challenge result. For now only what its openers hand it is kept, with a
// title and the way back and home; the result itself comes with the matches area.
class LanzarRetoViewController final : public common::Screen, public common::BoardShopReceiver {
public:
    static std::shared_ptr<LanzarRetoViewController> make();
    const char* className() const override { return "LanzarRetoViewController"; }

    // The whole result reply to show.
    void setDictSalida(common::Reply reply) { dictSalida = std::move(reply); }
    // 1: opened from an inbox message.
    void setCallMensajes(int value) { callMensajes = value; }
    void setError_ret(int value) { error_ret = value; }
    void setIdMensaje(int value) { idMensaje = value; }
    void setIdRemitente(int value) { idRemitente = value; }
    // 1: the board shop was left back to this screen.
    void setCallVolverDirectiva(int value) { callVolverDirectiva = value; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void requestFinished(const std::string&, const common::Reply&) override {}

    common::Reply dictSalida;
    int callMensajes = 0;
    int error_ret = 0;
    int idMensaje = 0;
    int idRemitente = 0;
    int callVolverDirectiva = 0;

    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome;

protected:
    LanzarRetoViewController() : Screen("LanzarReto") {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::matches
