#include "club/Layouts.h"

#include "club/BancoViewController.h"
#include "club/DirectivaViewController.h"
#include "club/EntradasViewController.h"
#include "club/FinanzasViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/SociosFBViewController.h"
#include "club/SociosViewController.h"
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
void buildBancoLayout(BancoViewController& owner, ui::Layout& layout);
void buildSociosLayout(SociosViewController& owner, ui::Layout& layout);
void buildTableCellSociosLayout(SociosViewController& owner, ui::Layout& layout);
void buildSociosFBLayout(SociosFBViewController& owner, ui::Layout& layout);
void buildTableCellSociosFBLayout(SociosFBViewController& owner, ui::Layout& layout);
void buildEntradasLayout(EntradasViewController& owner, ui::Layout& layout);
void buildTableCellEntradasLayout(EntradasViewController& owner, ui::Layout& layout);
void buildFinanzasLayout(FinanzasViewController& owner, ui::Layout& layout);
void buildTableCellFinanzasLayout(FinanzasViewController& owner, ui::Layout& layout);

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
    // The prizes, not built yet, have the stand-in layout.
    ui::registerLayout("Premios", &common::buildPlaceholderLayout);
    // The bank, the members and friends, the ticket prices and the finances.
    ui::registerLayout("Banco", &buildBancoLayout);
    ui::registerLayout("Socios", &buildSociosLayout);
    ui::registerLayout("TableCellSocios", &buildTableCellSociosLayout);
    ui::registerLayout("SociosFB", &buildSociosFBLayout);
    ui::registerLayout("TableCellSociosFB", &buildTableCellSociosFBLayout);
    ui::registerLayout("Entradas", &buildEntradasLayout);
    ui::registerLayout("TableCellEntradas", &buildTableCellEntradasLayout);
    ui::registerLayout("Finanzas", &buildFinanzasLayout);
    ui::registerLayout("TableCellFinanzas", &buildTableCellFinanzasLayout);
}

} // namespace zarvo::club
