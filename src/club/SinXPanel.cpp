/*
 * Drives a message box that a screen lays over itself. build makes the views, and the other
 * methods rely on them: showTexts fills the wording that stays the same, show sets the picture and
 * message for the case at hand and attaches the box, and close detaches it. Whether the panel is
 * up is read from the view tree, so there is no flag to keep in step.
 */
#include "club/SinXPanel.h"

#include "common/Look.h"
#include "common/LookViews.h"
#include "common/Texts.h"
#include "platform/ui/Image.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
using common::Texts;

void SinXPanel::build(ui::Layout& layout) {
    auto box = look::overlayPanel(layout, "SinXView", SinXView, {20, 110, 280, 230});
    imgSinX = layout.add(box, "imgSinX", ui::ImageView::make({108, 14, 64, 64}));
    txtSinX1 = layout.add(box, "txtSinX1", look::centredLabel({10, 86, 260, 44}, look::title(), 2));
    txtSinX2 = layout.add(box, "txtSinX2", look::centredLabel({10, 132, 260, 22}, look::body()));
    btnMasX = layout.add(box, "btnMasX", look::button({20, 170, 110, 44}, look::accent()));
    btnCancelX = layout.add(box, "btnCancelX", look::button({150, 170, 110, 44}));
}

void SinXPanel::showTexts(const platform::foundation::Value& textosComun) {
    btnMasX->setTitle(Texts::text(textosComun, "btn_aceptar"));
    btnCancelX->setTitle(Texts::text(textosComun, "btn_cancelar"));
    txtSinX2->setText(Texts::text(textosComun, "consigue_mas"));
}

void SinXPanel::show(const std::string& image, const std::string& message, ui::View& over) {
    imgSinX->setImage(ui::Image::named(image));
    txtSinX1->setText(message);
    over.addSubview(SinXView);
}

void SinXPanel::close() {
    SinXView->removeFromSuperview();
}

bool SinXPanel::shown() const {
    // The first test covers a panel that has not been built yet, whose view pointer is still null.
    return SinXView && SinXView->superview() != nullptr;
}

} // namespace zarvo::club
