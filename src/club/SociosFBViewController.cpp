/*
 * Lists the friends found in a reply that is handed over before the screen is pushed. Each
 * appearance reads that stored reply again into arraySocios, reloads the table, sets the titles
 * and then asks for the banner. The table callbacks draw from arraySocios alone, so a change to
 * the list shows only after a reload. viewDidLoad has to run first, because it loads the text
 * sections the other steps read.
 */
#include "club/SociosFBViewController.h"

#include "common/AsyncImageView.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

std::shared_ptr<SociosFBViewController> SociosFBViewController::make() {
    return std::shared_ptr<SociosFBViewController>(new SociosFBViewController());
}

SociosFBViewController::SociosFBViewController()
    : Screen("SociosFB"), BannerHost(*this, {44, kTableHeight}) {}

void SociosFBViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaSocios, *this, kRowHeight);
    textosSocios = Texts::section("socios");
    textosComun = Texts::section("comun");
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "socios",
             .consejos = "socios"});
    // The banner host is constructed while tablaSocios is still null, so it gets the table here
    // and not in the constructor.
    bannerTable = tablaSocios;
}

void SociosFBViewController::viewWillAppear(bool) {
    cargarDatos();
    cargaTextosPantalla();
    attachBannerIfAllowed();
}

void SociosFBViewController::cargarDatos() {
    if (dictSocios) {
        // The alert does not end the load: an error reply that also carries a list still has that
        // list shown.
        if (common::envelope::salidaError(dictSocios) == 1) {
            common::showFailureAlert(common::envelope::salidaErrorTxt(dictSocios),
                                     Texts::text(textosComun, "btn_aceptar"), this);
        }
        // A null list keeps the friends shown; anything else that is no list
        // shows none.
        const fd::Value* amigos = fd::lookup(dictSocios, "salida", "amigos");
        if (!fd::isNull(amigos)) {
            arraySocios = common::readPlayerList(amigos).value_or(common::PlayerList{});
        }
    }
    // Reloads on every path, so the rows match arraySocios whether or not a reply was there to
    // read.
    tablaSocios->reloadData();
}

void SociosFBViewController::cargaTextosPantalla() {
    // An empty section leaves the title as it is instead of overwriting it.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosSocios.empty()) {
        txtTituloPantalla->setText(Texts::text(textosSocios, "tit_socios"));
    }
}

int SociosFBViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arraySocios.size());
}

std::shared_ptr<ui::TableViewCell> SociosFBViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell =
        common::reusableCell<TableCellSocios>(table, "tblCellSociosFB", "TableCellSociosFB", *this);
    const auto& content = cell->contentView();
    // A reused cell carries the photo of the friend it showed before.
    if (auto old = content->viewWithTag(TableCellSocios::kFotoTag)) {
        old->removeFromSuperview();
    }
    const auto index = static_cast<std::size_t>(path.row);
    // A row outside the list gives back the cell without filling it. The cast to an unsigned type
    // lets this one test catch negative rows too: -1 becomes the largest std::size_t.
    if (index >= arraySocios.size()) {
        return cell;
    }
    const fd::Value& amigo = arraySocios[index];
    // Even rows are white and odd rows light grey. The colour is set on every call because a
    // reused cell may come from a row of the other kind.
    cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                               : ui::Color::rgb255(242, 242, 247));
    cell->txtlNivel->setText(Texts::text(textosComun, "nivel"));
    cell->txtRanking->setText(Texts::text(textosComun, "ranking"));
    cell->lblNombre->setText(fd::textValue(fd::find(amigo, "nombre")));
    cell->lblNivel->setText(fd::textValue(fd::find(amigo, "nivel")));
    cell->lblRanking->setText(fd::textValue(fd::find(amigo, "ranking")) + "º");
    // The photo view takes the frame of the cell's foto, and the tag is what lets the next use of
    // this cell find and remove it.
    auto photo = common::AsyncImageView::make(cell->foto->frame());
    photo->setTag(TableCellSocios::kFotoTag);
    content->addSubview(photo);
    // Without an address there is nothing to fetch; the placeholder stays.
    if (const std::string url = fd::textValue(fd::find(amigo, "foto")); !url.empty()) {
        photo->loadImageFromURL(url);
    }
    return cell;
}

} // namespace zarvo::club
