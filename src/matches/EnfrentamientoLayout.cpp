// The "Enfrentamiento" layout file: the main view with the pitch, the bench
// and the points; the squad view and the receipts view the flips lead to; the
// scoring legend; the foot bar with the match-day steppers beside the title.
#include "common/Formation.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "matches/EnfrentamientoViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

#include <initializer_list>
#include <string>

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Below the club header, above the foot bar.
const ui::Rect kContent{0, 62, 320, 354};

// Gives the button its picture only; no title or action is set, so a caller has to connect the
// result itself.
ui::ButtonPtr imageButton(ui::Rect frame, const char* image) {
    auto b = ui::Button::make(frame);
    b->setImage(image);
    return b;
}

// Puts one of the four flip buttons in place. All of them call masMenosInfo, which tells them
// apart by comparing the sender with the owner's outlets, so each button needs an outlet of its
// own. The handler holds the owner by reference, so the owner must still exist whenever the button
// can be pressed.
template <typename Owner>
void flipButton(ui::Layout& layout, const ui::ViewPtr& parent, Owner& owner, const char* name,
                ui::ButtonPtr& outlet, ui::Rect frame, const char* image) {
    outlet = layout.add(parent, name, imageButton(frame, image));
    layout.connect(outlet, owner, "masMenosInfo",
                   [&owner](ui::Control& sender) { owner.masMenosInfo(sender); });
}

// The callers give fixed heights, so a long text wraps once inside its frame and never pushes the
// rows below it down.
ui::LabelPtr legendLabel(ui::Rect frame, ui::Font font, ui::Color color = look::text()) {
    auto l = look::label(frame, std::move(font), color);
    l->setNumberOfLines(2);
    l->setLineBreakMode(ui::LineBreak::WordWrap);
    return l;
}

// Stacks three bands that fill the 354 points of kContent exactly: the pitch from 2 to 258, the
// bench from 262 to 312 and the black bar from 316 to 354. A change to one height has to be made
// good in the others.
void addMainView(EnfrentamientoViewController& owner, ui::Layout& layout) {
    // A top-level object, outside the screen's root: viewDidLoad adds it to the view, and the
    // flips later take it out and put it back. The outlet keeps it alive in between.
    owner.mainView = layout.top(ui::View::make(kContent));
    owner.mainView->setName("mainView");
    const auto& main = owner.mainView;

    ui::loadLayout("CamposPartido", owner.pitch);
    // The pitch object draws into this view and into banquilloView below, so both have to be set
    // before posicionaJugadores first runs.
    owner.pitch.campoView = layout.add(main, "campoView", ui::View::make({8, 2, 304, 256}));

    // Six places, a marker for a substitute who came on beside two lines of
    // place, name and score (tags 12 to 17); wider than the screen, it scrolls.
    owner.scrollBanquillo =
        layout.add(main, "scrollBanquillo", ui::ScrollView::make({0, 262, 320, 50}));
    // The bench is 410 wide in a scroll view of 320, so 90 points lie off the right edge until
    // scrolled to; viewDidLoad sets the matching content size.
    auto bench = ui::View::make({0, 0, 410, 50});
    bench->setBackgroundColor(look::header());
    // With six places each gets about 68.3 points: the second label starts at 70.3 and its marker
    // at 118.7, which leaves 2 points free at the right.
    constexpr float kPlace = 410.0f / common::FormationPitch::kBenchPlaces;
    for (int i = 0; i < common::FormationPitch::kBenchPlaces; ++i) {
        const int tag = common::FormationPitch::kFirstBenchTag + i;
        const float x = kPlace * static_cast<float>(i);
        auto label = look::centredLabel({x + 2, 2, kPlace - 4, 46}, ui::Font::boldSystem(10), 3);
        label->setTag(tag);
        bench->addSubview(label);
        auto entra = ui::ImageView::make({x + kPlace - 18, 2, 16, 16});
        // The marker takes the same tag as its place's label, so one number reaches both the text
        // and the picture of a place.
        entra->setTag(tag);
        // Invisible from the start, so a place shows no marker before the first lineup is drawn.
        entra->setAlpha(0);
        bench->addSubview(entra);
    }
    owner.pitch.banquilloView = layout.add(owner.scrollBanquillo, "banquilloView", bench);

    // The points on the black bar, between the flips and the legend.
    owner.barraPuntosDirecto =
        layout.add(main, "barraPuntosDirecto", ui::ImageView::make({0, 316, 320, 38}));
    // The bar's items run left to right without overlapping: the flips end at 52 and 102, the
    // points take 104 to 228, the live label ends at 268 and the legend button starts at 272.
    // Widening one means moving its neighbours.
    flipButton(layout, main, owner, "btnMasInfo", owner.btnMasInfo, {8, 322, 44, 26},
               "boton_acciones.png");
    flipButton(layout, main, owner, "btnMasReca", owner.btnMasReca, {58, 322, 44, 26},
               "boton_taquilla.png");
    owner.lblPuntos =
        layout.add(main, "lblPuntos", look::label({104, 316, 124, 38}, ui::Font::boldSystem(18)));
    owner.lblPuntos->setTextAlignment(ui::TextAlignment::Center);
    owner.lblLiveNow = layout.add(main, "lblLiveNow",
                                  look::centredLabel({228, 322, 40, 26}, ui::Font::boldSystem(10)));
    owner.lblLiveNow->setTextColor(ui::Color::rgb255(255, 0, 0));
    owner.lblLiveNow->setHidden(true);
    owner.btnTablaPuntuaciones = layout.add(main, "btnTablaPuntuaciones",
                                            imageButton({272, 322, 36, 26}, "boton_info_fila.png"));
    layout.connect(owner.btnTablaPuntuaciones, owner, "tablaPuntuacionesAction",
                   [&owner](ui::Control& sender) { owner.tablaPuntuacionesAction(sender); });
}

// Shares the main view's frame, so a flip swaps the two in place under the same club header and
// foot bar. The strip's 30 points and the table's 324 make up the full 354.
void addSquadView(EnfrentamientoViewController& owner, ui::Layout& layout) {
    owner.PtsJornadaView = layout.top(ui::View::make(kContent));
    owner.PtsJornadaView->setName("PtsJornadaView");
    const auto& v = owner.PtsJornadaView;
    // Light, as the rows under it, so the columns' icons read.
    auto strip = layout.add(v, "columnas", ui::View::make({0, 0, 320, 30}));
    strip->setBackgroundColor(ui::Color::rgb255(226, 232, 242));
    flipButton(layout, v, owner, "btnMenosInfo", owner.btnMenosInfo, {8, 2, 44, 26},
               "boton_campo.png");
    // Over the columns of the rows: score before, score, fitness, confidence.
    auto icon = [&](const char* name, float x, const char* image) {
        // Returns the view so that the caller can keep it; the x values have to follow the columns
        // of the squad cell, which is laid out separately.
        return layout.add(v, name, ui::ImageView::make({x, 7, 16, 16}, ui::Image::named(image)));
    };
    owner.icoPtsAnt = icon("icoPtsAnt", 171, "ico_actualiza.png");
    // Not kept in an outlet: the score is there for every match-day, while masMenosInfo hides the
    // other three icons for an earlier one.
    icon("icoPts", 207, "ico_pts.png");
    owner.icoEF = icon("icoEF", 239, "ico_ef.png");
    owner.icoCO = icon("icoCO", 263, "ico_co.png");
    owner.tablaDatosJugadores =
        layout.add(v, "tablaDatosJugadores", ui::TableView::make({0, 30, 320, 324}));
}

void addReceiptsView(EnfrentamientoViewController& owner, ui::Layout& layout) {
    owner.tablaRecaudacionesView = layout.top(ui::View::make(kContent));
    owner.tablaRecaudacionesView->setName("tablaRecaudacionesView");
    const auto& v = owner.tablaRecaudacionesView;
    auto strip = layout.add(v, "cabeceraReca", ui::View::make({0, 0, 320, 30}));
    strip->setBackgroundColor(look::header());
    flipButton(layout, v, owner, "btnMenosReca", owner.btnMenosReca, {8, 2, 44, 26},
               "boton_campo.png");
    owner.tablaRecaudaciones =
        layout.add(v, "tablaRecaudaciones", ui::TableView::make({0, 30, 320, 324}));
}

// The legend's words come from the texts, most with their points; the file
// adds the points of the fitness and confidence ranges. The headings about
// playing and scoring stand over the rows they read well with.
struct LegendRow {
    // Also the key under which the label is stored in the owner's legend map.
    const char* outlet;
    const char* range = nullptr; // the range value's outlet
    // Read only when the row has a range; on a plain row it would not be shown.
    const char* figure = nullptr;
};
struct LegendBlock {
    const char* title;
    bool subtitle; // a heading inside the block above
    // The rows stay alive with kLegend because they are part of its initializer. A list assigned
    // to a block later would refer to an array that is already gone.
    std::initializer_list<LegendRow> rows;
};

// Drawn top to bottom in this order. The names must match those in the controller's kLegendTexts
// and kLegendRanges, which are looked up with at(); a name dropped here has to go there too.
const LegendBlock kLegend[] = {
    {"titEst_fisico",
     false,
     {{"txtEntreEF1", "txtEntreDatosEF1", "-1"},
      {"txtEntreEF2", "txtEntreDatosEF2", "0"},
      {"txtEntreEF3", "txtEntreDatosEF3", "+1"}}},
    {"titConf",
     false,
     {{"txtEntreCO1", "txtEntreDatosCO1", "-1"},
      {"txtEntreCO2", "txtEntreDatosCO2", "0"},
      {"txtEntreCO3", "txtEntreDatosCO3", "+1"}}},
    {"titAccCampom", false, {{"txtNoDes"}, {"txtDest"}, {"txtMuyDest"}}},
    {"titPorJugar", false, {{"txtJugar"}, {"txtTit"}, {"txtNoJugar"}, {"txtGanar"}, {"txtPerder"}}},
    {"titPorGolMar", false, {{"txtGK"}, {"txtDF"}, {"txtME"}, {"txtFW"}, {"txtPP"}}},
    {"titPorNoGol", false, {{"txtPort"}, {"txtDef"}}},
    {"titEncGol", false, {}},
    {"titGK",
     true,
     {{"txtEncaja1"}, {"txtEncaja2"}, {"txtEncaja3"}, {"txtEncaja4"}, {"txtSucesiva"}}},
    {"titDF", true, {{"txtEncajaDef1"}, {"txtEncajaDef2"}}},
    {"titPenaltis", false, {}},
    {"titPenalGK", true, {{"txtParado"}, {"txtFuera"}}},
    {"titPenalFW", true, {{"txtGol"}, {"txtFallado"}}},
    {"titExpulsion", false, {{"txtExpulsion"}}},
};

// Lays the blocks out with a running y, each piece adding its own height, so inserting a block or
// a row shifts all that follows without further changes.
void addLegend(EnfrentamientoViewController& owner, ui::Layout& layout) {
    owner.tablaPuntuacionesView = layout.top(ui::View::make(kContent));
    owner.tablaPuntuacionesView->setName("tablaPuntuacionesView");
    owner.tablaPuntuacionesView->setBackgroundColor(look::header());
    const auto& v = owner.tablaPuntuacionesView;
    auto add = [&](const ui::ViewPtr& parent, const char* name, ui::LabelPtr label) {
        // Storing by name lets the controller set the texts in a loop instead of through one
        // outlet per label.
        owner.legend[name] = layout.add(parent, name, label);
        return label;
    };
    add(v, "tit_tabla", look::label({12, 0, 250, 40}, look::title()));
    owner.btnCerrarPuntuaciones = layout.add(
        v, "btnCerrarPuntuaciones", imageButton({270, 2, 44, 36}, "boton_cerrar_alineaciones.png"));
    layout.connect(owner.btnCerrarPuntuaciones, owner, "cerrarTablaPuntuaciones",
                   [&owner](ui::Control& sender) { owner.cerrarTablaPuntuaciones(sender); });

    owner.svPuntuacionesView =
        layout.add(v, "svPuntuacionesView", ui::ScrollView::make({10, 40, 300, 314}));
    const auto& sheet = owner.svPuntuacionesView;
    float y = 0;
    for (const LegendBlock& block : kLegend) {
        if (block.subtitle) {
            add(sheet, block.title,
                legendLabel({8, y, 284, 30}, ui::Font::boldSystem(13), look::secondaryText()));
            y += 30;
        } else {
            // The gap goes before a block, not after it, so the first starts at 0. Its band and
            // three rows end at 40 + 3 x 34 = 142, and the second band starts at 158.
            y += y > 0 ? 16 : 0;
            // Added before the heading, which therefore lies on top of the band.
            auto band = layout.add(sheet, std::string(block.title) + "Fondo",
                                   ui::View::make({0, y, 300, 40}));
            band->setBackgroundColor(look::panel());
            add(sheet, block.title, legendLabel({8, y, 284, 40}, ui::Font::boldSystem(14)));
            y += 40;
        }
        for (const LegendRow& row : block.rows) {
            // A range row splits the width in three: words from 16 to 112, range from 116 to 228,
            // figure from 232 to 288. A plain row gives its words everything up to 292.
            add(sheet, row.outlet,
                legendLabel({16, y, row.range ? 96.0f : 276.0f, 34}, look::body()));
            if (row.range) {
                add(sheet, row.range, look::label({116, y, 112, 34}, ui::Font::boldSystem(14)));
                auto figure = look::label({232, y, 56, 34}, look::bigNumber());
                figure->setTextAlignment(ui::TextAlignment::Right);
                figure->setText(row.figure);
                // Kept out of the legend map, since its text is fixed here and no loaded text
                // replaces it.
                layout.add(sheet, std::string(row.outlet) + "Pts", figure);
            }
            y += 34;
        }
    }
    // The sheet's size is the file's, whatever its blocks take.
    sheet->setContentSize({300, 1762});
}

} // namespace

void buildEnfrentamientoLayout(EnfrentamientoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Enfrentamiento");
    const auto bar = common::addScreenBar(layout, root, false);
    // Comes before the title is changed, because the lines below reach it through the owner's
    // outlet.
    common::takeScreenBar(bar, owner);
    // The steppers stand either side of the title, which takes two lines.
    owner.txtTituloPantalla->setFrame({116, 0, 108, 44});
    owner.txtTituloPantalla->setFont(ui::Font::boldSystem(12));
    owner.txtTituloPantalla->setNumberOfLines(2);
    owner.txtTituloPantalla->setLineBreakMode(ui::LineBreak::WordWrap);
    // The bar is filled edge to edge here: this button from 72 to 116, the title to 224, the other
    // stepper to 268.
    owner.btnJornadaMenos = layout.add(bar.bar, "btnJornadaMenos",
                                       imageButton({72, 0, 44, 44}, "boton_jornada_menos.png"));
    owner.btnJornadaMas = layout.add(bar.bar, "btnJornadaMas",
                                     imageButton({224, 0, 44, 44}, "boton_jornada_mas.png"));
    // Both share one handler, which finds the direction by comparing the sender with the two
    // outlets.
    for (const auto& stepper : {owner.btnJornadaMenos, owner.btnJornadaMas}) {
        layout.connect(stepper, owner, "cambioJornada",
                       [&owner](ui::Control& sender) { owner.cambioJornada(sender); });
    }
    // Only root and bar belong to the screen so far; these four calls make separate panels for the
    // controller to show.
    addMainView(owner, layout);
    addSquadView(owner, layout);
    addReceiptsView(owner, layout);
    addLegend(owner, layout);
}

} // namespace zarvo::matches
