#include "market/Layouts.h"

#include "common/PlaceholderScreen.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;

void registerLayouts() {
    // The screens not built yet share the stand-in layout.
    ui::registerLayout("Mercado2", &common::buildPlaceholderLayout);
    ui::registerLayout("Mercado", &common::buildPlaceholderLayout);
    ui::registerLayout("OfertasRealizadas", &common::buildPlaceholderLayout);
    ui::registerLayout("OfertasRecibidas", &common::buildPlaceholderLayout);
}

} // namespace zarvo::market
