#include "squad/Layouts.h"

#include "common/PlaceholderScreen.h"
#include "platform/ui/Layout.h"

namespace zarvo::squad {

namespace ui = platform::ui;

void registerLayouts() {
    // The screens not built yet share the stand-in layout.
    ui::registerLayout("Plantilla", &common::buildPlaceholderLayout);
    ui::registerLayout("Entrenamiento", &common::buildPlaceholderLayout);
    ui::registerLayout("ConfeccionarPlantilla", &common::buildPlaceholderLayout);
}

} // namespace zarvo::squad
