// The layout files "Premios" and "Premios2": the prizes' table and the foot
// bar; the squad-building one sits under the compact header and takes its
// help from there.
#include "club/Premios2ViewController.h"
#include "club/PremiosViewController.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;

void buildPremiosLayout(PremiosViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Premios");
    // Under the club header.
    owner.tablaPremios = layout.add(root, "tablaPremios", ui::TableView::make({0, 66, 320, 350}));
    const auto bar = common::addScreenBar(layout, root, true);
    common::takeScreenBar(bar, owner);
    owner.toolBar = bar.bar;
    owner.toolBar->setName("toolBar");
}

void buildPremios2Layout(Premios2ViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Premios2");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    // Under the compact header; the banner takes its height off the table.
    owner.tablaPremios =
        layout.add(owner.contentView, "tablaPremios",
                   ui::TableView::make({0, 96, 320, Premios2ViewController::kBanner.tableHeight}));
    common::takeScreenBar(common::addScreenBar(layout, root, false), owner);
}

} // namespace zarvo::club
