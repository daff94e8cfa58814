/*
 * Fills the shared wall-post panel with the level message, the unlocked item and the prize, all
 * read from the session record. Texts go in at once, while pictures are requested through
 * pictures_ and reach their slots in a callback. Once the panel is laid on the parent view, the
 * session's "sube_nivel" mark is cleared. feedPublish() is separate: it touches no view and
 * returns the texts for a wall post.
 */
#include "shell/LevelUpNotice.h"

#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/Log.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::SessionStore;
using common::Texts;
using platform::foundation::Value;

namespace {

// Centres the view on x and keeps its height and size: a view 100 wide moved to 160 gets its left
// edge at 110.
void moveCentreX(const ui::ViewPtr& view, float x) {
    const ui::Rect f = view->frame();
    view->setFrame(ui::Rect(x - f.width() / 2, f.y(), f.width(), f.height()));
}

void moveOrigin(const ui::ViewPtr& view, float x, float y) {
    const ui::Rect f = view->frame();
    view->setFrame(ui::Rect(x, y, f.width(), f.height()));
}

} // namespace

void LevelUpNotice::show(common::WallPostPanel& panel, const ui::ViewPtr& parentView) {
    const Value record = SessionStore::record();
    const int level = fd::intValue(fd::find(record, "user_lvl"));
    const Value comun = Texts::section("comun");
    const Value publicaciones = Texts::section("publicaciones");

    panel.txtPubli1->setText(Texts::text(comun, "MSG_FB_nivel_titulo"));
    panel.txtPubli2->setText(Texts::text(comun, "MSG_FB_nivel") + " " + std::to_string(level));
    panel.titleButtons(comun);

    // Emptied first, because the branches below write these labels just when there is something to
    // show; an earlier notice's text would otherwise stay.
    for (const auto& label : {panel.txtUnlock, panel.lblUnlock, panel.txtPremio, panel.lblPremio}) {
        label->setText("");
    }
    // Cancelled before the slots are emptied, so that a late picture of the earlier notice does
    // not land in them.
    pictures_.cancel();
    panel.imgPubli2->setImage(nullptr);
    panel.imgPubli1->setImage(nullptr);
    // The slot is set when its picture is there, while the panel lasts.
    const auto pictureOf = [this](const ui::ImageViewPtr& slot, const Value* name) {
        // The callback holds the slot weakly: if the view is gone when the picture arrives, lock()
        // gives null and the picture is dropped.
        pictures_.getImageNaty(fd::textValue(name), "png",
                               [weak = std::weak_ptr<ui::ImageView>(slot)](ui::ImagePtr picture) {
                                   if (auto view = weak.lock()) {
                                       view->setImage(std::move(picture));
                                   }
                               });
    };

    const std::string unlocked = fd::textValue(fd::find(record, "sube_nivel_txt"));
    if (unlocked.empty()) {
        // Nothing unlocked: the prize alone, in the middle.
        for (const auto& view : std::initializer_list<ui::ViewPtr>{panel.txtPremio, panel.imgPubli1,
                                                                   panel.lblPremio}) {
            moveCentreX(view, 160);
        }
    } else {
        panel.txtUnlock->setText(Texts::text(publicaciones, "has_desbloqueado"));
        panel.lblUnlock->setText(unlocked);
        pictureOf(panel.imgPubli2, fd::find(record, "sube_nivel_img"));
        // The panel is reused: the prize goes back to its column.
        moveOrigin(panel.txtPremio, 29, 259);
        moveOrigin(panel.imgPubli1, 53, 290);
        moveOrigin(panel.lblPremio, 31, 344);
    }

    // Tested apart from the unlocked item, so a level may bring either, both or neither. A prize
    // of "5" reads "+5".
    const std::string prize = fd::textValue(fd::find(record, "sube_nivel2_txt"));
    if (!prize.empty()) {
        panel.txtPremio->setText(Texts::text(publicaciones, "has_obtenido"));
        panel.lblPremio->setText("+" + prize);
        pictureOf(panel.imgPubli1, fd::find(record, "sube_nivel2_img"));
    }

    panel.btnPublicar->setHidden(true);
    panel.btnSkip->setHidden(true);
    panel.btnSkip2->setHidden(false);
    // With a null parent the panel is filled but not attached, and the mark below is cleared all
    // the same.
    if (parentView) {
        parentView->addSubview(panel.FB_PubliView);
    }

    // Written back at once, without a header refresh, so the next fill does
    // not show it again.
    Value session = SessionStore::sessionArray();
    // One key of the first entry changes and the whole array is stored back, which keeps the other
    // entries. An empty array, or a first entry that is no object, is left alone.
    if (!session.empty() && session[0].is_object()) {
        session[0]["sube_nivel"] = "0";
        SessionStore::replaceWhole(session);
    }
}

LevelUpNotice::WallPost LevelUpNotice::feedPublish(const Value& textosPublicaciones) {
    const std::string level = std::to_string(SessionStore::integer("user_lvl"));
    WallPost post;
    post.fb_titulo = Texts::text(textosPublicaciones, "tit_user_level_up");
    post.fb_caption = Texts::text(textosPublicaciones, "des_user_level_up");
    // Puts the level in place of each "$$$". The search goes on behind the inserted digits: with
    // level 12, "Nivel $$$!" matches at 6, becomes "Nivel 12!" and is searched again from 8.
    for (auto at = post.fb_caption.find("$$$"); at != std::string::npos;
         at = post.fb_caption.find("$$$", at + level.size())) {
        post.fb_caption.replace(at, 3, level);
    }
    post.fb_imagen = "muro_nivel.png";
    fd::logf("%s - %s - %s", post.fb_titulo.c_str(), post.fb_caption.c_str(),
             post.fb_imagen.c_str());
    return post;
}

} // namespace zarvo::shell
