#include "lineup/Layouts.h"

#include "common/PlaceholderScreen.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;

void registerLayouts() {
    // The screens not built yet share the stand-in layout.
    ui::registerLayout("Convocatoria", &common::buildPlaceholderLayout);
    ui::registerLayout("Alineacion", &common::buildPlaceholderLayout);
    ui::registerLayout("AjusteAlineacion", &common::buildPlaceholderLayout);
    ui::registerLayout("AjusteBanquillo", &common::buildPlaceholderLayout);
}

} // namespace zarvo::lineup
