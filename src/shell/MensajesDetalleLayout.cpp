// The "MensajesDetalle" layout file: one message in full.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "shell/MensajesDetalleViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

// Builds the controller's view tree: the message and its two buttons sit in a content view as
// large as the root, and the bar is attached to the root itself. Texts and visibility are left to
// the controller.
void buildMensajesDetalleLayout(MensajesDetalleViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "MensajesDetalle");
    auto content = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.contentView = content;

    // Under the club header.
    owner.lblAsunto =
        layout.add(content, "lblAsunto", look::label({12, 68, 296, 24}, ui::Font::boldSystem(16)));
    owner.txtRemitente =
        layout.add(content, "txtRemitente",
                   look::label({12, 96, 80, 18}, look::caption(), look::secondaryText()));
    owner.lblRemitente = layout.add(content, "lblRemitente",
                                    look::label({92, 96, 216, 18}, ui::Font::boldSystem(13)));
    owner.txtFecha =
        layout.add(content, "txtFecha",
                   look::label({12, 116, 80, 18}, look::caption(), look::secondaryText()));
    owner.lblFecha = layout.add(content, "lblFecha", look::label({92, 116, 216, 18}, look::body()));

    // The 275-point width is also the one cargarDatos wraps and measures the text with, so change
    // both together. The view ends at 142 + 222 = 364, 8 points above the buttons.
    owner.svDescripcion =
        layout.add(content, "svDescripcion", ui::ScrollView::make({22, 142, 275, 222}));
    // Works with the flexible top margins of the buttons: if the content view grows by 88 points,
    // the text area becomes 310 high and the buttons move down to y = 460, keeping the gap of 8.
    owner.svDescripcion->setAutoresizingMask(ui::Autoresizing::FlexibleHeight);
    // The height of 175 is only a starting value; cargarDatos replaces it with the measured height
    // of the text.
    owner.lblDescripcion = layout.add(owner.svDescripcion, "lblDescripcion",
                                      look::label({0, 0, 275, 175}, look::body()));
    owner.lblDescripcion->setNumberOfLines(0);
    owner.lblDescripcion->setLineBreakMode(ui::LineBreak::WordWrap);

    owner.btnEliminar = layout.add(
        content, "btnEliminar", look::button({12, 372, 140, 40}, ui::Color::rgb255(170, 30, 30)));
    owner.btnEliminar->setAutoresizingMask(ui::Autoresizing::FlexibleTopMargin);
    layout.connect(owner.btnEliminar, owner, "eliminarMensaje",
                   [&owner](ui::Control& sender) { owner.eliminarMensaje(sender); });
    owner.btnVerPartido =
        layout.add(content, "btnVerPartido", look::button({168, 372, 140, 40}, look::accent()));
    owner.btnVerPartido->setAutoresizingMask(ui::Autoresizing::FlexibleTopMargin);
    layout.connect(owner.btnVerPartido, owner, "verReto",
                   [&owner](ui::Control& sender) { owner.verReto(sender); });

    // Made last and on the root rather than the content view, so the bar lies above the content.
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::shell
