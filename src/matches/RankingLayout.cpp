// The "Ranking" layout file: the kinds over the kind's header with the country
// button, the player's own position and the clock that opens the last-update
// panel, the table, the paging and search buttons above the banner's place,
// the foot bar with help and tips; and the cell file "TableCellRanking", which
// hands over the plain row and the friends row.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/RowLayout.h"
#include "common/ScreenBar.h"
#include "matches/RankingViewController.h"
#include "matches/TableCellRanking.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

ui::ButtonPtr addButton(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                        ui::Rect frame, RankingViewController& owner, const char* action,
                        ui::Control::Handler handler, const char* title = nullptr) {
    auto b = layout.add(parent, name, look::button(frame, look::accent()));
    if (title) {
        b->setTitle(title);
    }
    b->setTitleFont(ui::Font::boldSystem(14));
    layout.connect(b, owner, action, std::move(handler));
    return b;
}

void addCronoPanel(RankingViewController& owner, ui::Layout& layout) {
    // Laid over the transition image, in the middle of the screen.
    owner.viewCrono = layout.top(ui::View::make({30, 150, 260, 150}));
    owner.viewCrono->setName("viewCrono");
    owner.viewCrono->setBackgroundColor(look::panel());
    const auto& v = owner.viewCrono;
    owner.txtTiempo = layout.add(v, "txtTiempo", look::label({12, 12, 236, 24}, look::body()));
    owner.txtTiempo->setTextAlignment(ui::TextAlignment::Center);
    owner.lblTiempo = layout.add(v, "lblTiempo", look::label({12, 40, 236, 40}, look::bigNumber()));
    owner.lblTiempo->setTextAlignment(ui::TextAlignment::Center);
    owner.btnCerrarCrono = addButton(
        layout, v, "btnCerrarCrono", {90, 96, 80, 44}, owner, "closeCrono",
        [&owner](ui::Control& sender) { owner.closeCrono(sender); }, "OK");
}

} // namespace

void buildRankingLayout(RankingViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Ranking");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    owner.scRanking = layout.add(content, "scRanking",
                                 ui::SegmentedControl::make({8, 66, 304, 30}, {"", "", "", ""}));
    owner.scRanking->setStyle(ui::SegmentedControlStyle::Bar);
    owner.scRanking->setSelectedSegmentIndex(0);
    layout.connect(
        owner.scRanking, owner, "cambiarRanking",
        [&owner](ui::Control& sender) { owner.cambiarRanking(sender); },
        ui::ControlEvent::ValueChanged);

    owner.imgCabecera = layout.add(content, "imgCabecera", ui::ImageView::make({0, 100, 320, 34}));
    // Its action follows whether the player has a country (set by the screen).
    owner.btnPaises = layout.add(content, "btnPaises", ui::Button::make({8, 101, 148, 32}));
    // Small enough that a country's name stays clear of the ground's arrow.
    owner.btnPaises->setTitleFont(ui::Font::boldSystem(11));

    owner.txtPosicion =
        layout.add(content, "txtPosicion", look::label({8, 136, 120, 32}, look::body()));
    owner.lblPosicion =
        layout.add(content, "lblPosicion", look::label({128, 136, 100, 32}, look::bigNumber()));
    owner.btnCrono = layout.add(content, "btnCrono", ui::Button::make({268, 136, 44, 32}));
    owner.btnCrono->setImage("ico_actualiza.png");
    // Light, so the dark clock reads on the pitch ground.
    owner.btnCrono->setBackgroundColor(ui::Color::whiteColor());
    layout.connect(owner.btnCrono, owner, "showCrono",
                   [&owner](ui::Control& sender) { owner.showCrono(sender); });

    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 169, 320, 202}));

    // Below the banner's place, outside the content the banner shortens.
    auto page = [&owner](ui::Control& sender) { owner.paginador(sender); };
    auto search = [&owner](ui::Control& sender) { owner.alertBusJugador(sender); };
    owner.btnBack =
        addButton(layout, root, "btnBack", {8, 374, 44, 38}, owner, "paginador", page, "<");
    owner.btnPos =
        addButton(layout, root, "btnPos", {60, 374, 96, 38}, owner, "alertBusJugador", search);
    owner.btnNom =
        addButton(layout, root, "btnNom", {164, 374, 96, 38}, owner, "alertBusJugador", search);
    owner.btnNext =
        addButton(layout, root, "btnNext", {268, 374, 44, 38}, owner, "paginador", page, ">");

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    addCronoPanel(owner, layout);
}

namespace {

// Both rows: the position and its trend, then name, flag, experience and
// level; the friends row leaves room for the picture after the position.
std::shared_ptr<TableCellRanking> rankingCell(ui::Layout& layout, const char* reuse, bool amigos) {
    auto cell = layout.top(TableCellRanking::make(reuse));
    cell->setFrame({0, 0, 320, 60});
    const auto& c = cell->contentView();
    // The row's ground, behind everything else.
    cell->imageView()->setFrame({0, 0, 320, 60});
    cell->lblPosicion =
        row::text(layout, c, "lblPosicion", {2, 4, 34, 34}, ui::Font::boldSystem(14));
    cell->lblPosicion->setTextAlignment(ui::TextAlignment::Center);
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {12, 38, 14, 14});
    float x = 40;
    if (amigos) {
        cell->foto = row::icon(layout, c, "foto", {36, 10, 40, 40});
        x = 82;
    }
    cell->lblNombre =
        row::text(layout, c, "lblNombre", {x, 8, 236 - x, 22}, ui::Font::boldSystem(14));
    cell->icoPais = row::icon(layout, c, "icoPais", {x, 34, 24, 16});
    cell->lblExperiencia = row::text(layout, c, "lblExperiencia", {x + 30, 32, 206 - x, 20});
    cell->txtNivel = row::text(layout, c, "txtNivel", {240, 8, 72, 16}, look::caption());
    cell->txtNivel->setTextAlignment(ui::TextAlignment::Center);
    cell->lblNivel = row::text(layout, c, "lblNivel", {240, 24, 72, 28}, look::bigNumber());
    cell->lblNivel->setTextAlignment(ui::TextAlignment::Center);
    return cell;
}

} // namespace

void buildTableCellRankingLayout(RankingViewController& owner, ui::Layout& layout) {
    owner.tblCell = rankingCell(layout, "tblCellRankingView", false);
    owner.tblCell2 = rankingCell(layout, "tblCellRankingAmigosView", true);
}

} // namespace zarvo::matches
