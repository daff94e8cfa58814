#include "matches/LanzarRetoViewController.h"

#include "common/Texts.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::matches {

namespace ui = platform::ui;
using common::Texts;

std::shared_ptr<LanzarRetoViewController> LanzarRetoViewController::make() {
    return std::shared_ptr<LanzarRetoViewController>(new LanzarRetoViewController());
}

bool LanzarRetoViewController::takeFromBoardShop(common::BoardHandBack kind, const common::Reply&) {
    if (kind != common::BoardHandBack::VolverDirectiva) {
        return false;
    }
    setCallVolverDirectiva(1);
    setError_ret(1);
    return true;
}

void LanzarRetoViewController::viewDidLoad() {
    btnAtras->addTarget(this, "volver", ui::ControlEvent::TouchUpInside, lifetime(),
                        [this](ui::Control&) {
                            if (auto nav = navigationController()) {
                                nav->pop(true);
                            }
                        });
    btnHome->addTarget(this, "goHome", ui::ControlEvent::TouchUpInside, lifetime(),
                       [this](ui::Control&) {
                           if (auto nav = navigationController()) {
                               nav->popToRoot(true);
                           }
                       });
}

void LanzarRetoViewController::viewWillAppear(bool) {
    const auto comun = Texts::section("comun");
    btnAtras->setTitle(Texts::text(comun, "atras"));
    txtTituloPantalla->setText(Texts::text(comun, "cab_partidos"));
}

} // namespace zarvo::matches
