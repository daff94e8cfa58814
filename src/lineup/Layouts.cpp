/*
 * Ties each layout name to the function that builds its views. Screens and table cells ask for a
 * layout by name, so registerLayouts has to run before the first of them loads. The builders are
 * free functions defined in other source files and declared here, so a signature that differs from
 * its definition shows up only when linking.
 */
#include "lineup/Layouts.h"

#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "lineup/AlineacionViewController.h"
#include "lineup/ConvocatoriaViewController.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;

// Each one in the file named after its layout (ConvocatoriaLayout.cpp, ...).
void buildConvocatoriaLayout(ConvocatoriaViewController& owner, ui::Layout& layout);
void buildTableCellConvocatoriaLayout(ConvocatoriaViewController& owner, ui::Layout& layout);
// Builds the same cell class as the plain row above it, also with the view controller as owner.
void buildTableCellConvocatoriaTopLayout(ConvocatoriaViewController& owner, ui::Layout& layout);
void buildModificarConvocatoriaLayout(ModificarConvocatoriaViewController& owner,
                                      ui::Layout& layout);
void buildTableCellModConvocatoriaLayout(ModificarConvocatoriaViewController& owner,
                                         ui::Layout& layout);
void buildAjusteAlineacionLayout(AjusteAlineacionViewController& owner, ui::Layout& layout);
void buildTableCellModAlineacionLayout(AjusteAlineacionViewController& owner, ui::Layout& layout);

void buildAlineacionLayout(AlineacionViewController& owner, ui::Layout& layout);
void buildAjusteBanquilloLayout(AjusteBanquilloViewController& owner, ui::Layout& layout);
void buildTableCellModSuplentesLayout(AjusteBanquilloViewController& owner, ui::Layout& layout);

// The names are plain strings that the compiler cannot check: each must match, letter for letter,
// the one a screen gives its base class or a table gives for its cells.
void registerLayouts() {
    // The line-up view and the bench order.
    ui::registerLayout("Alineacion", &buildAlineacionLayout);
    ui::registerLayout("AjusteBanquillo", &buildAjusteBanquilloLayout);
    ui::registerLayout("TableCellModSuplentes", &buildTableCellModSuplentesLayout);
    // The call-up view and its editor.
    ui::registerLayout("Convocatoria", &buildConvocatoriaLayout);
    ui::registerLayout("TableCellConvocatoria", &buildTableCellConvocatoriaLayout);
    // Asked for by ConvocatoriaViewController::cellForRow for row 0 of section 0 only.
    ui::registerLayout("TableCellConvocatoriaTop", &buildTableCellConvocatoriaTopLayout);
    ui::registerLayout("ModificarConvocatoria", &buildModificarConvocatoriaLayout);
    ui::registerLayout("TableCellModConvocatoria", &buildTableCellModConvocatoriaLayout);
    // The starting-eleven editor.
    ui::registerLayout("AjusteAlineacion", &buildAjusteAlineacionLayout);
    ui::registerLayout("TableCellModAlineacion", &buildTableCellModAlineacionLayout);
}

} // namespace zarvo::lineup
