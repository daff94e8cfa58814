/*
 * Shows the club's member totals and leads on to the board shop and the friends list. Two replies
 * are kept apart: dictSocios feeds the totals, while dict holds the latest answer to a request. A
 * tap clears dict and posts, then requestFinished stores the answer and picks the next step by
 * tag. The totals are read again at each appearance, so members handed over through
 * takeFromBoardShop show when the screen comes back.
 */
#include "club/SociosViewController.h"

#include "club/DirectivaViewController.h"
#include "club/SociosFBViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// Positions of the two rows. numberOfRows and the table height in the layout have to agree with
// them.
constexpr int kFilaAmigos = 0;
constexpr int kFilaOtros = 1;

// "amigos" of the friends request: the friends list as JSON, or "" without friends.
std::string amigos() {
    const fd::Value friends = common::app().friendsList();
    return friends.is_array() && !friends.empty() ? fd::writeJson(friends) : std::string();
}

} // namespace

std::shared_ptr<SociosViewController> SociosViewController::make() {
    return std::shared_ptr<SociosViewController>(new SociosViewController());
}

SociosViewController::SociosViewController() : Screen("Socios"), BannerHost(*this, {44, 0}) {}

bool SociosViewController::takeFromBoardShop(common::BoardHandBack kind,
                                             const common::Reply& reply) {
    // Any other kind leaves the members as they are; the result tells the caller whether the reply
    // was taken.
    if (kind != common::BoardHandBack::Socios) {
        return false;
    }
    setDictSocios(reply);
    return true;
}

void SociosViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaSocios, *this, kRowHeight);
    // Later replies of the screen's own requests never replace the members shown.
    dictSocios = dict;
    textosSocios = Texts::section("socios");
    textosComun = Texts::section("comun");
    common::app().showClubHeader();
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "socios",
             .consejos = "socios"});
}

void SociosViewController::viewWillAppear(bool) {
    // This goes first because it sets sociosTotal, which the label below prints.
    cargarDatos();
    txtTotalSocios->setText(Texts::text(textosSocios, "socios_total"));
    lblSocios->setText(
        fd::format("%d %s", sociosTotal, Texts::text(textosSocios, "tit_socios").c_str()));
    attachBannerIfAllowed();
}

void SociosViewController::cargarDatos() {
    // Without a reply the three counts keep their last values, which are 0 at the start.
    if (dictSocios) {
        const fd::Value* salida = fd::lookup(dictSocios, "salida");
        sociosTotal = fd::intValue(fd::find(salida, "socios_total"));
        sociosOtros = fd::intValue(fd::find(salida, "socios_otros"));
        sociosFb = fd::intValue(fd::find(salida, "socios_fb"));
    }
    // The rows print sociosFb and sociosOtros, so they are reloaded after the counts change.
    tablaSocios->reloadData();
    cargaTextosPantalla();
}

void SociosViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosSocios.empty()) {
        txtTituloPantalla->setText(Texts::text(textosSocios, "tit_socios"));
        btnCaptaSocios->setTitle(Texts::text(textosSocios, "socios_bt"));
    }
}

// ---- Rows ---------------------------------------------------------------------

int SociosViewController::numberOfRows(ui::TableView&, int) {
    return 2;
}

std::shared_ptr<ui::TableViewCell> SociosViewController::cellForRow(ui::TableView& table,
                                                                    ui::IndexPath path) {
    auto cell =
        common::reusableCell<TableCellSocios>(table, "tblCellSocios", "TableCellSocios", *this);
    const bool amigosRow = path.row == kFilaAmigos;
    // The background is set on every call, since a reused cell may still carry the picture of the
    // other row.
    cell->setBackgroundView(ui::ImageView::make(
        cell->bounds(), ui::Image::named(amigosRow ? "celda_socios1.png" : "celda_socios2.png")));
    cell->lblTipo->setText(Texts::text(textosSocios, amigosRow ? "socios_fb" : "socios_otros"));
    cell->lblSocios->setText(fd::format("%d %s", amigosRow ? sociosFb : sociosOtros,
                                        Texts::text(textosSocios, "tit_socios").c_str()));
    return cell;
}

// Only the friends row sends a request. The row of the others opens nothing and just loses its
// highlight.
void SociosViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    if (path.row == kFilaAmigos) {
        // The highlight stays for a delay of 1.0 while the request goes out, against 0.0 for the
        // other row.
        performAfter("deselect", 1.0, [this] { deselect(); });
        // Drops the previous answer, so dict stays empty until the new one arrives. dictSocios is
        // a separate handle, so the totals on screen are not affected.
        dict.reset();
        post("socios_fb", "socios_fb_iphone.php", fd::FormBody().add("amigos", amigos()));
    } else if (path.row == kFilaOtros) {
        performAfter("deselect", 0.0, [this] { deselect(); });
    }
}

void SociosViewController::deselect() {
    // The selection may already be gone when the delayed call runs, and then there is nothing to
    // do.
    if (auto selected = tablaSocios->indexPathForSelectedRow()) {
        tablaSocios->deselectRow(*selected, true);
    }
}

// ---- Recruiting and the friends -------------------------------------------------

void SociosViewController::CaptarSocios() {
    // Clears the last answer before asking again, as the friends row does; CaptarSociosAction runs
    // once the reply is in.
    dict.reset();
    post("junta_directiva", "junta_directiva_iphone.php");
}

// Opens the board shop from the reply in dict. The data, the members offer to scroll to and the
// opener are all set before the push, so they are in place when the shop appears. The opener is
// this screen's link for getting fresh members back.
void SociosViewController::CaptarSociosAction() {
    auto directiva = DirectivaViewController::make();
    directiva->setDict(dict);
    directiva->setIndScroll(DirectivaViewController::kOfertaSocios);
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

void SociosViewController::sociosFBView() {
    if (!dict) {
        // No friends list could be read: nothing to open.
        common::showReadFailureAlert(this);
        return;
    }
    // An error reply ends here with its own message, so the friends screen is not pushed for it.
    if (common::envelope::salidaError(dict) == 1) {
        common::showFailureAlert(common::envelope::salidaErrorTxt(dict),
                                 Texts::text(textosComun, "btn_aceptar"), this);
        return;
    }
    auto amigos = SociosFBViewController::make();
    amigos->setDictSocios(dict);
    if (auto nav = navigationController()) {
        nav->push(amigos, true);
    }
}

void SociosViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Stored before the tag is looked at, because both steps below read dict and not the
    // parameter. A reply with another tag only updates dict.
    dict = reply;
    if (tag == "junta_directiva") {
        CaptarSociosAction();
    } else if (tag == "socios_fb") {
        sociosFBView();
    }
}

} // namespace zarvo::club
