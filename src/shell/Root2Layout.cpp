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

// Sets only the shared look of the menu buttons. The title is written later by viewDidLoad from
// its own list of buttons, so a button added to a panel needs an entry there as well or it stays
// blank.
ui::ButtonPtr menuButton(ui::Rect frame) {
    auto b = ui::Button::make(frame);
    b->setTitleColor(look::text());
    b->setBackgroundColor(look::header());
    b->setTitleFont(ui::Font::boldSystem(14));
    return b;
}

// A panel of the file, outside the view until the desk puts it in.
ui::ViewPtr panel(ui::Layout& layout, const char* name, ui::Rect frame) {
    // The view gets no parent here, so the frame counts from whichever view takes the panel in
    // later. equipoView and clubView start at y 0 because iconsView, which holds them, is itself
    // 76 points down.
    auto v = layout.top(ui::View::make(frame));
    v->setName(name);
    v->setBackgroundColor(ui::Color::clear());
    return v;
}

// What fillPanel needs for one button. The outlet is the address of the owner's field that
// receives the new button, so the field is overwritten during the call. The action name and the
// handler are separate values that nothing checks against each other, so a new entry must keep
// them in step.
struct Item {
    const char* name;
    ui::ButtonPtr* outlet;
    const char* action;
    void (Root2ViewController::*handler)(ui::Control&);
};

// Two columns of menu buttons, 60 points apart.
void fillPanel(Root2ViewController& owner, ui::Layout& layout, const ui::ViewPtr& into,
               std::initializer_list<Item> items) {
    // The place in the list decides the place on the panel. Counting from 0, even entries go left
    // and odd ones right, and the whole-number division i / 2 gives the row: entry 5 lands at x
    // 164, y 14 + 60 * 2 = 134. Eight entries end at y 194 + 46 = 240, inside the 250 points of
    // the panel; a ninth would start at 254, below its edge.
    int i = 0;
    for (const Item& item : items) {
        const float x = i % 2 == 0 ? 8.0f : 164.0f;
        const float y = 14.0f + 60.0f * static_cast<float>(i / 2);
        *item.outlet = layout.add(into, item.name, menuButton(ui::Rect(x, y, 148, 46)));
        // The method pointer is copied because the item list lasts only for this call, while the
        // closure runs at a later press. The owner is held by reference and must still exist at
        // that time.
        auto handler = item.handler;
        layout.connect(*item.outlet, owner, item.action,
                       [&owner, handler](ui::Control& sender) { (owner.*handler)(sender); });
        ++i;
    }
}

// The scoring table top to bottom: each heading with its rows. Rows whose
// text names only a range or a position carry their figures beside them.
struct ScoringRow {
    // Also the label's key in labelsPuntuaciones, so it has to match a name in scoringLabels() for
    // the label to get its text.
    const char* name;
    // Goes with the next field: a row that sets figures needs this name too, for the second label
    // it gets.
    const char* figuresName = nullptr;
    const char* figures = nullptr;
};

// The order here is the order on the page, since the drawing loop only moves down.
const ScoringRow kScoringRows[] = {
    {"tit_tabla"},
    {"titEst_fisico"},
    {"txtEntreEF1", "txtEntreDatosEF1", "0 - 50 %: -1"},
    {"txtEntreEF2", "txtEntreDatosEF2", "51 - 80 %: 0"},
    {"txtEntreEF3", "txtEntreDatosEF3", "81 - 100 %: +1"},
    {"titConf"},
    {"txtEntreCO1", "txtEntreDatosCO1", "0 - 50 %: -1"},
    {"txtEntreCO2", "txtEntreDatosCO2", "51 - 80 %: 0"},
    {"txtEntreCO3", "txtEntreDatosCO3", "81 - 100 %: +1"},
    {"titAccCampom"},
    {"txtNoDes"},
    {"txtDest"},
    {"txtMuyDest"},
    {"titPorJugar"},
    {"txtJugar"},
    {"txtTit"},
    {"txtNoJugar"},
    {"txtGanar"},
    {"txtPerder"},
    {"titPorGolMar"},
    {"txtGK", "txtDatosGK", "+6"},
    {"txtDF", "txtDatosDF", "+5"},
    {"txtME", "txtDatosME", "+4"},
    {"txtFW", "txtDatosFW", "+3"},
    {"txtPP"},
    {"titPorNoGol"},
    {"txtPort", "txtDatosPort", "+3"},
    {"txtDef", "txtDatosDef", "+1"},
    {"titEncGol"},
    {"titGK"},
    {"txtEncaja1"},
    {"txtEncaja2"},
    {"txtEncaja3"},
    {"txtEncaja4"},
    {"txtSucesiva"},
    {"titDF"},
    {"txtEncajaDef1"},
    {"txtEncajaDef2"},
    {"titPenaltis"},
    {"titPenalGK"},
    {"txtParado"},
    {"titPenalFW"},
    {"txtGol"},
    {"txtFuera"},
    {"txtFallado"},
    {"titExpulsion"},
    {"txtExpulsion"},
};

} // namespace

// Fills the owner's outlets. viewDidLoad uses them without null tests, so this has to be complete
// before that runs.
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

    // An empty holder for the menus: viewDidLoad puts it in the view once, and viewWillAppear
    // changes the panel inside it.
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
    // Needs the button's frame, so fillPanel must come first. The button is the seventh entry, at
    // y 194; the caption takes y 181 to 193, in the gap below the row that ends at 180.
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
    // The button sits in the 44 points above the scroll view, so it stays in reach while the table
    // scrolls.
    owner.btnCerrarPuntuaciones = layout.add(owner.puntuacionesView, "btnCerrarPuntuaciones",
                                             ui::Button::make(ui::Rect(272, 0, 44, 44)));
    owner.btnCerrarPuntuaciones->setTitle("X");
    owner.btnCerrarPuntuaciones->setTitleColor(look::text());
    layout.connect(owner.btnCerrarPuntuaciones, owner, "verPuntuaciones",
                   [&owner](ui::Control& sender) { owner.verPuntuaciones(sender); });
    owner.svPuntuacionesView = layout.add(owner.puntuacionesView, "svPuntuacionesView",
                                          ui::ScrollView::make(ui::Rect(10, 44, 300, 350)));
    float y = 0;
    for (const ScoringRow& row : kScoringRows) {
        // Only the first two letters count, so "titGK" is a heading and "txtTit" is a row. The
        // name given to a new entry therefore also decides its indent, size and font.
        const bool heading = row.name[0] == 't' && row.name[1] == 'i';
        const bool withFigures = row.figures != nullptr;
        auto label = layout.add(
            owner.svPuntuacionesView, row.name,
            ui::Label::make(ui::Rect(heading ? 0 : 12, y, heading ? 300 : (withFigures ? 150 : 288),
                                     heading ? 30 : 26)));
        label->setTextColor(heading ? look::text() : look::secondaryText());
        label->setFont(heading ? ui::Font::boldSystem(15) : look::body());
        // Kept by name for viewDidLoad to set the text. If a name were used twice, the map would
        // keep the later label and the earlier one would stay blank.
        owner.labelsPuntuaciones[row.name] = label;
        if (withFigures) {
            // The figures are the file's own: no text of the server says them.
            auto figures = layout.add(owner.svPuntuacionesView, row.figuresName,
                                      ui::Label::make(ui::Rect(162, y, 138, 26), row.figures));
            figures->setTextColor(look::text());
            figures->setFont(look::body());
            figures->setTextAlignment(ui::TextAlignment::Right);
        }
        // A heading takes 30 points and a gap of 14, a row 26 and a gap of 6. The 14 headings and
        // 33 rows end at 14 * 44 + 33 * 32 = 1672, within the content height of 1762 that
        // viewDidLoad sets. That number is fixed, so more than 90 points of new entries would need
        // it raised.
        y += heading ? 44 : 32;
    }
}

} // namespace zarvo::shell
