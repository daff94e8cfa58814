/*
 * Ties each layout name of this folder to the function that builds it. The builders are defined in
 * other source files and only declared here, so registerLayouts can take their addresses without a
 * shared header. Once registered, a name is enough to ask for a layout, as the prizes table does
 * when it loads "TableCellPremios" for a new cell. A builder then adds the views and stores them
 * in its owner's fields. Registration therefore has to come before the first screen or cell that
 * asks for its layout.
 */
#include "club/Layouts.h"

#include "club/BancoViewController.h"
#include "club/Directiva2ViewController.h"
#include "club/DirectivaViewController.h"
#include "club/EntradasViewController.h"
#include "club/FinanzasViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/Premios2ViewController.h"
#include "club/PremiosViewController.h"
#include "club/SociosFBViewController.h"
#include "club/SociosViewController.h"
#include "club/TiendaEscudosViewController.h"
#include "club/TrabajosViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;

// Each one in the file named after its layout.
void buildDirectivaLayout(DirectivaViewController& owner, ui::Layout& layout);
// Both board shops load the offer cell.
template <typename Owner> void buildTableCellDirectivaLayout(Owner& owner, ui::Layout& layout);
// This screen owns five layouts: its own and four for cells. All of them take the same owner type,
// because each cell layout hands its cell over through a field of the screen.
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
void buildDirectiva2Layout(Directiva2ViewController& owner, ui::Layout& layout);
void buildEscudosLayout(TiendaEscudosViewController& owner, ui::Layout& layout);
void buildTableCellEscudosLayout(TiendaEscudosViewController& owner, ui::Layout& layout);
void buildPremiosLayout(PremiosViewController& owner, ui::Layout& layout);
void buildPremios2Layout(Premios2ViewController& owner, ui::Layout& layout);
// The owner here is the base class of both prizes screens, so one cell layout serves "Premios" and
// "Premios2" alike.
void buildTableCellPremiosLayout(PremiosListaViewController& owner, ui::Layout& layout);

// The names are plain strings that the compiler can't check against their users. "Premios2", for
// example, must equal the name the Premios2ViewController constructor passes to its base.
void registerLayouts() {
    ui::registerLayout("Directiva", &buildDirectivaLayout);
    // Two screen classes load this cell, so no single owner type fits the builder. The lambda
    // takes the general owner and finds the concrete class at run time.
    ui::registerLayout("TableCellDirectiva", [](ui::LayoutOwner& owner, ui::Layout& layout) {
        if (auto* d = dynamic_cast<DirectivaViewController*>(&owner)) {
            // The template has no body in this file, so the file that defines it must instantiate
            // it for both owner types, or the link fails.
            buildTableCellDirectivaLayout(*d, layout);
        } else if (auto* d2 = dynamic_cast<Directiva2ViewController*>(&owner)) {
            buildTableCellDirectivaLayout(*d2, layout);
        } else {
            // An owner of neither class has no fields for this cell, so the mismatch is reported
            // under the layout's name.
            ui::layoutOwnerMismatch("TableCellDirectiva");
        }
    });
    ui::registerLayout("Directiva2", &buildDirectiva2Layout);
    // The twin crest stores share their layout and cell.
    ui::registerLayout("Escudos", &buildEscudosLayout);
    ui::registerLayout("Escudos2", &buildEscudosLayout);
    ui::registerLayout("TableCellEscudos", &buildTableCellEscudosLayout);
    ui::registerLayout("Premios", &buildPremiosLayout);
    // Unlike the crest stores, the two prizes screens have a builder each: the table starts at 66
    // under the club header but at 96 under the compact one.
    ui::registerLayout("Premios2", &buildPremios2Layout);
    ui::registerLayout("TableCellPremios", &buildTableCellPremiosLayout);
    ui::registerLayout("Instalaciones", &buildInstalacionesLayout);
    ui::registerLayout("TableCellInstalaciones", &buildTableCellInstalacionesLayout);
    ui::registerLayout("TableCellConstruir", &buildTableCellConstruirLayout);
    ui::registerLayout("TableCellMasTerrenos", &buildTableCellMasTerrenosLayout);
    ui::registerLayout("TableCellItems", &buildTableCellItemsLayout);
    ui::registerLayout("Trabajos", &buildTrabajosLayout);
    ui::registerLayout("TableCellTrabajos", &buildTableCellTrabajosLayout);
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
