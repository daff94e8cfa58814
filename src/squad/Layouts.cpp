/*
 * Ties each layout name of the squad screens and their table cells to the function that builds it,
 * so that the rest of the program can ask for a layout by name. The builders are only declared
 * here and defined one per file, so a changed signature has to be changed in both places or the
 * link fails. registerLayouts has to run before the first of these layouts is loaded.
 */
#include "squad/Layouts.h"

#include "platform/ui/Layout.h"
#include "squad/CPBuscarJugadoresViewController.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "squad/EntrenamientoViewController.h"
#include "squad/FichaJugadorViewController.h"
#include "squad/PlantillaViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;

// Each one in the file named after its layout (PlantillaLayout.cpp, ...).
void buildPlantillaLayout(PlantillaViewController& owner, ui::Layout& layout);
// A cell builder takes the screen's controller as its owner, the same type as the builder of the
// screen itself, not a cell type.
void buildTableCellPlantillaLayout(PlantillaViewController& owner, ui::Layout& layout);
void buildFichaJugadorLayout(FichaJugadorViewController& owner, ui::Layout& layout);
void buildTableCellInfoJugadorLayout(FichaJugadorViewController& owner, ui::Layout& layout);
void buildTableCellEntFisicoLayout(FichaJugadorViewController& owner, ui::Layout& layout);
void buildTableCellDespedirLayout(FichaJugadorViewController& owner, ui::Layout& layout);
void buildEntrenamientoLayout(EntrenamientoViewController& owner, ui::Layout& layout);
void buildTableCellEntrenamientoLayout(EntrenamientoViewController& owner, ui::Layout& layout);
void buildTableCellPsicologoLayout(EntrenamientoViewController& owner, ui::Layout& layout);
void buildConfeccionarPlantillaLayout(ConfeccionarPlantillaViewController& owner,
                                      ui::Layout& layout);
void buildTableCellConfPlantillaLayout(ConfeccionarPlantillaViewController& owner,
                                       ui::Layout& layout);

void buildCPBuscarJugadoresLayout(CPBuscarJugadoresViewController& owner, ui::Layout& layout);
void buildTableCellCPBusJugLayout(CPBuscarJugadoresViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("Plantilla", &buildPlantillaLayout);
    ui::registerLayout("TableCellPlantilla", &buildTableCellPlantillaLayout);
    // The controller passes this same string to its Screen base. The compiler does not compare the
    // two, so rename them together.
    ui::registerLayout("FichaJugador", &buildFichaJugadorLayout);
    // This name and the next two are the ones kRows lists for the sections of the player card.
    ui::registerLayout("TableCellInfoJugador", &buildTableCellInfoJugadorLayout);
    ui::registerLayout("TableCellEntFisico", &buildTableCellEntFisicoLayout);
    ui::registerLayout("TableCellDespedir", &buildTableCellDespedirLayout);
    ui::registerLayout("Entrenamiento", &buildEntrenamientoLayout);
    ui::registerLayout("TableCellEntrenamiento", &buildTableCellEntrenamientoLayout);
    ui::registerLayout("TableCellPsicologo", &buildTableCellPsicologoLayout);
    ui::registerLayout("ConfeccionarPlantilla", &buildConfeccionarPlantillaLayout);
    ui::registerLayout("TableCellConfPlantilla", &buildTableCellConfPlantillaLayout);
    ui::registerLayout("CPBuscarJugadores", &buildCPBuscarJugadoresLayout);
    ui::registerLayout("TableCellCPBusJug", &buildTableCellCPBusJugLayout);
}

} // namespace zarvo::squad
