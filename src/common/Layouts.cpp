#include "common/Layouts.h"

#include "common/Formation.h"
#include "platform/ui/Layout.h"

namespace zarvo::common {

namespace ui = platform::ui;

// Each one in the file named after its layout.
void buildCamposAlineacionLayout(FormationPitch& owner, ui::Layout& layout);
void buildCamposPartidoLayout(FormationPitch& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("CamposAlineacion", &buildCamposAlineacionLayout);
    ui::registerLayout("CamposPartido", &buildCamposPartidoLayout);
}

} // namespace zarvo::common
