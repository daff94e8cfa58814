// The "Banco" layout file: the two amounts under the club header, the deposit
// and withdrawal blocks, the foot bar and the answer panel.
#include "club/BancoViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// A block's ground. It takes no touches, so a tap on it reaches the ground
// behind it and puts the keyboard away; its views sit beside it in `content`.
ui::Rect block(ui::Layout& layout, const ui::ViewPtr& content, const char* name, ui::Rect frame) {
    // The frame is in the coordinates of `content` and is returned unchanged, so that callers can
    // place the block's views with at().
    auto v = layout.add(content, name, ui::View::make(frame));
    v->setBackgroundColor(look::header());
    v->setUserInteractionEnabled(false);
    return frame;
}

// Turns an offset inside a block into a frame in `content`, which the views need because they are
// the block's siblings, not its children. With the box {8, 68, 304, 118}, at(box, 12, 24, 280, 28)
// gives {20, 92, 280, 28}.
ui::Rect at(ui::Rect box, float x, float y, float w, float h) {
    return {box.x() + x, box.y() + y, w, h};
}

void addAmounts(BancoViewController& owner, ui::Layout& layout, const ui::ViewPtr& content) {
    // The ground is added before the labels so that it lies behind them. Two pairs of caption and
    // amount follow, the second 56 points below the first; the last label ends at 68 + 80 + 28 =
    // 176, inside the block's lower edge at 186.
    const ui::Rect box = block(layout, content, "importesView", {8, 68, 304, 118});
    owner.txtDineroBanco =
        layout.add(content, "txtDineroBanco",
                   look::label(at(box, 12, 6, 280, 16), look::body(), look::secondaryText()));
    owner.lblDineroBanco = layout.add(content, "lblDineroBanco",
                                      look::label(at(box, 12, 24, 280, 28), look::bigNumber()));
    owner.txtDineroDisp =
        layout.add(content, "txtDineroDisp",
                   look::label(at(box, 12, 62, 280, 16), look::body(), look::secondaryText()));
    owner.lblDineroDisp = layout.add(content, "lblDineroDisp",
                                     look::label(at(box, 12, 80, 280, 28), look::bigNumber()));
}

// One operation in a column of its own: its title, the amount field, its
// button and a footnote. Raised over the keyboard it still clears the header.
void addOperation(BancoViewController& owner, ui::Layout& layout, const ui::ViewPtr& content,
                  float x, bool deposit) {
    // The block starts 8 points below the amounts, which end at 186, and runs to 360. Its width of
    // 148 leaves 8 points on both sides of the inner views, 132 wide.
    const ui::Rect box =
        block(layout, content, deposit ? "ingresoView" : "retiradaView", {x, 194, 148, 166});
    auto title = layout.add(content, deposit ? "txtTit1" : "txtTit2",
                            look::label(at(box, 8, 6, 132, 20), ui::Font::boldSystem(13)));
    auto field = layout.add(content, deposit ? "txtFieldIn" : "txtFieldOut",
                            ui::TextField::make(at(box, 8, 30, 132, 40)));
    field->setKeyboardType(ui::KeyboardType::NumberPad);
    field->setReturnKeyType(ui::ReturnKeyType::Done);
    field->setFont(ui::Font::boldSystem(18));
    field->setBackgroundColor(ui::Color::whiteColor());
    field->setTextColor(look::ink());
    auto button = layout.add(content, deposit ? "btnRealizar1" : "btnRealizar2",
                             look::filledButton(at(box, 8, 76, 132, 44), look::accent()));
    button->setTitleFont(ui::Font::boldSystem(15));
    // The footnote may take three lines in its 38 points and ends at 162 of the block's 166, so a
    // longer text or larger font needs a taller block.
    auto foot =
        layout.add(content, deposit ? "txtPie1" : "txtPie2",
                   look::label(at(box, 8, 124, 132, 38), look::caption(), look::secondaryText()));
    foot->setNumberOfLines(3);
    foot->setLineBreakMode(ui::LineBreak::WordWrap);

    // Both columns' buttons lead to the same action, and the sender tells it which one was tapped.
    // The lambdas hold the owner by reference, so it must outlive these controls.
    layout.connect(button, owner, "OperarAction",
                   [&owner](ui::Control& sender) { owner.OperarAction(sender); });
    // The event is named here because the field reports the end of editing, not a tap as the
    // button does.
    layout.connect(
        field, owner, "textFieldDoneEditing",
        [&owner](ui::Control& sender) { owner.textFieldDoneEditing(sender); },
        ui::ControlEvent::EditingDidEndOnExit);
    // The owner's members ending in 1 and txtFieldIn get the deposit column, those ending in 2 and
    // txtFieldOut the withdrawal. Both calls are needed to fill the whole set.
    if (deposit) {
        owner.txtTit1 = title;
        owner.txtFieldIn = field;
        owner.btnRealizar1 = button;
        owner.txtPie1 = foot;
    } else {
        owner.txtTit2 = title;
        owner.txtFieldOut = field;
        owner.btnRealizar2 = button;
        owner.txtPie2 = foot;
    }
}

void addAlertView(BancoViewController& owner, ui::Layout& layout) {
    // Unlike the blocks, this panel is the parent of its views, so the frames below count from its
    // own corner and at() is not used.
    auto box = look::overlayPanel(layout, "AlertView", owner.AlertView, {20, 96, 280, 256});
    owner.imgAlert = layout.add(box, "imgAlert", ui::ImageView::make({108, 14, 64, 64}));
    owner.imgAlert->setContentMode(ui::ContentMode::AspectFit);
    owner.txtDesc1 =
        layout.add(box, "txtDesc1", look::centredLabel({12, 84, 256, 60}, look::body(), 3));
    owner.txtDesc2 = layout.add(
        box, "txtDesc2", look::centredLabel({12, 146, 256, 40}, ui::Font::boldSystem(14), 2));
    // Centred by its numbers: 85 + 110 + 85 is the panel's width of 280, as is 108 + 64 + 108 for
    // the image. A change of the panel's width means new x values for both.
    owner.btnAlertAceptar =
        layout.add(box, "btnAlertAceptar", look::button({85, 198, 110, 44}, look::accent()));
    // Sits flush in the top right corner, 236 + 44 = 280, and stays clear of the image, which ends
    // at 172.
    owner.btnAlertCerrrar = layout.add(box, "btnAlertCerrrar", ui::Button::make({236, 0, 44, 44}));
    owner.btnAlertCerrrar->setImage("boton_cerrar_panel.png");
    layout.connect(owner.btnAlertAceptar, owner, "MasX", [&owner](ui::Control&) { owner.MasX(); });
    layout.connect(owner.btnAlertCerrrar, owner, "cerrarSinX",
                   [&owner](ui::Control&) { owner.cerrarSinX(); });
}

} // namespace

// Fills the owner's view members and connects their actions. The order of the calls is the
// stacking order: the tap ground first, then the blocks and their views, the bar, and the answer
// panel last so that it covers them.
void buildBancoLayout(BancoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Banco");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const ui::ViewPtr content = owner.contentView;
    // A tap beside the blocks puts the keyboard away.
    owner.fondo = layout.add(content, "fondo", ui::Control::make(root->bounds()));
    layout.connect(owner.fondo, owner, "backgroundTap",
                   [&owner](ui::Control& sender) { owner.backgroundTap(sender); });
    addAmounts(owner, layout, content);
    // The columns span 8 to 156 and 164 to 312, which leaves a gap of 8 points and lines their
    // outer edges up with the amounts block.
    addOperation(owner, layout, content, 8, true);
    addOperation(owner, layout, content, 164, false);
    // The bar hangs from the root, not from `content`, so moving contentView leaves it in place.
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    addAlertView(owner, layout);
}

} // namespace zarvo::club
