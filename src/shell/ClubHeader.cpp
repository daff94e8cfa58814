/*
 * Shows the session record in the club header and drives the energy countdown from it. A fill
 * writes the figures, works out the seconds left, and then starts, keeps or stops the timer; each
 * tick writes the time label until the countdown calls the owner's atZero. The views must be in
 * place before titles or figures are set, while show and hide do nothing without them.
 */
#include "shell/ClubHeader.h"

#include "common/TagViews.h"
#include "common/Texts.h"
#include "platform/foundation/Saturating.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using fd::Value;

namespace {

// The budget label's tag: it turns red while the budget is negative.
constexpr int kBudgetTag = 10;

// Colours the first direct subview of `view` that is a label with the tag.
void changeColorOfLabelWithTag(int tag, ui::Color color, ui::View& view) {
    if (auto label = common::directSubviewWithTag<ui::Label>(&view, tag)) {
        label->setTextColor(color);
    }
}

} // namespace

// The tick callback captures this, so the header has to stay at the same address for as long as
// the countdown can tick.
ClubHeader::ClubHeader(std::function<void()> atZero)
    : energyCountdown([this](const std::string& t) { lblTiempoEnergia->setText(t); },
                      std::move(atZero)) {}

void ClubHeader::show() {
    if (cabecera) {
        cabecera->setHidden(false);
    }
}

void ClubHeader::hide() {
    if (cabecera) {
        cabecera->setHidden(true);
    }
}

void ClubHeader::showTitles(const Value& textos) {
    txtPresupuesto->setText(common::Texts::text(textos, "presupuesto"));
    txtExperiencia->setText(common::Texts::text(textos, "experiencia"));
    txtSocios->setText(common::Texts::text(textos, "socios"));
    txtEscudos->setText(common::Texts::text(textos, "escudos"));
    // A later fill writes this title again, with the recharge amount in front while the countdown
    // runs.
    txtTiempoEnergia->setText(common::Texts::text(textos, "energia_recarga"));
    txtNivel->setText(common::Texts::text(textos, "nivel"));
}

void ClubHeader::fill(const Value& record) {
    // These zeros are what an empty record shows: the bar goes to 0, and as 0 < 0 is false no new
    // period is begun below.
    int energia = 0;
    int maxima = 0;
    int periodo = 0;
    int recarga = 0;
    double nivel = 0;
    if (!record.empty()) {
        energyCountdown.m = fd::intValue(fd::find(record, "countdown_energia"));
        showFigures(record);
        energia = fd::intValue(fd::find(record, "energia"));
        maxima = fd::intValue(fd::find(record, "energia_maxima"));
        periodo = fd::intValue(fd::find(record, "config_energia_time"));
        recarga = fd::intValue(fd::find(record, "energia_recarga"));
        nivel = fd::doubleValue(fd::find(record, "nivel_%"));
    } else {
        // Without a record there is no period to count down: a countdown left
        // from the last player would otherwise start again.
        energyCountdown.m = 0;
    }
    barraExperiencia->setProgress(static_cast<float>(nivel));
    // Energy below its maximum with no seconds left begins a whole period: 3 of 10 with a period
    // of 5 gives 300 seconds. Full energy leaves 0, which stops the timer further down. The
    // saturating product keeps a huge period from overflowing.
    if (energia < maxima && energyCountdown.m == 0) {
        energyCountdown.m = fd::saturatingMul(60, periodo);
    }
    const Value section = common::Texts::section("cabecera_iphone");
    if (energyCountdown.m != 0) {
        txtTiempoEnergia->setText("+ " + std::to_string(recarga) + " " +
                                  common::Texts::text(section, "energia_recarga"));
        // A fill while it runs only moves `m`.
        if (!energyCountdown.running()) {
            // Calling this on a running timer would cancel it and begin a new one-second wait, so
            // frequent fills could hold back the ticks.
            energyCountdown.startTime();
        }
    } else {
        // Clears the text showFigures has just put in this label, since nothing is being counted.
        lblTiempoEnergia->setText("");
        if (!section.empty()) {
            txtTiempoEnergia->setText(common::Texts::text(section, "energia"));
        }
        energyCountdown.timerStop();
    }
}

void ClubHeader::showFigures(const Value& record) {
    auto text = [&record](const char* key) { return fd::textValue(fd::find(record, key)); };
    // The colour is set on each call, so the label goes back to white once the budget recovers: -1
    // is red, 0 is white.
    const bool negative = fd::intValue(fd::find(record, "presupuesto")) < 0;
    changeColorOfLabelWithTag(kBudgetTag,
                              negative ? ui::Color::red() : ui::Color::white(1.0f, 1.0f),
                              *cabecera);
    lblPresupuesto->setText(text("presupuesto") + " €");
    lblEnergia_user->setText(text("energia"));
    lblEnergia->setText(text("energia_maxima"));
    lblExp_user->setText(text("experiencia"));
    lblExp->setText(text("siguiente_nivel"));
    lblNivel->setText(text("nivel"));
    lblEscudos->setText(text("escudos"));
    lblSocios->setText(text("socios"));
    // Stands only until the next tick writes the real time, or until fill clears it.
    lblTiempoEnergia->setText(text("countdown_energia_fake"));
    imgDravik->setHidden(fd::intValue(fd::find(record, "dir_carnet")) == 0);
}

} // namespace zarvo::shell
