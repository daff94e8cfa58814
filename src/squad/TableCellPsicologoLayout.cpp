// The "TableCellPsicologo" layout file: one player of the psychologist, the
// training row with the confidence in front.
#include "platform/ui/Layout.h"
#include "squad/EntrenamientoViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;

void buildTrainingRow(EntrenamientoViewController& owner, ui::Layout& layout, bool psicologo);

void buildTableCellPsicologoLayout(EntrenamientoViewController& owner, ui::Layout& layout) {
    buildTrainingRow(owner, layout, true);
}

} // namespace zarvo::squad
