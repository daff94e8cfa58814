// The "SociosFB" layout file: the friends who play, under the club header, and
// the foot bar.
#include "club/SociosFBViewController.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;

void buildSociosFBLayout(SociosFBViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "SociosFB");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.tablaSocios =
        layout.add(owner.contentView, "tablaSocios",
                   ui::TableView::make({0, 64, 320, SociosFBViewController::kTableHeight}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::club
