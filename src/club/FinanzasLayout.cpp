// The "Finanzas" layout file: income or expenses, the period button, the
// period's date and balance, the items' table and the foot bar (help only).
#include "club/FinanzasViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

void buildFinanzasLayout(FinanzasViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Finanzas");
    owner.scIngGas =
        layout.add(root, "scIngGas", ui::SegmentedControl::make({8, 68, 304, 36}, {"+", "-"}));
    owner.scIngGas->setSelectedSegmentIndex(FinanzasViewController::kIngresos);
    layout.connect(
        owner.scIngGas, owner, "IngresosGastos", [&owner](ui::Control&) { owner.IngresosGastos(); },
        ui::ControlEvent::ValueChanged);
    owner.btnTemporada =
        layout.add(root, "btnTemporada", look::filledButton({8, 110, 304, 44}, look::header()));
    owner.btnTemporada->setTitleFont(ui::Font::boldSystem(15));
    layout.connect(owner.btnTemporada, owner, "createPicker",
                   [&owner](ui::Control&) { owner.createPicker(); });
    owner.lblFechaJor = layout.add(
        root, "lblFechaJor", look::label({8, 158, 150, 22}, look::body(), look::secondaryText()));
    owner.lblBalance =
        layout.add(root, "lblBalance", look::label({160, 158, 152, 22}, ui::Font::boldSystem(16)));
    owner.lblBalance->setTextAlignment(ui::TextAlignment::Right);
    owner.tablaDatos = layout.add(root, "tablaDatos", ui::TableView::make({0, 184, 320, 232}));
    const auto bar = common::addScreenBar(layout, root, true);
    // The finances have help but no tips.
    bar.btnConsejos->removeFromSuperview();
    common::takeScreenBar(bar, owner);
}

} // namespace zarvo::club
