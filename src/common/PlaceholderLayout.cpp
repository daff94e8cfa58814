// The layout of the stand-in screens: the screens' bar with their title.
#include "common/Look.h"
#include "common/PlaceholderScreen.h"
#include "common/ScreenBar.h"

namespace zarvo::common {

namespace ui = platform::ui;

// Builds a root view with the shared bar and one centred line, and stores the controls in the
// owner's outlets. The buttons are wired last, since connect takes them from those outlets. The
// owner's viewDidLoad writes its texts through the same outlets, so this must have run before it.
void buildPlaceholderLayout(PlaceholderScreen& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName(owner.layoutName());
    root->setBackgroundColor(look::pitch());

    const ScreenBar bar = addScreenBar(layout, root, false);
    owner.btnAtras = bar.btnAtras;
    owner.btnHome = bar.btnHome;
    owner.txtTituloPantalla = bar.txtTituloPantalla;

    owner.lblComingSoon =
        layout.add(root, "lblComingSoon", ui::Label::make(ui::Rect(20, 220, 280, 24)));
    owner.lblComingSoon->setTextColor(look::secondaryText());
    owner.lblComingSoon->setFont(look::body());
    owner.lblComingSoon->setTextAlignment(ui::TextAlignment::Center);

    // The handlers hold the owner by reference. volver is virtual, so a derived screen's override
    // is what the back button runs.
    layout.connect(owner.btnAtras, owner, "volver", [&owner](ui::Control&) { owner.volver(); });
    layout.connect(owner.btnHome, owner, "irAInicio",
                   [&owner](ui::Control&) { owner.irAInicio(); });
}

} // namespace zarvo::common
