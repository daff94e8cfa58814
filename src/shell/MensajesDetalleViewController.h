#pragma once

#include "common/Banner.h"
#include "common/MessageDetail.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <memory>
#include <string>

namespace zarvo::shell {

// One message in full: delete it (unless it comes from the system) or open
// the match it is about. It sits on the stack over the inbox (element 1).
class MensajesDetalleViewController final : public common::Screen,
                                            public common::BannerHost,
                                            public common::MessageDetail {
public:
    static std::shared_ptr<MensajesDetalleViewController> make();
    const char* className() const override { return "MensajesDetalleViewController"; }

    // The message reply; shown on the next appearance.
    void setDict(common::Reply reply) override { dict = std::move(reply); }

    void volver();
    void eliminarMensaje(platform::ui::Control& sender);
    void verReto(platform::ui::Control& sender);

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void clickedButton(platform::ui::AlertView& alert, int index) override;

    common::Reply dict, dictMensajes, dictDelete, dictPartido;
    platform::foundation::Value textosMensajes = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    int id_partido = 0;
    int idMen = 0;
    int idRem = 0;
    int idPest = 0;
    int btnEliminarTouch = 0;

    platform::ui::LabelPtr txtRemitente, lblRemitente, txtFecha, lblFecha, lblAsunto,
        lblDescripcion, txtTituloPantalla;
    std::shared_ptr<platform::ui::ScrollView> svDescripcion;
    platform::ui::ButtonPtr btnEliminar, btnVerPartido, btnAtras, btnHome, btnInfo, btnConsejos;

protected:
    MensajesDetalleViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
    void cargarDatos();
    void volverAction();
    void eliminarMensajeAction();
    void verRetoAction();
    // An unreadable reply says nothing of what the server did.
    void showUnreadable();
};

} // namespace zarvo::shell
