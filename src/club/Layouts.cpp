#include "club/Layouts.h"

#include "club/DirectivaViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/TrabajosViewController.h"
#include "common/PlaceholderScreen.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;

// Each one in the file named after its layout.
void buildDirectivaLayout(DirectivaViewController& owner, ui::Layout& layout);
void buildTableCellDirectivaLayout(DirectivaViewController& owner, ui::Layout& layout);
void buildInstalacionesLayout(InstalacionesViewController& owner, ui::Layout& layout);
void buildTableCellInstalacionesLayout(InstalacionesViewController& owner, ui::Layout& layout);
void buildTableCellConstruirLayout(InstalacionesViewController& owner, ui::Layout& layout);
void buildTableCellMasTerrenosLayout(InstalacionesViewController& owner, ui::Layout& layout);
void buildTableCellItemsLayout(InstalacionesViewController& owner, ui::Layout& layout);
void buildTrabajosLayout(TrabajosViewController& owner, ui::Layout& layout);
void buildTableCellTrabajosLayout(TrabajosViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("Directiva", &buildDirectivaLayout);
    ui::registerLayout("TableCellDirectiva", &buildTableCellDirectivaLayout);
    ui::registerLayout("Instalaciones", &buildInstalacionesLayout);
    ui::registerLayout("TableCellInstalaciones", &buildTableCellInstalacionesLayout);
    ui::registerLayout("TableCellConstruir", &buildTableCellConstruirLayout);
    ui::registerLayout("TableCellMasTerrenos", &buildTableCellMasTerrenosLayout);
    ui::registerLayout("TableCellItems", &buildTableCellItemsLayout);
    ui::registerLayout("Trabajos", &buildTrabajosLayout);
    ui::registerLayout("TableCellTrabajos", &buildTableCellTrabajosLayout);
    // The screens not built yet share the stand-in layout.
    ui::registerLayout("Banco", &common::buildPlaceholderLayout);
    ui::registerLayout("Entradas", &common::buildPlaceholderLayout);
    ui::registerLayout("Socios", &common::buildPlaceholderLayout);
    ui::registerLayout("Premios", &common::buildPlaceholderLayout);
}

} // namespace zarvo::club
