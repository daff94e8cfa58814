#pragma once

#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>

namespace zarvo::shell {

// The home desk: the root of the navigation stack, under the login at start-up.
class RootViewController final : public common::Screen {
public:
    static std::shared_ptr<RootViewController> make();
    const char* className() const override { return "RootViewController"; }

    // Its requests come with the screens built on this one.
    void requestFinished(const std::string&, const common::Reply&) override {}

    // The action button's two targets, set by the header fill; their
    // requests belong to the desk's menu.
    void convocatoriaView(platform::ui::Control& sender);
    void alineacionView(platform::ui::Control& sender);

    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosCabecera = platform::foundation::Value::object();
    platform::foundation::Value textosPortada = platform::foundation::Value::object();

    // What the header fill writes: the match-day score, the action button, badges.
    platform::ui::ButtonPtr btnEnfrentamiento, btnAccion, btnMensajes;
    platform::ui::LabelPtr lblPuntosJornada, lblMsgSinLeer, lblInstSinRecoger;
    platform::ui::ImageViewPtr imgFlecha, imgMsgSinLeer, imgInstSinRecoger;

protected:
    RootViewController() : Screen("Root") {}
    void viewDidLoad() override;
};

} // namespace zarvo::shell
