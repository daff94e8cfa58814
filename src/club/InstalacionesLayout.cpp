// The "Instalaciones" layout file: the stand-in with its category control.
#include "club/InstalacionesViewController.h"
#include "common/Look.h"

namespace zarvo::club {

namespace ui = platform::ui;

void buildInstalacionesLayout(InstalacionesViewController& owner, ui::Layout& layout) {
    common::buildPlaceholderLayout(owner, layout);
    const auto& root = layout.topLevelObjects().front();
    owner.scInst = layout.add(
        root, "scInst", ui::SegmentedControl::make(ui::Rect(8, 114, 304, 32), {"1", "2", "3"}));
    owner.scInst->setSelectedSegmentIndex(0);
}

} // namespace zarvo::club
