/*
 * Runs a paid treatment of a player, physical or psychological, from the energy check to the
 * result panel. A TreatmentKind supplies the strings in which the two differ, and TreatmentPanels
 * holds the views and the last outcome. checkEnergy comes first, doEntrenamiento starts the
 * animation, readResult stores the reply's state, and showResult draws it and removes the
 * animation; spendEnergy updates the session's energy. When energy is short, the other path leads
 * through a panel to the board shop. The layout code at the end creates both panels and connects
 * their buttons.
 */
#include "squad/Treatment.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/SessionStore.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Saturating.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <string>
#include <vector>

namespace zarvo::squad {

namespace fd = platform::foundation;
namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Index of the offer the board shop scrolls to when opened from here.
constexpr int kOfertaEnergia = 2;
constexpr double kHold = 2.0;
constexpr int kFrames = 12;
// One pass of the animation: 12 frames in 1.2 give each frame 0.1.
constexpr double kCycle = 1.2;

// Takes the pointer by reference to clear the caller's own copy, so a second call finds null and
// does nothing.
void removeView(ui::ImageViewPtr& v) {
    if (v) {
        v->removeFromSuperview();
        v.reset();
    }
}

std::string str(std::string_view s) {
    return std::string(s);
}

} // namespace

// The static is built on the first call and lives until the program ends, so its address can be
// handed out and kept.
const TreatmentKind& fisico() {
    // The strings are matched to the fields by position alone; two swapped ones would still
    // compile.
    static const TreatmentKind kind{"ent_fisico",
                                    "entrenamiento_iphone.php",
                                    "energia_ent_requiere",
                                    "ef",
                                    "ef12.gif",
                                    "ef12.gif",
                                    "ef"};
    return kind;
}

// Unlike the physical kind it names two different pictures, and its value key is not "ef", which
// makes showResult choose the confidence icon.
const TreatmentKind& psico() {
    static const TreatmentKind kind{"ent_psico",
                                    "entrenamiento_psico_iphone.php",
                                    "energia_psico_requiere",
                                    "ep",
                                    "ep17.gif",
                                    "ep18.gif",
                                    "co"};
    return kind;
}

// Compares the tag with both kinds and returns a pointer to the matching static. A tag of some
// other request gives null, so the caller must test the result.
const TreatmentKind* treatmentKindFor(std::string_view tag) {
    for (const TreatmentKind* k : {&fisico(), &psico()}) {
        if (k->tag == tag) {
            return k;
        }
    }
    return nullptr;
}

// Only compares and, on refusal, shows the panel; nothing is deducted here. Having exactly enough
// passes: with 5 required, 5 returns true and 4 returns false.
bool TreatmentPanels::checkEnergy(ui::View& screen, const TreatmentKind& kind) {
    const int energia = common::SessionStore::integer("energia");
    const int requiere = common::SessionStore::integer(str(kind.requirementKey));
    if (energia < requiere) {
        screen.addSubview(SinEnergiaView);
        return false;
    }
    return true;
}

void TreatmentPanels::doEntrenamiento(ui::View& screen, const TreatmentKind& kind) {
    // Clears an earlier animation first; otherwise its box and picture would stay on the screen
    // once the pointers are overwritten.
    removeAnimation();
    // The app's own transition image, as its loading overlay shows it; a
    // screen shown without the app makes one of its own.
    common::AppContext* app = common::AppContext::current();
    imgTransicion = app ? app->transitionImage() : nullptr;
    if (!imgTransicion) {
        imgTransicion = ui::ImageView::make(screen.bounds(), ui::Image::named("transicion.png"));
        imgTransicion->setName("imgTransicion");
    }
    // The image may be the shared one, so a transform left on it by another use is reset before it
    // is shown here.
    imgTransicion->setTransform(ui::AffineTransform::identity());
    screen.addSubview(imgTransicion);
    // Remembered so that removeAnimation can tell whether the shared image still sits where this
    // call put it; it is only compared there, not used as a view.
    animationHost_ = &screen;
    box_black = ui::ImageView::make({14, 20, 293, 416}, ui::Image::named("box_black.png"));
    screen.addSubview(box_black);
    imgAnimacion = ui::ImageView::make({81, 52, 160, 160}, ui::Image::named(str(kind.stillImage)));
    std::vector<ui::ImagePtr> frames;
    // File numbers start at 1, so the frames run from the prefix with 1.gif to the prefix with
    // 12.gif.
    for (int i = 1; i <= kFrames; ++i) {
        frames.push_back(ui::Image::named(str(kind.framePrefix) + std::to_string(i) + ".gif"));
    }
    imgAnimacion->setAnimationImages(std::move(frames));
    imgAnimacion->setAnimationDuration(kCycle);
    // Zero repeats without end, as in UIKit; the animation lasts until removeAnimation takes the
    // view away.
    imgAnimacion->setAnimationRepeatCount(0);
    screen.addSubview(imgAnimacion);
    imgAnimacion->startAnimating();
}

void TreatmentPanels::removeAnimation() {
    // The transition image is shared: it goes only from where this animation put it.
    if (imgTransicion && imgTransicion->superview().get() == animationHost_) {
        imgTransicion->removeFromSuperview();
    }
    // The pointer is dropped even if the image has moved to another view meanwhile; it then stays
    // where it is.
    imgTransicion.reset();
    animationHost_ = nullptr;
    removeView(box_black);
    removeView(imgAnimacion);
}

void TreatmentPanels::readResult(const fd::Reply& reply, const TreatmentKind& kind) {
    const fd::Value* salida = fd::lookup(reply, "salida");
    // Zero means the treatment failed; any other value counts as success here and in showResult.
    estado_ret = fd::intValue(fd::find(salida, "estado"));
    txtOk_wrong->setText(fd::textValue(fd::find(salida, "mensaje")));
    // The result waits while the animation plays on.
    fd::RunLoop::main().sleepFor(kHold);
    if (estado_ret != 0) {
        // A requirement of 5 reads "- 5". After a failure the label is left for showResult, which
        // writes 0.
        lblEnergia->setText(
            "- " + std::to_string(common::SessionStore::integer(str(kind.requirementKey))));
    }
}

// Relies on estado_ret from readResult, so it must run after it for the same reply. On success the
// figures already in the labels are kept; only a failure overwrites them with zeros.
void TreatmentPanels::showResult(ui::View& screen, const TreatmentKind& kind) {
    if (estado_ret == 0) {
        lblEnergia->setText("0");
        lblEfCo->setText("0");
        lblExperiencia->setText("0");
    }
    screen.addSubview(EntrenamientoView);
    imgOk_wrong->setImage(ui::Image::named(estado_ret != 0 ? str(kind.successImage) : "nc_ko.gif"));
    // The two icons share one place in the panel, so exactly one of them is shown.
    const bool fitness = kind.valueKey == "ef";
    imgEF->setHidden(!fitness);
    imgCO->setHidden(fitness);
    // The animation goes last, when the result panel is already up.
    removeAnimation();
}

// With energy 12, requirement 5 and time 3, the session receives 12 - 5 = 7 and 3 * 60 - 1 = 179.
// The saturating arithmetic stops at the limits of the type where plain int would overflow. It
// does not check the balance itself; that is checkEnergy's part.
void TreatmentPanels::spendEnergy(const TreatmentKind& kind) {
    const int e = common::SessionStore::integer("energia");
    const int r = common::SessionStore::integer(str(kind.requirementKey));
    const int t = common::SessionStore::integer("config_energia_time");
    // An empty session is left alone; the header is refreshed all the same.
    if (!common::SessionStore::energyPatch(fd::saturatingSub(e, r),
                                           fd::saturatingSub(fd::saturatingMul(t, 60), 1))) {
        common::AppContext::current()->headerFillFromStoredRecord();
    }
}

// Only takes the panel off the screen; the outlet still holds it, so checkEnergy can show it
// again.
void TreatmentPanels::closeSinEnergia() {
    SinEnergiaView->removeFromSuperview();
}

void TreatmentPanels::RecargaEnergia() {
    // Drops the previous reply, so that an old board record cannot be taken for the answer to this
    // request.
    dictJD.reset();
    screen_.post("junta_directiva", "junta_directiva_iphone.php");
}

// Hands dictJD to the board shop, so it belongs after the reply to RecargaEnergia's request has
// been stored there. The new screen gets its data, offer and return index before it is pushed.
// Without a navigation controller nothing opens, though the energy panel has already been closed.
void TreatmentPanels::RecargaEnergiaAction() {
    closeSinEnergia();
    auto directiva = club::DirectivaViewController::make();
    directiva->setDict(dictJD);
    directiva->setIndScroll(kOfertaEnergia);
    directiva->setIndScrollVolver(volver_);
    // Energy bought here is handed to nobody: the screen shows again as it was.
    directiva->setOpener(common::BoardShopOpener::of(screen_));
    if (screen_.navigationController()) {
        screen_.navigationController()->push(directiva, true);
    }
}

// ---- Layout -------------------------------------------------------------------

namespace {

// A panel over the whole screen (its outlet) and the box its controls sit in.
ui::ViewPtr panel(ui::Layout& layout, const char* name, ui::ViewPtr& outlet) {
    // The returned box is 280 by 250, and child frames count from its corner, not from the
    // screen's.
    return look::overlayPanel(layout, name, outlet, {20, 90, 280, 250});
}

ui::LabelPtr centred(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                     ui::Rect frame, ui::Font font) {
    auto l = layout.add(parent, name, look::label(frame, std::move(font)));
    l->setTextAlignment(ui::TextAlignment::Center);
    l->setNumberOfLines(2);
    return l;
}

} // namespace

// Creates both panels and stores their views in the owner; the buttons go back to the caller, who
// also chooses their names. The actions keep a reference to the owner, so it must outlive the
// connections.
TreatmentPanelButtons addTreatmentPanels(ui::Layout& layout, TreatmentPanels& owner,
                                         TreatmentPanelNames names) {
    TreatmentPanelButtons buttons;
    // No energy: recharge at the board shop, or give up.
    auto sin = panel(layout, "SinEnergiaView", owner.SinEnergiaView);
    owner.txtSinEnergia1 = centred(layout, sin, "txtSinEnergia1", {10, 20, 260, 40}, look::title());
    owner.txtSinEnergia2 = centred(layout, sin, "txtSinEnergia2", {10, 70, 260, 40}, look::body());
    owner.txtSinEnergia3 =
        centred(layout, sin, "txtSinEnergia3", {10, 120, 260, 40}, ui::Font::boldSystem(14));
    buttons.recharge =
        layout.add(sin, names.recharge, look::button({20, 186, 110, 44}, look::accent()));
    buttons.giveUp = layout.add(sin, names.giveUp, look::button({150, 186, 110, 44}));

    // The result.
    auto ent = panel(layout, "EntrenamientoView", owner.EntrenamientoView);
    owner.imgOk_wrong = layout.add(ent, "imgOk_wrong", ui::ImageView::make({100, 10, 80, 80}));
    owner.txtOk_wrong = centred(layout, ent, "txtOk_wrong", {10, 92, 260, 40}, look::body());
    owner.imgEF = layout.add(ent, "imgEF", ui::ImageView::make({30, 144, 24, 24}));
    owner.imgEF->setImage(ui::Image::named("ico_ef.png"));
    owner.imgCO = layout.add(ent, "imgCO", ui::ImageView::make({30, 144, 24, 24}));
    owner.imgCO->setImage(ui::Image::named("ico_co.png"));
    // The three figures share one line of the box: 58 to 134, 140 to 204 and 208 to 270, within
    // its width of 280.
    owner.lblEfCo = layout.add(ent, "lblEfCo", look::label({58, 140, 76, 30}, look::bigNumber()));
    owner.lblEnergia =
        layout.add(ent, "lblEnergia", look::label({140, 140, 64, 30}, look::bigNumber()));
    owner.lblExperiencia =
        layout.add(ent, "lblExperiencia", look::label({208, 140, 62, 30}, look::bigNumber()));
    buttons.close = layout.add(ent, names.close, look::button({85, 190, 110, 44}, look::accent()));

    common::Screen& screen = owner.screen_;
    // The screen is the registered target of the named action, while the lambda calls the panels
    // object that does the work.
    layout.connect(buttons.recharge, screen, "RecargaEnergia",
                   [&owner](ui::Control&) { owner.RecargaEnergia(); });
    layout.connect(buttons.giveUp, screen, "closeSinEnergia",
                   [&owner](ui::Control&) { owner.closeSinEnergia(); });
    layout.connect(buttons.close, screen, "closeEntrenamiento",
                   [&owner](ui::Control&) { owner.closeEntrenamiento(); });
    return buttons;
}

} // namespace zarvo::squad
