#pragma once

#include "common/Screen.h"
#include "common/ServerRequest.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <string_view>

namespace zarvo::squad {

// One kind of treatment: physical training or the psychologist.
struct TreatmentKind {
    std::string_view tag;            // callFrom, and the title of the kind's button
    std::string_view script;         // the server script that treats the player
    std::string_view requirementKey; // the energy one treatment costs, in the session record
    std::string_view framePrefix;    // frames "<prefix>1.gif" to "<prefix>12.gif"
    std::string_view stillImage;     // the animation view's still image
    std::string_view successImage;   // the result picture of a success
    std::string_view valueKey;       // the player record key the treatment works on
};

const TreatmentKind& fisico();
const TreatmentKind& psico();
// By tag; null for anything else.
const TreatmentKind* treatmentKindFor(std::string_view tag);

class TreatmentPanels;

// The two panels of a layout file, over the whole screen, their buttons named
// by the file and wired to the owner's actions.
struct TreatmentPanelButtons {
    platform::ui::ButtonPtr recharge, giveUp, close;
};
struct TreatmentPanelNames {
    const char* recharge;
    const char* giveUp;
    const char* close;
};
TreatmentPanelButtons addTreatmentPanels(platform::ui::Layout& layout, TreatmentPanels& owner,
                                         TreatmentPanelNames names);

// What the player card and the training screen share of a treatment: the
// no-energy panel with its way to the board shop, the animation while the
// request runs and the hold, the result panel and the energy spent on closing
// a success. Each screen keeps its own treatment request, its own buttons and
// what a success changes in its data.
class TreatmentPanels {
public:
    // The no-energy panel's actions: give up, or fetch the board shop.
    void closeSinEnergia();
    void RecargaEnergia();
    // The result panel's action.
    virtual void closeEntrenamiento() = 0;

    // The no-energy panel.
    platform::ui::ViewPtr SinEnergiaView;
    platform::ui::LabelPtr txtSinEnergia1, txtSinEnergia2, txtSinEnergia3;
    // The result panel.
    platform::ui::ViewPtr EntrenamientoView;
    platform::ui::ImageViewPtr imgOk_wrong, imgEF, imgCO;
    platform::ui::LabelPtr txtOk_wrong, lblEnergia, lblEfCo, lblExperiencia;
    // The animation: the app's transition image under a box and frames made anew each time.
    platform::ui::ImageViewPtr imgTransicion, box_black, imgAnimacion;
    // "estado" of the last reply; 0: not done.
    int estado_ret = 0;
    // The board shop's reply.
    common::Reply dictJD;

protected:
    // The board shop comes back to `screen` through its index `volver`.
    TreatmentPanels(common::Screen& screen, int volver) : screen_(screen), volver_(volver) {}
    virtual ~TreatmentPanels() = default;

    // Energy equal to the kind's cost is enough; short of it the no-energy
    // panel goes over `screen` and false comes back.
    bool checkEnergy(platform::ui::View& screen, const TreatmentKind& kind);
    // Transition image, dark box and the kind's frames, back to front.
    void doEntrenamiento(platform::ui::View& screen, const TreatmentKind& kind);
    void removeAnimation();
    // "estado" and "mensaje" of the reply's "salida" (none when it could not
    // be read), then the hold with the animation on; after a success the
    // energy label shows the cost.
    void readResult(const platform::foundation::Reply& reply, const TreatmentKind& kind);
    // The result panel over `screen`: "0" in its labels after a failure, the
    // kind's picture and value icon; the animation goes.
    void showResult(platform::ui::View& screen, const TreatmentKind& kind);
    // Closing a success: the kind's cost comes off the stored energy and the
    // countdown starts again; the header fills from the record either way.
    void spendEnergy(const TreatmentKind& kind);
    // The board shop's reply came: the no-energy panel goes and the shop
    // opens on its energy offer.
    void RecargaEnergiaAction();

private:
    common::Screen& screen_;
    int volver_;
    // The view the running animation was laid on.
    const platform::ui::View* animationHost_ = nullptr;

    friend TreatmentPanelButtons addTreatmentPanels(platform::ui::Layout& layout,
                                                    TreatmentPanels& owner,
                                                    TreatmentPanelNames names);
};

} // namespace zarvo::squad
