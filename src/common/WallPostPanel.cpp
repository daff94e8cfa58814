/*
 * Builds and fills a panel that announces a level-up or offers a wall post, on a dimmed 320 by 460
 * background. build has to run first, since the other methods use the views it creates without
 * checking them. showOffer then sets the texts, picks the buttons and attaches the panel to a
 * parent, and cerrarPubli takes it off again.
 */
#include "common/WallPostPanel.h"

#include "common/Look.h"
#include "common/LookViews.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/ui/Image.h"

namespace zarvo::common {

namespace ui = platform::ui;

void WallPostPanel::build(ui::Layout& layout, bool levelUp) {
    FB_PubliView = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    FB_PubliView->setName("FB_PubliView");
    FB_PubliView->setBackgroundColor(look::dim());
    // The level-up notice lies over the whole window; a screen's offer lies in
    // the screen's view, whose top the club header covers (72 points), so its
    // panel starts below the header and uses the room the notice's columns take.
    const float top = levelUp ? 40 : 80;
    // The height makes up for the top, so the lower edge is at 440 in both forms: 40 + 400 or 80 +
    // 360. The buttons can therefore keep fixed positions.
    auto ground = layout.add(FB_PubliView, "panelPubli",
                             ui::View::make(ui::Rect(16, top, 288, 440 - top)));
    ground->setBackgroundColor(look::panel());

    imgPubli = layout.add(
        FB_PubliView, "imgPubli",
        ui::ImageView::make(ui::Rect(120, top + 12, 80, 80), ui::Image::named("publi_nivel.png")));
    txtPubli1 = layout.add(FB_PubliView, "txtPubli1",
                           look::centredLabel(ui::Rect(24, top + 100, 272, 24), look::title()));
    txtPubli2 = layout.add(FB_PubliView, "txtPubli2",
                           look::centredLabel(ui::Rect(24, top + 128, 272, 60), look::body(), 3));
    // These rows have fixed positions that fit only the higher panel: with top at 40 the message
    // ends at 228, above the columns at 259, while at 80 it would end at 268. Each column shares
    // one centre line, x = 89 on the left and x = 231 on the right. Without levelUp these six
    // outlets are not created.
    if (levelUp) {
        // Two columns: the prize on the left, the unlocked item on the right.
        txtUnlock = layout.add(FB_PubliView, "txtUnlock",
                               look::centredLabel(ui::Rect(171, 259, 120, 26), look::caption(), 2));
        imgPubli2 =
            layout.add(FB_PubliView, "imgPubli2", ui::ImageView::make(ui::Rect(195, 290, 72, 50)));
        lblUnlock = layout.add(FB_PubliView, "lblUnlock",
                               look::centredLabel(ui::Rect(173, 344, 116, 20), look::body()));
        txtPremio = layout.add(FB_PubliView, "txtPremio",
                               look::centredLabel(ui::Rect(29, 259, 120, 26), look::caption(), 2));
        imgPubli1 =
            layout.add(FB_PubliView, "imgPubli1", ui::ImageView::make(ui::Rect(53, 290, 72, 50)));
        lblPremio = layout.add(FB_PubliView, "lblPremio",
                               look::centredLabel(ui::Rect(31, 344, 116, 20), look::bigNumber()));
    }
    btnPublicar = layout.add(FB_PubliView, "btnPublicar",
                             look::filledButton(ui::Rect(28, 380, 128, 44), look::accent()));
    btnSkip = layout.add(FB_PubliView, "btnSkip",
                         look::filledButton(ui::Rect(164, 380, 128, 44), look::header()));
    // This button spans x 60 to 260 at the same height as the other two and so covers part of
    // both. Whoever shows the panel must hide either it or the pair.
    btnSkip2 = layout.add(FB_PubliView, "btnSkip2",
                          look::filledButton(ui::Rect(60, 380, 200, 44), look::accent()));
}

// A key missing from the texts leaves its button with an empty title.
void WallPostPanel::titleButtons(const platform::foundation::Value& textosComun) {
    btnPublicar->setTitle(Texts::text(textosComun, "publish_muro"));
    btnSkip->setTitle("Skip");
    btnSkip2->setTitle(Texts::text(textosComun, "btn_aceptar"));
}

void WallPostPanel::showOffer(const std::string& titulo, const std::string& mensaje,
                              const platform::foundation::Value& textosComun,
                              const ui::ViewPtr& parent) {
    txtPubli1->setText(titulo);
    txtPubli2->setText(mensaje);
    titleButtons(textosComun);
    // The id is read from the stored record each time an offer is shown, so the choice follows the
    // current session. The two skip buttons get opposite states, which leaves either the pair or
    // the single wide button visible.
    const bool social = SessionStore::integer("id_fb") >= 1;
    btnPublicar->setHidden(!social);
    btnSkip->setHidden(!social);
    btnSkip2->setHidden(social);
    // Without a parent the texts and buttons are still set, but the panel is not attached
    // anywhere.
    if (parent) {
        parent->addSubview(FB_PubliView);
    }
}

void WallPostPanel::cerrarPubli() {
    // The struct keeps its own pointer to the view, so showOffer can attach the same panel again
    // without another build.
    FB_PubliView->removeFromSuperview();
}

} // namespace zarvo::common
