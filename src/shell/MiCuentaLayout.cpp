// The "MiCuenta" layout file: the account screen.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "shell/MiCuentaViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

ui::LabelPtr caption(ui::Layout& layout, const ui::ViewPtr& parent, const char* name, float y) {
    return layout.add(parent, name,
                      look::label({12, y, 296, 16}, look::caption(), look::secondaryText()));
}

// The value ends at x = 12 + 208 = 220, 8 points short of the button that change places at 228.
ui::LabelPtr value(ui::Layout& layout, const ui::ViewPtr& parent, const char* name, float y) {
    return layout.add(parent, name, look::label({12, y, 208, 28}, ui::Font::boldSystem(16)));
}

ui::ButtonPtr change(ui::Layout& layout, const ui::ViewPtr& parent, const char* name, float y) {
    auto b = layout.add(parent, name, look::button({228, y, 80, 36}, look::accent()));
    b->setTitleFont(ui::Font::boldSystem(13));
    return b;
}

} // namespace

// Order matters: views added later lie over earlier ones, so the full-size background button comes
// first, then the panels, then labels and controls. btnMod1 and btnMod3 get no action here,
// because the view controller swaps theirs while it runs.
void buildMiCuentaLayout(MiCuentaViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "MiCuenta");
    auto content = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.contentView = content;
    // A tap beside the rows closes the keyboard.
    auto background = layout.add(content, "fondo", ui::Button::make(content->bounds()));
    // Lets the tap area grow and shrink with the height of its parent.
    background->setAutoresizingMask(ui::Autoresizing::FlexibleHeight);
    layout.connect(background, owner, "backgroundTap",
                   [&owner](ui::Control& sender) { owner.backgroundTap(sender); });

    // Under the club header: the user id on a card of its own, then one row
    // per setting. The name row sits low enough to stay in sight when the view
    // rises for the keyboard; the last row ends where the banner begins.
    const float rows[4] = {70, 202, 258, 314};
    // Each panel ends before the next begins: 70 + 126 = 196 against 202, 202 + 52 = 254 against
    // 258, 258 + 52 = 310 against 314. The last one ends at 366. The positions below are offsets
    // from these rows.
    const float heights[4] = {126, 52, 52, 52};
    for (int i = 0; i < 4; ++i) {
        auto panel = layout.add(content, "", ui::View::make({6, rows[i], 308, heights[i]}));
        panel->setBackgroundColor(look::header());
        // The panels lie over the background button; with interaction off they let a tap through
        // to it.
        panel->setUserInteractionEnabled(false);
    }
    owner.txtTit1 = caption(layout, content, "txtTit1", rows[0] + 8);
    owner.lblId = layout.add(content, "lblId",
                             look::label({12, rows[0] + 40, 296, 48}, ui::Font::boldSystem(36)));
    owner.lblId->setTextAlignment(ui::TextAlignment::Center);
    owner.txtTit2 = caption(layout, content, "txtTit2", rows[1] + 3);
    owner.lblNombre = value(layout, content, "lblNombre", rows[1] + 19);
    // The field has the same frame as lblNombre and starts hidden: EditarNombre and CambiarNombre
    // show one and hide the other.
    owner.txtNewNombre =
        layout.add(content, "txtNewNombre", ui::TextField::make({12, rows[1] + 19, 208, 28}));
    owner.txtNewNombre->setBackgroundColor(ui::Color::whiteColor());
    owner.txtNewNombre->setTextColor(look::ink());
    owner.txtNewNombre->setFont(look::body());
    owner.txtNewNombre->setReturnKeyType(ui::ReturnKeyType::Done);
    owner.txtNewNombre->setHidden(true);
    // Fires on the Done key, which only puts the keyboard away; the name is sent by btnMod1 or by
    // a background tap.
    layout.connect(
        owner.txtNewNombre, owner, "textFieldDoneEditing",
        [&owner](ui::Control& sender) { owner.textFieldDoneEditing(sender); },
        ui::ControlEvent::EditingDidEndOnExit);
    // Centred in the row: 8 above, 36 of button and 8 below make the 52 of the panel.
    owner.btnMod1 = change(layout, content, "btnMod1", rows[1] + 8);
    owner.txtTit3 = caption(layout, content, "txtTit3", rows[2] + 3);
    owner.lblIdioma = value(layout, content, "lblIdioma", rows[2] + 19);
    owner.btnMod2 = change(layout, content, "btnMod2", rows[2] + 8);
    layout.connect(owner.btnMod2, owner, "createPicker",
                   [&owner](ui::Control& sender) { owner.createPicker(sender); });

    owner.lblLogoutDelete = layout.add(content, "lblLogoutDelete",
                                       look::label({12, rows[3], 172, 52}, ui::Font::system(13)));
    owner.lblLogoutDelete->setNumberOfLines(2);
    owner.lblLogoutDelete->setLineBreakMode(ui::LineBreak::WordWrap);
    // Title and action are left open, since cargarDatos makes this the logout or the delete button
    // from the stored record.
    owner.btnMod3 =
        layout.add(content, "btnMod3",
                   look::button({188, rows[3] + 8, 120, 36}, ui::Color::rgb255(170, 30, 30)));
    owner.btnMod3->setTitleFont(ui::Font::boldSystem(13));

    const auto bar = common::addScreenBar(layout, root, false);
    owner.btnAtras = bar.btnAtras;
    owner.btnHome = bar.btnHome;
    owner.txtTituloPantalla = bar.txtTituloPantalla;
}

} // namespace zarvo::shell
