#include "club/Layouts.h"

#include "club/DirectivaViewController.h"
#include "club/InstalacionesViewController.h"
#include "common/PlaceholderScreen.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;

void buildDirectivaLayout(DirectivaViewController& owner, ui::Layout& layout);
void buildTableCellDirectivaLayout(DirectivaViewController& owner, ui::Layout& layout);
void buildInstalacionesLayout(InstalacionesViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("Directiva", &buildDirectivaLayout);
    ui::registerLayout("TableCellDirectiva", &buildTableCellDirectivaLayout);
    // The screens not built yet share the stand-in layout.
    ui::registerLayout("Trabajos", &common::buildPlaceholderLayout);
    ui::registerLayout("Instalaciones", &buildInstalacionesLayout);
    ui::registerLayout("Banco", &common::buildPlaceholderLayout);
    ui::registerLayout("Entradas", &common::buildPlaceholderLayout);
    ui::registerLayout("Socios", &common::buildPlaceholderLayout);
    ui::registerLayout("Premios", &common::buildPlaceholderLayout);
}

} // namespace zarvo::club
