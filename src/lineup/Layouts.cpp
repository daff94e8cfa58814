#include "lineup/Layouts.h"

#include "common/PlaceholderScreen.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AlineacionViewController.h"
#include "lineup/ConvocatoriaViewController.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;

// Each one in the file named after its layout (ConvocatoriaLayout.cpp, ...).
void buildConvocatoriaLayout(ConvocatoriaViewController& owner, ui::Layout& layout);
void buildTableCellConvocatoriaLayout(ConvocatoriaViewController& owner, ui::Layout& layout);
void buildTableCellConvocatoriaTopLayout(ConvocatoriaViewController& owner, ui::Layout& layout);
void buildModificarConvocatoriaLayout(ModificarConvocatoriaViewController& owner,
                                      ui::Layout& layout);
void buildTableCellModConvocatoriaLayout(ModificarConvocatoriaViewController& owner,
                                         ui::Layout& layout);
void buildAjusteAlineacionLayout(AjusteAlineacionViewController& owner, ui::Layout& layout);
void buildTableCellModAlineacionLayout(AjusteAlineacionViewController& owner, ui::Layout& layout);

void buildAlineacionLayout(AlineacionViewController& owner, ui::Layout& layout);

void registerLayouts() {
    ui::registerLayout("Alineacion", &buildAlineacionLayout);
    // The call-up view and its editor.
    ui::registerLayout("Convocatoria", &buildConvocatoriaLayout);
    ui::registerLayout("TableCellConvocatoria", &buildTableCellConvocatoriaLayout);
    ui::registerLayout("TableCellConvocatoriaTop", &buildTableCellConvocatoriaTopLayout);
    ui::registerLayout("ModificarConvocatoria", &buildModificarConvocatoriaLayout);
    ui::registerLayout("TableCellModConvocatoria", &buildTableCellModConvocatoriaLayout);
    // The starting-eleven editor.
    ui::registerLayout("AjusteAlineacion", &buildAjusteAlineacionLayout);
    ui::registerLayout("TableCellModAlineacion", &buildTableCellModAlineacionLayout);
    // The screens not built yet share the stand-in layout.
    ui::registerLayout("AjusteBanquillo", &common::buildPlaceholderLayout);
}

} // namespace zarvo::lineup
