#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/View.h"
#include "shell/EnergyCountdown.h"

#include <functional>
#include <memory>
#include <string>

namespace zarvo::shell {

// The club header over the screens: budget, crests, members, level,
// experience and energy of the session record, and the countdown to the next
// energy refill.
class ClubHeader {
public:
    // atZero: the countdown ran out; the owner refills the stored energy and
    // fills the header again.
    explicit ClubHeader(std::function<void()> atZero);

    // Its views, last inside `parent` and hidden (the main layout file).
    void build(const platform::ui::ViewPtr& parent);
    const platform::ui::ViewPtr& view() const { return cabecera; }
    void show();
    void hide();

    // The titles of the "cabecera_iphone" texts.
    void showTitles(const platform::foundation::Value& textos);
    // The record's figures, and the countdown started, moved or stopped by
    // them; an empty record stops it.
    void fill(const platform::foundation::Value& record);
    void stopCountdown() { energyCountdown.timerStop(); }
    bool countdownRunning() const { return energyCountdown.running(); }

private:
    void showFigures(const platform::foundation::Value& record);

    platform::ui::ViewPtr cabecera;
    platform::ui::LabelPtr txtPresupuesto, txtExperiencia, txtSocios, txtEscudos, txtTiempoEnergia;
    platform::ui::LabelPtr lblPresupuesto, lblEnergia_user, lblEnergia, lblExp_user, lblExp,
        lblNivel, lblEscudos, lblSocios, lblTiempoEnergia, txtNivel;
    std::shared_ptr<platform::ui::ProgressView> barraExperiencia;
    platform::ui::ImageViewPtr imgDravik;
    EnergyCountdown energyCountdown;
};

} // namespace zarvo::shell
