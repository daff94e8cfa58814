// The "LanzarReto" layout file: the result on a light card, the rematch, the
// team tabs, the line-up and events pages, the equipment table below them,
// and the panels laid over the screen (animation, no energy, result).
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "matches/LanzarRetoViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Builds the centred labels of this layout. With one line the label keeps its own line break mode;
// any other count also wraps at words, which the two-line team and player names need.
ui::LabelPtr centred(ui::Rect frame, ui::Font font, ui::Color color, int lines = 1) {
    auto l = look::label(frame, std::move(font), color);
    l->setTextAlignment(ui::TextAlignment::Center);
    l->setNumberOfLines(lines);
    if (lines != 1) {
        l->setLineBreakMode(ui::LineBreak::WordWrap);
    }
    return l;
}

// Keeps the proportions of whatever image it is given. Called without an image, the view starts
// empty and waits for the controller to fill it.
ui::ImageViewPtr picture(ui::Rect frame, const char* image = nullptr) {
    auto v = ui::ImageView::make(frame);
    v->setContentMode(ui::ContentMode::AspectFit);
    if (image) {
        v->setImage(ui::Image::named(image));
    }
    return v;
}

// The light card under the score, the outcome and the reward.
void addResult(LanzarRetoViewController& owner, ui::Layout& layout, const ui::ViewPtr& page) {
    // The card is a sibling of the pieces on it, not their parent. They use page coordinates and
    // must be added after it, or the white would cover them.
    auto card = layout.add(page, "resultadoView", ui::View::make({8, 6, 304, 136}));
    card->setBackgroundColor(ui::Color::whiteColor());
    // The card is white, so its texts take this colour instead of the look::text() used on the
    // rest of the page.
    const ui::Color ink = look::ink();
    owner.ico_Juego1 = layout.add(page, "ico_Juego1", picture({20, 14, 44, 44}));
    owner.ico_Juego2 = layout.add(page, "ico_Juego2", picture({256, 14, 44, 44}));
    owner.lblNomUsu1 = layout.add(page, "lblNomUsu1",
                                  centred({10, 60, 104, 30}, ui::Font::boldSystem(12), ink, 2));
    owner.lblNomUsu2 = layout.add(page, "lblNomUsu2",
                                  centred({206, 60, 104, 30}, ui::Font::boldSystem(12), ink, 2));
    owner.lblGoles =
        layout.add(page, "lblGoles", centred({110, 12, 100, 40}, ui::Font::boldSystem(30), ink));
    owner.imgLoseWin = layout.add(page, "imgLoseWin", picture({130, 54, 60, 36}));
    owner.lblLoseWin =
        layout.add(page, "lblLoseWin", look::label({18, 100, 130, 32}, look::title(), ink));
    owner.lblPresupuesto = layout.add(
        page, "lblPresupuesto", look::label({150, 100, 96, 32}, ui::Font::boldSystem(15), ink));
    owner.lblPresupuesto->setTextAlignment(ui::TextAlignment::Right);
    // The controller recolours this label by its tag, through its constant of the same value; the
    // number must change in both places. The same holds for the 10 on lblExperiencia.
    owner.lblPresupuesto->setTag(20);
    owner.lblExperiencia = layout.add(
        page, "lblExperiencia", look::label({252, 100, 54, 32}, ui::Font::boldSystem(15), ink));
    owner.lblExperiencia->setTextAlignment(ui::TextAlignment::Right);
    owner.lblExperiencia->setTag(10);

    owner.btnRevancha =
        layout.add(page, "btnRevancha", look::button({8, 148, 148, 44}, look::accent()));
    owner.btnOtroAdv = layout.add(page, "btnOtroAdv", look::button({164, 148, 148, 44}));
    // Takes the same frame as btnRevancha, so the two must not be visible together; it starts
    // hidden, and cargarDatos hides it again when it fills the result.
    owner.btnCompartir = layout.add(page, "btnCompartir", look::button({8, 148, 148, 44}));
    owner.btnCompartir->setHidden(true);
    for (const auto& b : {owner.btnRevancha, owner.btnOtroAdv}) {
        b->setTitleFont(ui::Font::boldSystem(14));
    }
    layout.connect(owner.btnRevancha, owner, "LanzarRevancha",
                   [&owner](ui::Control&) { owner.LanzarRevancha(); });
    // Another rival: back to the list the match was launched from.
    layout.connect(owner.btnOtroAdv, owner, "volver", [&owner](ui::Control&) { owner.volver(); });
    layout.connect(owner.btnCompartir, owner, "feedPublish",
                   [&owner](ui::Control&) { owner.feedPublish(); });
}

// Two tabs, each a picture for chosen and one for not chosen behind its button.
void addTabs(LanzarRetoViewController& owner, ui::Layout& layout, const ui::ViewPtr& page) {
    // The two pictures of a tab share one frame and one of them is hidden. The start state shows
    // team 1 as chosen; cargarDatos switches all four together.
    owner.imgPest1 = layout.add(page, "imgPest1", picture({8, 200, 152, 40}, "pestana_on.png"));
    owner.imgPest1_2 =
        layout.add(page, "imgPest1_2", picture({8, 200, 152, 40}, "pestana_off.png"));
    owner.imgPest2 = layout.add(page, "imgPest2", picture({160, 200, 152, 40}, "pestana_on.png"));
    owner.imgPest2_2 =
        layout.add(page, "imgPest2_2", picture({160, 200, 152, 40}, "pestana_off.png"));
    owner.imgPest1_2->setHidden(true);
    owner.imgPest2->setHidden(true);
    // Added after the pictures, so the buttons lie above them and take the touches. They have no
    // picture of their own and carry the team's name as title.
    owner.btnVerE1 = layout.add(page, "btnVerE1", ui::Button::make({8, 200, 152, 40}));
    owner.btnVerE2 = layout.add(page, "btnVerE2", ui::Button::make({160, 200, 152, 40}));
    for (const auto& b : {owner.btnVerE1, owner.btnVerE2}) {
        b->setTitleFont(ui::Font::boldSystem(12));
        b->setTitleColor(look::text());
        // Both tabs call the same method, which tells them apart by the sender.
        layout.connect(b, owner, "cambiaEquipo",
                       [&owner](ui::Control& sender) { owner.cambiaEquipo(sender); });
    }
}

// A caption over a figure, one of four across the page.
void addFigure(ui::Layout& layout, const ui::ViewPtr& page, int column, const char* caption,
               ui::LabelPtr& txt, const char* figure, ui::LabelPtr& lbl) {
    // Columns are 76 wide from x 8: column 0 starts at 8 and column 3 at 236, ending at 312 inside
    // the 320 page.
    const float x = 8 + 76 * static_cast<float>(column);
    // The two labels are written straight into the owner's fields through the references, so the
    // caller passes the fields themselves.
    txt =
        layout.add(page, caption, centred({x, 26, 76, 14}, look::caption(), look::secondaryText()));
    lbl =
        layout.add(page, figure, centred({x, 40, 76, 20}, ui::Font::boldSystem(15), look::text()));
}

// Builds the page with the team's figures, the pitch and the bench. It shares its frame with the
// events page, since the two take turns inside alineacionView.
void addLineUpPage(LanzarRetoViewController& owner, ui::Layout& layout) {
    // Made as a top view with no parent. The controller puts it into alineacionView when it loads,
    // and the owner's field keeps it alive while the events page is in its place.
    owner.mainView = layout.top(ui::View::make({0, 0, 320, 470}));
    owner.mainView->setName("mainView");
    const auto& page = owner.mainView;
    owner.txtInfoEquipo =
        layout.add(page, "txtInfoEquipo", look::label({10, 4, 200, 20}, ui::Font::boldSystem(13)));
    addFigure(layout, page, 0, "txtAtaque", owner.txtAtaque, "lblAtaque", owner.lblAtaque);
    addFigure(layout, page, 1, "txtDefensa", owner.txtDefensa, "lblDefensa", owner.lblDefensa);
    addFigure(layout, page, 2, "txtFisico", owner.txtFisico, "lblFisico", owner.lblFisico);
    addFigure(layout, page, 3, "txtSocios", owner.txtSocios, "lblSocios", owner.lblSocios);
    owner.btnMasInfo = layout.add(page, "btnMasInfo", ui::Button::make({266, 0, 44, 26}));
    owner.btnMasInfo->setImage("boton_acciones.png");
    layout.connect(owner.btnMasInfo, owner, "masMenosInfo",
                   [&owner](ui::Control& sender) { owner.masMenosInfo(sender); });

    // The pitch object, not the screen, is the owner for this layout. The field view made on the
    // next line is then set in it, so the pitch can dress its players there.
    ui::loadLayout("CamposPartido", owner.pitch);
    owner.pitch.campoView = layout.add(page, "campoView", ui::View::make({8, 66, 304, 256}));

    owner.txtBanquillo =
        layout.add(page, "txtBanquillo", look::label({10, 326, 200, 18}, ui::Font::boldSystem(13)));
    // The window is 300 wide and the bench inside it 299, so all six places fit without scrolling.
    owner.scrollBanquillo =
        layout.add(page, "scrollBanquillo", ui::ScrollView::make({10, 346, 300, 63}));
    // Six places, a shirt over two lines of name each (tags 12 to 17).
    auto bench = ui::View::make({0, 0, 299, 63});
    bench->setBackgroundColor(look::header());
    for (int i = 0; i < common::FormationPitch::kBenchPlaces; ++i) {
        // The controller finds a place again by this number, counting places from 1: place 1 is
        // tag 12 and place 6 is tag 17.
        const int tag = common::FormationPitch::kFirstBenchTag + i;
        // The last place starts at 249 and its name ends at 298, just inside the 299 of the bench.
        const float x = 49.8f * static_cast<float>(i);
        auto shirt = ui::ImageView::make({x + 13, 3, 24, 24});
        shirt->setTag(tag);
        bench->addSubview(shirt);
        auto name = centred({x + 1, 28, 48, 32}, ui::Font::boldSystem(9), look::text(), 2);
        // Shirt and name carry the same tag, so code looking for one of them has to go by the kind
        // of view as well.
        name->setTag(tag);
        bench->addSubview(name);
    }
    owner.pitch.banquilloView = layout.add(owner.scrollBanquillo, "banquilloView", bench);
}

// Builds the page that replaces the line-up when the player asks for the events. Like mainView it
// starts without a parent, and masMenosInfo puts it in.
void addEventsPage(LanzarRetoViewController& owner, ui::Layout& layout) {
    owner.AccionesView = layout.top(ui::View::make({0, 0, 320, 470}));
    owner.AccionesView->setName("AccionesView");
    const auto& page = owner.AccionesView;
    // Sits exactly where btnMasInfo sits on the other page, so the button to go back appears under
    // the same finger.
    owner.btnMenosInfo = layout.add(page, "btnMenosInfo", ui::Button::make({266, 0, 44, 26}));
    owner.btnMenosInfo->setImage("boton_campo.png");
    layout.connect(owner.btnMenosInfo, owner, "masMenosInfo",
                   [&owner](ui::Control& sender) { owner.masMenosInfo(sender); });
    // The three headings stand over the columns of the table: the player up to x 160, then two
    // columns of 76 for the two sides.
    owner.txtJugador = layout.add(
        page, "txtJugador", look::label({10, 30, 150, 18}, look::caption(), look::secondaryText()));
    owner.txtTu = layout.add(page, "txtTu",
                             centred({160, 30, 76, 18}, look::caption(), look::secondaryText()));
    owner.txtAdversario = layout.add(
        page, "txtAdversario", centred({236, 30, 76, 18}, look::caption(), look::secondaryText()));
    owner.tablaAcciones = layout.add(page, "tablaAcciones", ui::TableView::make({8, 50, 304, 245}));
}

// The result panel, shown once over the screen when a reply asks for it.
void addResultPanel(LanzarRetoViewController& owner, ui::Layout& layout) {
    // Kept outside the screen until showResultPanel adds it, and taken out again by skipFb. The
    // owner's field holds it between the two.
    owner.FBPublicarView = layout.top(ui::View::make({0, 0, 320, 460}));
    owner.FBPublicarView->setName("FBPublicarView");
    owner.FBPublicarView->setBackgroundColor(look::dim());
    // From here on, positions count from the corner of this box. At 288 wide with 16 on each side
    // it is centred in 320.
    auto box =
        layout.add(owner.FBPublicarView, "FBPublicarBox", ui::View::make({16, 80, 288, 300}));
    // Near black, so the title reads in each of its three colours.
    box->setBackgroundColor(ui::Color::white(0.06f, 0.96f));
    // 104 on each side of a picture 80 wide centres it in the box.
    owner.imgWLDTit = layout.add(box, "imgWLDTit", picture({104, 10, 80, 56}));
    owner.lblWLDTit = layout.add(
        box, "lblWLDTit", centred({10, 68, 268, 30}, ui::Font::boldSystem(22), look::text()));
    owner.imgWLDJuego1 = layout.add(box, "imgWLDJuego1", picture({22, 106, 40, 40}));
    owner.imgWLDJuego2 = layout.add(box, "imgWLDJuego2", picture({226, 106, 40, 40}));
    owner.lblWLDRes1 = layout.add(
        box, "lblWLDRes1", centred({92, 106, 44, 40}, ui::Font::boldSystem(28), look::text()));
    owner.lblWLDRes2 = layout.add(
        box, "lblWLDRes2", centred({152, 106, 44, 40}, ui::Font::boldSystem(28), look::text()));
    owner.lblWLDName1 = layout.add(
        box, "lblWLDName1", centred({6, 148, 134, 30}, ui::Font::boldSystem(11), look::text(), 2));
    owner.lblWLDName2 =
        layout.add(box, "lblWLDName2",
                   centred({148, 148, 134, 30}, ui::Font::boldSystem(11), look::text(), 2));
    owner.txtWLDRecompensas =
        layout.add(box, "txtWLDRecompensas",
                   centred({10, 184, 268, 18}, look::caption(), look::secondaryText()));
    owner.lblWLDExp =
        layout.add(box, "lblWLDExp", centred({10, 204, 130, 28}, look::bigNumber(), look::text()));
    owner.lblWLDPresu = layout.add(box, "lblWLDPresu",
                                   centred({140, 204, 138, 28}, look::bigNumber(), look::text()));
    owner.btnPublicar =
        layout.add(box, "btnPublicar", look::button({20, 244, 120, 44}, look::accent()));
    owner.btnSkip = layout.add(box, "btnSkip", look::button({148, 244, 120, 44}));
    // Lies across the gap between the two buttons above and overlaps both, so the panel shows
    // either that pair or this one alone. showResultPanel hides the pair.
    owner.btnSkip2 = layout.add(box, "btnSkip2", look::button({84, 244, 120, 44}, look::accent()));
    layout.connect(owner.btnPublicar, owner, "feedPublish",
                   [&owner](ui::Control&) { owner.feedPublish(); });
    // Whichever of the two is visible, it closes the panel the same way.
    for (const auto& b : {owner.btnSkip, owner.btnSkip2}) {
        layout.connect(b, owner, "skipFb", [&owner](ui::Control&) { owner.skipFb(); });
    }
}

} // namespace

// Builds the screen from back to front: the scrolling page first, then the bar, then the panels
// that lie over everything. The line-up and events pages are made here but put in place by the
// controller.
void buildLanzarRetoLayout(LanzarRetoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "LanzarReto");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    // Shows 343 points of the page at a time. The controller uses the same height when it scrolls
    // the events page into view.
    owner.scrollGeneral =
        layout.add(owner.contentView, "scrollGeneral", ui::ScrollView::make({0, 73, 320, 343}));
    const ui::ViewPtr page = owner.scrollGeneral;
    addResult(owner, layout, page);
    addTabs(owner, layout, page);
    // An empty holder for whichever of the two pages is showing. It is 470 high like them and ends
    // at 710, just above the equipment heading.
    owner.alineacionView = layout.add(page, "alineacionView", ui::View::make({0, 240, 320, 470}));
    addLineUpPage(owner, layout);
    addEventsPage(owner, layout);
    owner.txtEquipamiento = layout.add(page, "txtEquipamiento",
                                       look::label({10, 714, 200, 20}, ui::Font::boldSystem(13)));
    // Starts with no height. The controller knows the number of rows and sets the real frame, with
    // the same top of 737; that number has to agree with its kPageTop.
    owner.tablaVG = layout.add(page, "tablaVG", ui::TableView::make({9, 737, 300, 0}));
    // The table is grown to its full height and moves with the page, so a scroll of its own would
    // only catch the finger.
    owner.tablaVG->setScrollEnabled(false);

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    owner.animacion.build(layout);
    owner.sinEnergia.build(layout, "btnAceptarJD", "btnCancelar");
    // The panel creates its buttons during build, so the owner's fields can be set only after that
    // call, and the actions below are connected through those fields.
    owner.btnAceptarJD = owner.sinEnergia.recharge;
    owner.btnCancelar = owner.sinEnergia.giveUp;
    layout.connect(owner.btnAceptarJD, owner, "RecargaEnergia",
                   [&owner](ui::Control&) { owner.RecargaEnergia(); });
    layout.connect(owner.btnCancelar, owner, "closeSinEnergia",
                   [&owner](ui::Control&) { owner.closeSinEnergia(); });
    // The result panel has no parent yet, so building it last does not place it on the screen.
    addResultPanel(owner, layout);
}

} // namespace zarvo::matches
