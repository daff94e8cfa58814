/*
 * Ties layout names to the functions that build them, for the screens and table cells of the
 * matches folder. The builders are declared here by hand and defined elsewhere, and
 * registerLayouts hands each name and function address to the ui layer. Screens then ask by name:
 * PartidosViewController gives "Partidos" to its base class and "TableCellPartidos" when it needs
 * a row. Registration therefore has to run before the first of these screens builds its views.
 */
#include "matches/Layouts.h"

#include "matches/EnfrentamientoViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "matches/RankingViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;

// Each one in the file named after its layout.
void buildLanzarRetoLayout(LanzarRetoViewController& owner, ui::Layout& layout);
// A cell builder takes the screen that shows the table as its owner, not the cell, so the cell's
// buttons can be connected to that screen. The definitions are not checked against these lines by
// a common header: if a builder's parameters change in one place alone, the program still compiles
// and fails at link time.
void buildTableCellAccionesLayout(LanzarRetoViewController& owner, ui::Layout& layout);
void buildTableCellVGLayout(LanzarRetoViewController& owner, ui::Layout& layout);
void buildFichaEquipoLayout(FichaEquipoViewController& owner, ui::Layout& layout);
void buildTableCellFichaEquipoTopLayout(FichaEquipoViewController& owner, ui::Layout& layout);
void buildTableCellFichaEquipoTitLayout(FichaEquipoViewController& owner, ui::Layout& layout);
void buildTableCellFichaEquipoVGLayout(FichaEquipoViewController& owner, ui::Layout& layout);
void buildTableCellFichaEquipoLayout(FichaEquipoViewController& owner, ui::Layout& layout);
void buildPartidosLayout(PartidosViewController& owner, ui::Layout& layout);
void buildTableCellPartidosLayout(PartidosViewController& owner, ui::Layout& layout);
void buildEnfrentamientoLayout(EnfrentamientoViewController& owner, ui::Layout& layout);
void buildTableCellEnfrentamientoLayout(EnfrentamientoViewController& owner, ui::Layout& layout);
void buildTableCellEnfrentamientoBottomLayout(EnfrentamientoViewController& owner,
                                              ui::Layout& layout);
void buildTableCellRecaTopLayout(EnfrentamientoViewController& owner, ui::Layout& layout);
void buildTableCellRecaudacionesLayout(EnfrentamientoViewController& owner, ui::Layout& layout);
void buildTableCellRecaTotalLayout(EnfrentamientoViewController& owner, ui::Layout& layout);
void buildRankingLayout(RankingViewController& owner, ui::Layout& layout);
void buildTableCellRankingLayout(RankingViewController& owner, ui::Layout& layout);
void buildHcoPuntuacionesLayout(HcoPuntuacionesViewController& owner, ui::Layout& layout);
void buildTableCellHcoPuntuacionesLayout(HcoPuntuacionesViewController& owner,
                                         ui::Layout& layout);

void registerLayouts() {
    // The string is the key and must match the caller's spelling exactly, because the compiler
    // cannot check it. A new layout needs both a declaration above and an entry here.
    ui::registerLayout("LanzarReto", &buildLanzarRetoLayout);
    ui::registerLayout("TableCellAcciones", &buildTableCellAccionesLayout);
    ui::registerLayout("TableCellVG", &buildTableCellVGLayout);
    ui::registerLayout("FichaEquipo", &buildFichaEquipoLayout);
    ui::registerLayout("TableCellFichaEquipoTop", &buildTableCellFichaEquipoTopLayout);
    ui::registerLayout("TableCellFichaEquipoTit", &buildTableCellFichaEquipoTitLayout);
    ui::registerLayout("TableCellFichaEquipoVG", &buildTableCellFichaEquipoVGLayout);
    ui::registerLayout("TableCellFichaEquipo", &buildTableCellFichaEquipoLayout);
    ui::registerLayout("Partidos", &buildPartidosLayout);
    // cellForRow in PartidosViewController passes this same name to reusableCell, so renaming it
    // means changing both.
    ui::registerLayout("TableCellPartidos", &buildTableCellPartidosLayout);
    ui::registerLayout("Enfrentamiento", &buildEnfrentamientoLayout);
    ui::registerLayout("TableCellEnfrentamiento", &buildTableCellEnfrentamientoLayout);
    ui::registerLayout("TableCellEnfrentamientoBottom", &buildTableCellEnfrentamientoBottomLayout);
    ui::registerLayout("TableCellRecaTop", &buildTableCellRecaTopLayout);
    ui::registerLayout("TableCellRecaudaciones", &buildTableCellRecaudacionesLayout);
    ui::registerLayout("TableCellRecaTotal", &buildTableCellRecaTotalLayout);
    ui::registerLayout("HcoPuntuaciones", &buildHcoPuntuacionesLayout);
    ui::registerLayout("TableCellHcoPuntuaciones", &buildTableCellHcoPuntuacionesLayout);
    ui::registerLayout("Ranking", &buildRankingLayout);
    ui::registerLayout("TableCellRanking", &buildTableCellRankingLayout);
}

} // namespace zarvo::matches
