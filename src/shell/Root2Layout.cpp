// The "Root2" layout file: the second desk, its icon panels and the scoring table.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/Root2ViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

ui::ButtonPtr menuButton(ui::Rect frame) {
    auto b = ui::Button::make(frame);
    b->setTitleColor(look::text());
    b->setBackgroundColor(look::header());
    b->setTitleFont(ui::Font::boldSystem(14));
    return b;
}

// A panel of the file, outside the view until the desk puts it in.
ui::ViewPtr panel(ui::Layout& layout, const char* name, ui::Rect frame) {
    auto v = layout.top(ui::View::make(frame));
    v->setName(name);
    v->setBackgroundColor(ui::Color::clear());
    return v;
}

struct Item {
    const char* name;
    ui::ButtonPtr* outlet;
    const char* action;
    void (Root2ViewController::*handler)(ui::Control&);
};

// Two columns of menu buttons, 60 points apart.
void fillPanel(Root2ViewController& owner, ui::Layout& layout, const ui::ViewPtr& into,
               std::initializer_list<Item> items) {
    int i = 0;
    for (const Item& item : items) {
        const float x = i % 2 == 0 ? 8.0f : 164.0f;
        const float y = 14.0f + 60.0f * static_cast<float>(i / 2);
        *item.outlet = layout.add(into, item.name, menuButton(ui::Rect(x, y, 148, 46)));
        auto handler = item.handler;
        layout.connect(*item.outlet, owner, item.action,
                       [&owner, handler](ui::Control& sender) { (owner.*handler)(sender); });
        ++i;
    }
}

} // namespace

void buildRoot2Layout(Root2ViewController& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName("Root2");
    root->setBackgroundColor(look::pitch());
    owner.backgroundView =
        layout.add(root, "backgroundView", ui::ImageView::make(ui::Rect(0, 0, 320, 460)));
    owner.contentView = layout.add(root, "contentView", ui::View::make(ui::Rect(0, 0, 320, 460)));

    // The screens' bar at the foot: back, help, tips, home.
    const common::ScreenBar bar = common::addScreenBar(layout, root, true);
    owner.btnAtras = bar.btnAtras;
    owner.btnHome = bar.btnHome;
    owner.btnInfo = bar.btnInfo;
    owner.btnConsejos = bar.btnConsejos;

    owner.iconsView = panel(layout, "iconsView", ui::Rect(0, 76, 320, 250));

    owner.equipoView = panel(layout, "equipoView", ui::Rect(0, 0, 320, 250));
    fillPanel(
        owner, layout, owner.equipoView,
        {{"btnPlantilla", &owner.btnPlantilla, "plantillaView",
          &Root2ViewController::plantillaView},
         {"btnFichaEquipo", &owner.btnFichaEquipo, "fichaEquipoView",
          &Root2ViewController::fichaEquipoView},
         {"btnAlineacion", &owner.btnAlineacion, "alineacionView",
          &Root2ViewController::alineacionView},
         {"btnCalendario", &owner.btnCalendario, "calendarioView",
          &Root2ViewController::calendarioView},
         {"btnEnt", &owner.btnEnt, "entrenamientoView", &Root2ViewController::entrenamientoView},
         {"btnPsico", &owner.btnPsico, "psicologoView", &Root2ViewController::psicologoView},
         {"btnUltJornada", &owner.btnUltJornada, "enfrentamientoView",
          &Root2ViewController::enfrentamientoView},
         {"btnPuntuaciones", &owner.btnPuntuaciones, "verPuntuaciones",
          &Root2ViewController::verPuntuaciones}});
    // The caption of the last match-day button, above it.
    const ui::Rect ult = owner.btnUltJornada->frame();
    owner.txtResUltJornada = layout.add(owner.equipoView, "txtResUltJornada",
                                        ui::Label::make(ui::Rect(ult.x(), ult.y() - 13, 148, 12)));
    owner.txtResUltJornada->setTextColor(look::secondaryText());
    owner.txtResUltJornada->setFont(ui::Font::system(10));

    owner.clubView = panel(layout, "clubView", ui::Rect(0, 0, 320, 250));
    fillPanel(
        owner, layout, owner.clubView,
        {{"btnFichar", &owner.btnFichar, "ficharView", &Root2ViewController::ficharView},
         {"btnOferRealizadas", &owner.btnOferRealizadas, "oferReaView",
          &Root2ViewController::oferReaView},
         {"btnOferRecibidas", &owner.btnOferRecibidas, "oferRecView",
          &Root2ViewController::oferRecView},
         {"btnBanco", &owner.btnBanco, "bancoView", &Root2ViewController::bancoView},
         {"btnEntradas", &owner.btnEntradas, "entradasView", &Root2ViewController::entradasView},
         {"btnSocios", &owner.btnSocios, "sociosView", &Root2ViewController::sociosView},
         {"btnRanking", &owner.btnRanking, "rankingView", &Root2ViewController::rankingView},
         {"btnPremios", &owner.btnPremios, "premiosView", &Root2ViewController::premiosView}});

    owner.mercadoView = panel(layout, "mercadoView", ui::Rect(0, 0, 320, 250));
    owner.lblComingSoon =
        layout.add(owner.mercadoView, "lblComingSoon", ui::Label::make(ui::Rect(20, 100, 280, 24)));
    owner.lblComingSoon->setTextColor(look::secondaryText());
    owner.lblComingSoon->setTextAlignment(ui::TextAlignment::Center);

    // The scoring table, a long page of the common texts.
    owner.puntuacionesView = panel(layout, "puntuacionesView", ui::Rect(0, 62, 320, 398));
    owner.puntuacionesView->setBackgroundColor(look::header());
    owner.btnCerrarPuntuaciones = layout.add(owner.puntuacionesView, "btnCerrarPuntuaciones",
                                             ui::Button::make(ui::Rect(272, 0, 44, 44)));
    owner.btnCerrarPuntuaciones->setTitle("X");
    owner.btnCerrarPuntuaciones->setTitleColor(look::text());
    layout.connect(owner.btnCerrarPuntuaciones, owner, "verPuntuaciones",
                   [&owner](ui::Control& sender) { owner.verPuntuaciones(sender); });
    owner.svPuntuacionesView = layout.add(owner.puntuacionesView, "svPuntuacionesView",
                                          ui::ScrollView::make(ui::Rect(10, 44, 300, 350)));
    float y = 0;
    for (const auto& [name, key] : Root2ViewController::scoringLabels()) {
        (void)key;
        const bool heading = name[0] == 't' && name[1] == 'i';
        auto label = layout.add(
            owner.svPuntuacionesView, name,
            ui::Label::make(ui::Rect(heading ? 0 : 12, y, heading ? 300 : 288, heading ? 30 : 26)));
        label->setTextColor(heading ? look::text() : look::secondaryText());
        label->setFont(heading ? ui::Font::boldSystem(15) : look::body());
        owner.labelsPuntuaciones[name] = label;
        y += heading ? 44 : 32;
    }
}

} // namespace zarvo::shell
