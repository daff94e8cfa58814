#include "shell/RootViewController.h"

#include "common/Texts.h"

namespace zarvo::shell {

namespace ui = platform::ui;

std::shared_ptr<RootViewController> RootViewController::make() {
    return std::shared_ptr<RootViewController>(new RootViewController());
}

void RootViewController::viewDidLoad() {
    textosComun = common::Texts::section("comun");
    textosCabecera = common::Texts::section("cabecera_iphone");
    textosPortada = common::Texts::section("portada");
}

void RootViewController::convocatoriaView(ui::Control&) {}

void RootViewController::alineacionView(ui::Control&) {}

} // namespace zarvo::shell
