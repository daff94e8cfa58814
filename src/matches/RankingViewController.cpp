/*
 * Keeps a ranking screen in step with its selected segment: the segment decides what is asked for,
 * how a row looks and whether the country button shows. Ranking requests drop the stored reply,
 * and the answer returns through requestFinished, is stored and then unpacked by
 * cargarDatosRanking into the rows, the page count and the country list the table and picker read.
 * The page, section and country of the last request stay in members, so paging can repeat them
 * with only the page changed. Replies for a team card or the board shop go to a separate member
 * and open another screen instead.
 */
#include "matches/RankingViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/AsyncImageView.h"
#include "common/BoardShopOpener.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "matches/FichaEquipoViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <array>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::SessionStore;
using common::Texts;

namespace {

// All ranking requests go to this script; only the form fields tell kinds, pages and searches
// apart.
constexpr const char* kScript = "ranking_iphone.php";
// These are segment indexes of scRanking, so they must follow the order of its segments;
// cambiarRanking handles the other two as 2 and 3.
constexpr int kKindGeneral = 0;
constexpr int kKindAmigos = 1;
// The friend's picture and the spinner under it until it arrives.
constexpr int kTagFoto = 999;
constexpr int kTagSpinner = 998;

std::string field(const fd::Value& v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

// Indexed by the selected segment, so the order must match: segment 0 shows cabecera_1.png,
// segment 3 cabecera_4.png.
constexpr std::array<const char*, 4> kCabeceras{"cabecera_1.png", "cabecera_2.png",
                                                "cabecera_3.png", "cabecera_4.png"};

} // namespace

// The constructor is protected, which std::make_shared could not call, hence the plain new.
std::shared_ptr<RankingViewController> RankingViewController::make() {
    return std::shared_ptr<RankingViewController>(new RankingViewController());
}

RankingViewController::RankingViewController() : Screen("Ranking"), BannerHost(*this, {89, 202}) {}

// The reply is only stored, with no redraw; the next viewWillAppear puts it on screen. Returning
// false leaves any other kind of hand-back untouched.
bool RankingViewController::takeFromBoardShop(common::BoardHandBack kind,
                                              const common::Reply& reply) {
    if (kind != common::BoardHandBack::Ranking) {
        return false;
    }
    setDictRanking(reply);
    return true;
}

void RankingViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaJugadores, *this, kRowHeight);
    // With both at 1, neither paging button does anything until a reply brings a higher page
    // count.
    pagina = 1;
    paginas = 1;
    textosRanking = Texts::section("ranking");
    textosComun = Texts::section("comun");
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ranking",
             .consejos = "ranking"});
    bannerTable = tablaJugadores;
}

// Draws whatever reply is already stored and sends no ranking request. Without a session record
// the country button gets no action here. With one, its title may still rest on the previous
// country list, which is why cargarDatosRanking titles it again after reading the new one.
void RankingViewController::viewWillAppear(bool) {
    if (SessionStore::hasRecord()) {
        estadoBotonPaises();
    }
    cargarDatosRanking();
    attachBannerIfAllowed();
}

// ---- The reply shown ----------------------------------------------------------

void RankingViewController::cargarDatosRanking() {
    // Without a reply, the rows, page count and countries of the last one stay as they were; only
    // the position and the update time are blanked further down.
    if (dictRanking) {
        const fd::Value* salida = common::envelope::salida(dictRanking);
        // Kept in a member because clickedButton looks at it later, when the alert is closed.
        error_ret = fd::intValue(fd::find(salida, "error"));
        if (error_ret != 0) {
            common::showFailureAlert(fd::textValue(fd::find(salida, "error_txt")),
                                     Texts::text(textosComun, "btn_aceptar"), this);
        }
        // What came with an error is shown all the same (usually nothing).
        const fd::Value* ranking = fd::find(salida, "ranking");
        // Anything but a list becomes an empty array, so the row count and the empty check below
        // always work on a list.
        datosRanking = fd::isList(ranking) ? *ranking : fd::Value::array();
        paginas = fd::intValue(fd::find(salida, "paginas"));
        arrayPaises = common::pickerTitles(fd::find(salida, "paises"));
    }

    const int kind = scRanking->selectedSegmentIndex();
    // The filter belongs to the general kind alone; cambiarRanking sets pais_sel back to 0 in the
    // others.
    btnPaises->setHidden(true);
    // An index outside the array, such as -1 for no selection, leaves the header image as it is.
    if (kind >= 0 && kind < static_cast<int>(kCabeceras.size())) {
        imgCabecera->setImage(ui::Image::named(kCabeceras[static_cast<std::size_t>(kind)]));
    }
    if (kind == kKindGeneral) {
        btnPaises->setHidden(false);
    }

    txtPosicion->setText(Texts::text(textosRanking, "tu_pos") + ":");
    txtTiempo->setText(Texts::text(textosRanking, "ult_act") + ":");
    if (dictRanking) {
        const fd::Value* salida = common::envelope::salida(dictRanking);
        lblPosicion->setText(fd::textValue(fd::find(salida, "mi_posicion")) + "º");
        lblTiempo->setText(fd::textValue(fd::find(salida, "ultima_actualizacion")));
    } else {
        lblPosicion->setText("");
        lblTiempo->setText("");
    }

    tablaJugadores->reloadData();
    cargaTextosPantalla();
    // Row 0 must exist before it can be scrolled to. As viewWillAppear comes through here too,
    // returning to the screen also goes back to the top of the page.
    if (!datosRanking.empty()) {
        tablaJugadores->scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
    }
}

// A text section that could not be had leaves the present titles in place instead of blanking
// them.
void RankingViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "ranking"));
        btnPos->setTitle(Texts::text(textosComun, "posicion"));
        btnNom->setTitle(Texts::text(textosComun, "nombre"));
    }
    if (!textosRanking.empty()) {
        for (int i = 0; i < 4; ++i) {
            // Text keys count from 1 and segments from 0: segment 0 takes "tit_ranking1_i".
            scRanking->setTitle(
                Texts::text(textosRanking, "tit_ranking" + std::to_string(i + 1) + "_i"), i);
        }
        // Without a country the button keeps the title that estadoBotonPaises gave it with its
        // other action.
        if (tienePais()) {
            tituloBotonPaises();
        }
    }
}

// ---- The country button -------------------------------------------------------

bool RankingViewController::tienePais() {
    const std::string pais = SessionStore::text("pais");
    // The literal text "(null)" counts as no country, just like an empty one.
    return !pais.empty() && pais != "(null)";
}

void RankingViewController::estadoBotonPaises() {
    // One action at a time: the old one goes before the new one is added.
    btnPaises->removeTarget(this, "createPicker", ui::ControlEvent::TouchUpInside);
    btnPaises->removeTarget(this, "directivaAction", ui::ControlEvent::TouchUpInside);
    if (tienePais()) {
        btnPaises->addTarget(this, "createPicker", ui::ControlEvent::TouchUpInside, lifetime(),
                             [this](ui::Control& sender) { createPicker(sender); });
        btnPaises->setBackgroundImage("desplegable.png");
        btnPaises->setTitleColor(ui::Color::black());
        tituloBotonPaises();
    } else {
        btnPaises->addTarget(this, "directivaAction", ui::ControlEvent::TouchUpInside, lifetime(),
                             [this](ui::Control&) { directivaAction(); });
        btnPaises->setTitle(Texts::text(textosRanking, "filtro_paises"));
        btnPaises->setTitleColor(ui::Color::whiteColor());
        btnPaises->setBackgroundImage("boton_mas.png");
    }
}

// The filter in force: every country, or the picked one while the list has it.
void RankingViewController::tituloBotonPaises() {
    const std::string picked = common::titleAt(arrayPaises, pais_sel);
    btnPaises->setTitle(pais_sel == 0 || picked.empty() ? Texts::text(textosRanking, "sel_pais")
                                                        : picked);
}

void RankingViewController::createPicker(ui::Control&) {
    auto sheet = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                         [this] { closePicker(); });
    // Set before a row is selected, since numberOfRows answers 0 to any picker other than
    // myPickerView. The sheet is kept so closePicker can dismiss it.
    aac = sheet.sheet;
    myPickerView = sheet.picker;
    pickerDateToolbar = sheet.toolbar;
    // Only a row the list has: it may have shrunk under the kept choice.
    if (pais_sel >= 0 && pais_sel < static_cast<int>(arrayPaises.size())) {
        myPickerView->selectRow(pais_sel, 0, false);
    }
    common::showPickerSheet(sheet, view().get());
}

int RankingViewController::numberOfRows(ui::PickerView& picker, int) {
    return &picker == myPickerView.get() ? static_cast<int>(arrayPaises.size()) : 0;
}

std::optional<std::string> RankingViewController::titleForRow(ui::PickerView&, int row, int) {
    return common::titleAt(arrayPaises, row);
}

// Only notes the choice and shows it on the button. The request waits for closePicker, so turning
// the wheel through ten countries does not send ten requests.
void RankingViewController::didSelectRow(ui::PickerView&, int row, int) {
    pais_sel = row;
    btnPaises->setTitle(common::titleAt(arrayPaises, row));
}

void RankingViewController::closePicker() {
    if (aac) {
        aac->dismissWithClickedButtonIndex(0, true);
    }
    pickerDateToolbar.reset();
    // Passing the country button as sender is what keeps the filter: with row 7 picked the request
    // carries pais=7, where any other sender would reset it to 0. The request goes out even if the
    // choice did not change.
    cambiarRanking(*btnPaises);
}

// ---- Requests -----------------------------------------------------------------

void RankingViewController::addAmigos(fd::FormBody& body) {
    fd::Value amigos = common::app().friendsList();
    body.add("am", 1);
    // With no friends, or something other than a list, the field is still sent, as an empty
    // string.
    body.add("amigos", fd::isList(&amigos) && !amigos.empty() ? fd::writeJson(amigos) : "");
}

// The tag "ranking" leads the answer back to requestFinished. The old reply goes first, so a
// redraw before the answer does not show its position and time as current.
void RankingViewController::pedirRanking(const fd::FormBody& body, std::string_view logPrefix) {
    dictRanking.reset();
    post("ranking", kScript, body, logPrefix);
}

// Serves both the segments and the closing picker, told apart by sender. Each kind starts again at
// page 1 and sets postSeccion and pais_sel, even where it does not send them, because paginador
// sends them with the next page.
void RankingViewController::cambiarRanking(ui::Control& sender) {
    fd::FormBody body;
    switch (scRanking->selectedSegmentIndex()) {
    case kKindGeneral: {
        // Choosing the kind resets the country filter; the picker's Done keeps it.
        int r = pais_sel;
        if (&sender != btnPaises.get()) {
            r = 0;
            pais_sel = 0;
        }
        // Runs after pais_sel is cleared, because the button's title is worked out from it. With a
        // country picked (r of 1 or more) the title from didSelectRow stays.
        if (SessionStore::hasRecord() && r < 1) {
            estadoBotonPaises();
        }
        postSeccion = 0;
        pagina = 1;
        body.add("pais", pais_sel);
        pedirRanking(body);
        return;
    }
    case kKindAmigos:
        postSeccion = 0;
        pagina = 1;
        pais_sel = 0;
        addAmigos(body);
        pedirRanking(body, "post FB: ");
        return;
    case 2:
    case 3:
        // Segment 2 asks for section 3 and segment 3 for section 4.
        postSeccion = scRanking->selectedSegmentIndex() == 2 ? 3 : 4;
        pagina = 1;
        pais_sel = 0;
        body.add("seccion", postSeccion);
        pedirRanking(body);
        return;
    // No known segment selected: nothing is asked for and the stored reply stays.
    default:
        return;
    }
}

// Moves pagina within 1 to paginas before asking. With paginas at 3, Next on page 3 and Back on
// page 1 both return without a request.
void RankingViewController::paginador(ui::Control& sender) {
    if (&sender == btnNext.get()) {
        if (pagina >= paginas) {
            return;
        }
        ++pagina;
    } else if (&sender == btnBack.get()) {
        if (pagina < 2) {
            return;
        }
        --pagina;
    } else {
        return;
    }
    fd::FormBody body;
    body.add("pagina", pagina).add("seccion", postSeccion).add("pais", pais_sel);
    // The friends kind has postSeccion 0 like the general one, so only these fields tell the two
    // apart, and they must go with each page.
    if (scRanking->selectedSegmentIndex() == kKindAmigos) {
        addAmigos(body);
    }
    pedirRanking(body);
}

void RankingViewController::alertBusJugador(ui::Control& sender) {
    // The message is a lone line break, leaving room in the alert for the field laid over it.
    // Cancel comes back to clickedButton as index 0 and accept as index 1.
    auto alert = ui::AlertView::make(Texts::text(textosRanking, "buscar"), "\n", this,
                                     Texts::text(textosComun, "btn_cancelar"),
                                     {Texts::text(textosComun, "btn_aceptar")});
    // Made anew for every search; only the one asked for is shown.
    txtFieldPosicion = ui::TextField::make({20, 45, 200, 25});
    txtFieldPosicion->setName("txtFieldPosicion");
    txtFieldPosicion->setHidden(true);
    txtFieldNombre = ui::TextField::make({20, 45, 200, 25});
    txtFieldNombre->setName("txtFieldNombre");
    txtFieldNombre->setHidden(true);
    std::shared_ptr<ui::TextField> field;
    // Both fields are sent by clickedButton, so the one not asked for is emptied: a position
    // search carries an empty name and the other way round. Any sender but btnPos searches by
    // name.
    if (&sender == btnPos.get()) {
        txtFieldNombre->setText("");
        field = txtFieldPosicion;
        field->setKeyboardType(ui::KeyboardType::NumberPad);
        field->setPlaceholder(Texts::text(textosComun, "posicion"));
    } else {
        txtFieldPosicion->setText("");
        field = txtFieldNombre;
        field->setKeyboardType(ui::KeyboardType::Default);
        field->setPlaceholder(Texts::text(textosComun, "nombre"));
    }
    field->setHidden(false);
    field->setBackgroundColor(ui::Color::whiteColor());
    alert->addSubview(field);
    // Older systems placed the alert where the keyboard would cover it.
    if (common::compareVersions(fd::Device::current().systemVersion(), "4.0") < 0) {
        alert->setTransform(ui::AffineTransform::translation(0, 110));
    }
    alert->show();
    field->becomeFirstResponder();
}

void RankingViewController::clickedButton(ui::AlertView&, int index) {
    if (index == 1) {
        pagina = 1;
        // Keeps Next idle until the reply to the search tells how many pages it has.
        paginas = 1;
        fd::FormBody body;
        // The fields exist only once alertBusJugador has run, hence the null checks.
        body.add("nombre", txtFieldNombre ? txtFieldNombre->text() : std::string())
            .add("posicion", txtFieldPosicion ? txtFieldPosicion->text() : std::string())
            .add("pagina", 1);
        if (scRanking->selectedSegmentIndex() == kKindAmigos) {
            addAmigos(body);
        }
        pedirRanking(body);
    } else if (index == 0) {
        fd::log("cancel");
        // A friends ranking that could not be had falls back to the general one.
        if (error_ret != 0 && scRanking->selectedSegmentIndex() == kKindAmigos) {
            scRanking->setSelectedSegmentIndex(kKindGeneral);
        }
    }
}

void RankingViewController::directivaAction() {
    // The board shop and the team card share this member, so the reply of the last one is dropped
    // before asking.
    dict.reset();
    post("directiva", "junta_directiva_iphone.php");
}

// The image goes in first because later subviews lie on top; the panel must cover it. Without an
// image the panel is shown alone.
void RankingViewController::showCrono(ui::Control&) {
    if (auto image = common::app().transitionImage()) {
        view()->addSubview(image);
    }
    view()->addSubview(viewCrono);
}

void RankingViewController::closeCrono(ui::Control&) {
    // The image belongs to the app, not to this screen, so it is taken away only while it lies in
    // this view. The panel stays held by viewCrono and can be shown again.
    if (auto image = common::app().transitionImage(); image && image->superview() == view()) {
        image->removeFromSuperview();
    }
    viewCrono->removeFromSuperview();
}

// ---- The table ----------------------------------------------------------------

int RankingViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(datosRanking.size());
}

std::shared_ptr<TableCellRanking> RankingViewController::makeCell(bool amigos) {
    // Each load fills both cell members. The wanted one is moved out and both are cleared, so the
    // screen keeps no hold on a cell the table now uses, nor on the spare.
    ui::loadLayout("TableCellRanking", *this);
    auto cell = amigos ? std::move(tblCell2) : std::move(tblCell);
    tblCell.reset();
    tblCell2.reset();
    fd::checkWiring(cell != nullptr, "Layout \"TableCellRanking\" handed no cell");
    return cell;
}

std::shared_ptr<ui::TableViewCell> RankingViewController::cellForRow(ui::TableView& table,
                                                                     ui::IndexPath path) {
    const bool amigos = scRanking->selectedSegmentIndex() == kKindAmigos;
    // These names must equal the ones the cell layout gives its cells, or no row would ever be
    // reused.
    const char* reuse = amigos ? "tblCellRankingAmigosView" : "tblCellRankingView";
    auto cell = std::dynamic_pointer_cast<TableCellRanking>(table.dequeueReusableCell(reuse));
    if (!cell) {
        cell = makeCell(amigos);
    }
    // A row that is not in the data is drawn from an empty object. Reused cells still hold another
    // manager's values, so every label and image below is set on each pass.
    const fd::Value* found = fd::find(datosRanking, path.row);
    const fd::Value row = found ? *found : fd::Value::object();
    if (amigos) {
        // The previous friend's picture and spinner go; this one's loads over a new spinner.
        const auto& content = cell->contentView();
        for (int tag : {kTagFoto, kTagSpinner}) {
            while (auto old = content->viewWithTag(tag)) {
                old->removeFromSuperview();
            }
        }
        // Added before the picture, so the loaded image covers it. Across, it is centred on the
        // picture's frame: 46 + 10 and 36 + 20 both give 56.
        auto spinner = ui::ActivityIndicator::make(ui::ActivityIndicator::Style::White, {46, 21});
        spinner->setFrame({46, 21, 20, 20});
        spinner->setTag(kTagSpinner);
        spinner->startAnimating();
        content->addSubview(spinner);
        // The layout's own foto only lends its frame; the picture is a fresh view each time, found
        // again by its tag when the cell is reused.
        auto foto = common::AsyncImageView::make(cell->foto->frame());
        foto->setTag(kTagFoto);
        foto->setName("foto");
        // A row without a picture asks for none.
        if (const std::string url = field(row, "foto"); !url.empty()) {
            foto->loadImageFromURL(url);
        }
        content->addSubview(foto);
    }
    cell->lblNombre->setText(field(row, "nombre"));
    cell->lblPosicion->setText(field(row, "posicion") + "º");
    cell->lblExperiencia->setText(field(row, "experiencia"));
    cell->lblNivel->setText(field(row, "nivel"));
    cell->txtNivel->setText(Texts::text(textosComun, "nivel"));
    cell->icoPosicion->setImage(ui::Image::named(field(row, "imagen")));
    // The country value is the file's base name, so "12" would give "12.gif"; "imagen" above
    // already is a whole file name.
    cell->icoPais->setImage(ui::Image::named(field(row, "pais") + ".gif"));
    // The player's own row is the one whose id equals the session's user_vq, and it gets the
    // highlighted ground.
    const bool propia = fd::intValue(fd::find(row, "id")) == SessionStore::integer("user_vq");
    cell->imageView()->setImage(
        ui::Image::named(propia ? "fondo_celda_rk60_on.png" : "fondo_celda_rk60.png"));
    return cell;
}

void RankingViewController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    // The highlight stays for a second. deselect looks up the selection when it runs, so it does
    // nothing if no row is selected by then.
    performAfter("deselect", 1.0, [this] { deselect(); });
    fd::log("Ranking: " + fd::describe(datosRanking));
    const fd::Value* row = fd::find(datosRanking, path.row);
    if (!row) {
        return;
    }
    (void)table;
    dict.reset();
    post("ficha_equipo", "ficha_equipo_iphone.php",
         fd::FormBody()
             .add("id_usuario_ficha", fd::intValue(fd::find(*row, "id")))
             .add("juego_rival", SessionStore::integer("config_equipo_master")));
}

void RankingViewController::deselect() {
    if (auto selected = tablaJugadores->indexPathForSelectedRow()) {
        tablaJugadores->deselectRow(*selected, true);
    }
}

// ---- Replies ------------------------------------------------------------------

void RankingViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Stored before drawing, since cargarDatosRanking reads the member. An empty reply still
    // redraws, keeping the old rows.
    if (tag == "ranking") {
        setDictRanking(reply);
        cargarDatosRanking();
    } else if (tag == "directiva") {
        dict = reply;
        directivaView();
    } else if (tag == "ficha_equipo") {
        dict = reply;
        // The missing reply is ruled out before an error number is read from it; only error 0
        // opens the card.
        if (!reply) {
            // No card could be read: none is opened.
            common::showReadFailureAlert(this);
        } else if (common::envelope::salidaError(reply) != 0) {
            common::showFailureAlert(common::envelope::salidaErrorTxt(reply),
                                     Texts::text(textosComun, "btn_aceptar"), this);
        } else {
            fichaEquipoAction();
        }
    }
}

// Everything is set before the push, so the shop has its data and scroll target when it comes up.
// Without a navigation controller nothing opens.
void RankingViewController::directivaView() {
    auto directiva = club::DirectivaViewController::make();
    directiva->setDict(dict);
    directiva->setIndScroll(kOfertaPais);
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
}

// Reached only from requestFinished, once dict holds a reply with error 0; it makes no check of
// its own.
void RankingViewController::fichaEquipoAction() {
    auto ficha = FichaEquipoViewController::make();
    ficha->setDict(dict);
    if (auto nav = navigationController()) {
        nav->push(ficha, true);
    }
}

} // namespace zarvo::matches
