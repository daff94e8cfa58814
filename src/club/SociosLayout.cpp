// The "Socios" layout file: the total of members and the recruit button under
// the club header, the two rows of friends and others, the foot bar.
#include "club/SociosViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

// Fills the owner's view fields while it builds the tree, so the controller can use them once the
// layout is loaded. Frames are relative to the parent: the button at y 60 inside totalView, itself
// at y 70, lands at y 130 of the content.
void buildSociosLayout(SociosViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Socios");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const ui::ViewPtr content = owner.contentView;
    auto total = layout.add(content, "totalView", ui::View::make({8, 70, 304, 110}));
    total->setBackgroundColor(look::header());
    owner.txtTotalSocios =
        layout.add(total, "txtTotalSocios", look::centredLabel({8, 6, 288, 18}, look::body()));
    owner.txtTotalSocios->setTextColor(look::secondaryText());
    owner.lblSocios = layout.add(total, "lblSocios",
                                 look::centredLabel({8, 26, 288, 28}, ui::Font::boldSystem(22)));
    owner.btnCaptaSocios =
        layout.add(total, "btnCaptaSocios", look::filledButton({52, 60, 200, 44}, look::accent()));
    // The handler keeps a reference to the owner, so the owner must still exist whenever the
    // button fires.
    layout.connect(owner.btnCaptaSocios, owner, "CaptarSocios",
                   [&owner](ui::Control&) { owner.CaptarSocios(); });
    // The height fits exactly the two rows that numberOfRows reports: 2 * 50 = 100, from y 190 to
    // 290. Change them together.
    owner.tablaSocios =
        layout.add(content, "tablaSocios",
                   ui::TableView::make({8, 190, 304, 2 * SociosViewController::kRowHeight}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::club
