// The "DescatalogedView" and "ChangeVersionView" layout files: the new-version
// notices, a panel over a dimmed screen.
#include "common/Look.h"
#include "common/LookViews.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "shell/DescatalogedView.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Both notices use this button, and the caller connects its action.
ui::ButtonPtr closeButton(ui::Rect frame) {
    auto b = ui::Button::make(frame);
    b->setTitle("X");
    b->setTitleColor(look::text());
    b->setTitleFont(look::title());
    return b;
}

// The dimmed ground, the panel and its picture; returns the panel.
ui::ViewPtr ground(ui::View& notice, ui::Layout& layout, ui::Rect area) {
    // The dim colour goes on the notice itself, which covers the whole area, so the screen behind
    // shows through around the panel. shared_from_this() needs a notice already owned by a shared
    // pointer, as make() returns it.
    notice.setBackgroundColor(look::dim());
    auto panel = layout.add(notice.shared_from_this(), "panelNuevaVersion", ui::View::make(area));
    panel->setBackgroundColor(look::panel());
    // Centres the 64-point picture across the panel: with a width of 280, x is (280 - 64) / 2 =
    // 108. It ends at y 80, above the first label of both notices.
    layout.add(panel, "imgNuevaVersion",
               ui::ImageView::make(ui::Rect((area.width() - 64) / 2, 16, 64, 64),
                                   ui::Image::named("nueva_version.png")));
    return panel;
}

} // namespace

// Builds the tree that DescatalogedView::load() takes back as the last top-level object. Each view
// is both added under its name and stored in the notice's outlet, which awakeFromLayout relies on.
void buildDescatalogedViewLayout(ui::Layout& layout) {
    auto notice = layout.top(DescatalogedView::make(ui::Rect(0, 0, 320, 460)));
    notice->setName("DescatalogedView");
    // Centred in 320 by 460: 20 points are left at each side and 70 above and below.
    auto panel = ground(*notice, layout, ui::Rect(20, 70, 280, 320));
    // Positions from here on are relative to the panel. The rows must not overlap: this one ends
    // at 134 and the next starts at 138, that one ends at 238 and the button starts at 252.
    notice->txtDescripcion1 = layout.add(
        panel, "txtDescripcion1", look::centredLabel(ui::Rect(12, 90, 256, 44), look::title(), 2));
    notice->txtDescripcion2 = layout.add(
        panel, "txtDescripcion2", look::centredLabel(ui::Rect(12, 138, 256, 100), look::body(), 0));
    notice->btnDescarga = layout.add(
        panel, "btnDescarga", look::filledButton(ui::Rect(30, 252, 220, 48), look::accent()));
    // 236 + 44 = 280, so the button sits flush in the panel's top right corner.
    notice->btnClose = layout.add(panel, "btnClose", closeButton(ui::Rect(236, 0, 44, 44)));
    // The handlers hold a plain pointer; a shared one could keep the notice alive through its own
    // button.
    layout.connect(notice->btnDescarga, *notice, "openAppStore",
                   [n = notice.get()](ui::Control&) { n->openAppStore(); });
    layout.connect(notice->btnClose, *notice, "closeMethod",
                   [n = notice.get()](ui::Control&) { n->closeMethod(); });
}

void buildChangeVersionViewLayout(ui::Layout& layout) {
    auto notice = layout.top(ChangeVersionView::make(ui::Rect(0, 0, 320, 460)));
    notice->setName("ChangeVersionView");
    // 50 points taller than the other notice's panel, to make room for the extra lines; it ends at
    // y 420 of 460.
    auto panel = ground(*notice, layout, ui::Rect(20, 50, 280, 370));
    notice->txtDescripcion1 = layout.add(
        panel, "txtDescripcion1", look::centredLabel(ui::Rect(12, 88, 256, 36), look::body(), 2));
    notice->txtDescripcion2 = layout.add(
        panel, "txtDescripcion2", look::centredLabel(ui::Rect(12, 126, 256, 44), look::title(), 2));
    notice->txtDescripcion3 = layout.add(
        panel, "txtDescripcion3", look::centredLabel(ui::Rect(12, 172, 256, 96), look::body(), 0));
    notice->txtDescripcion4 =
        layout.add(panel, "txtDescripcion4",
                   look::centredLabel(ui::Rect(12, 270, 256, 20), look::caption(), 1));
    // Set here because awakeFromLayout fills only the other three labels and the button.
    notice->txtDescripcion4->setText("Zarvo 2");
    notice->txtDescripcion4->setTextColor(look::secondaryText());
    // Starts at 302, below the fourth label's end at 290, and ends at 350 inside the panel's 370.
    notice->btnDescarga = layout.add(
        panel, "btnDescarga", look::filledButton(ui::Rect(30, 302, 220, 48), look::accent()));
    notice->btnClose = layout.add(panel, "btnClose", closeButton(ui::Rect(236, 0, 44, 44)));
    layout.connect(notice->btnDescarga, *notice, "openAppStore",
                   [n = notice.get()](ui::Control&) { n->openAppStore(); });
    layout.connect(notice->btnClose, *notice, "closeMethod",
                   [n = notice.get()](ui::Control&) { n->closeMethod(); });
}

} // namespace zarvo::shell
