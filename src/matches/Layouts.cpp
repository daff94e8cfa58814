#include "matches/Layouts.h"

#include "matches/LanzarRetoViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;

void buildLanzarRetoLayout(LanzarRetoViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("LanzarReto", &buildLanzarRetoLayout);
}

} // namespace zarvo::matches
