/*
 * Lists the board's offers, lets the user pick a player or a country for some of them, and sends
 * purchases to the server. Board replies, whether handed over, reloaded or answering a purchase,
 * go into dictInst and through cargarDatos, which updates the held lists and schedules
 * recargaCabecera to refresh the header and, after a purchase, leave the screen. The pair
 * indScroll and id_rep_jug links picker, row button and purchase: the first names the offer in
 * play, and the meaning of the second depends on it. The crest store's reply travels separately in
 * dict.
 */
#include "club/Directiva2ViewController.h"

#include "club/Escudos2ViewController.h"
#include "common/AppContext.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::app;
using common::SessionStore;
using common::Texts;
using fd::Value;

namespace {

// Reloads and purchases go to the same script; a purchase differs by the form body it carries,
// starting with "envio" = 1.
constexpr const char* kScriptDirectiva = "junta_directiva_iphone.php";

int number(const Value* row, const char* key) {
    return fd::intValue(fd::find(row, key));
}

} // namespace

// The protected constructor rules out std::make_shared, so the object is built with new here.
std::shared_ptr<Directiva2ViewController> Directiva2ViewController::make() {
    return std::shared_ptr<Directiva2ViewController>(new Directiva2ViewController());
}

Directiva2ViewController::Directiva2ViewController()
    : Screen("Directiva2"), BannerHost(*this, kBanner) {}

// ---- Loading and appearing --------------------------------------------------------

void Directiva2ViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaDirectiva, *this, 176);
    tablaDirectiva->setBackgroundColor(ui::Color::whiteColor());
    textosDirectiva = Texts::section("directiva");
    textosComun = Texts::section("comun");
    const Value escudos = Texts::section("escudos");
    txtTienes->setText(Texts::text(escudos, "tienes"));
    btnComprarEscudos->setTitle(Texts::text(escudos, "consigue_mas"));
    if (SessionStore::hasRecord()) {
        lblEscudos->setText(std::to_string(SessionStore::integer("escudos")));
    }
    // The handed reply is copied because dict is reused: masEscudos clears it and the crest
    // store's answer then fills it. The board's reply has to survive that in dictInst.
    dictInst = dict;
    if (indScroll < 1) {
        indScroll = 0;
    }
    // No way back but one screen; help of the section from the compact
    // header's button, which stays hidden here.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = app().compactHeader().btnInfoDirectiva,
             .seccion = "directiva",
             .onBack = [] { app().goBack(); }});
    // Set while loading, so that the banner host knows its table before viewWillAppear attaches a
    // banner.
    bannerTable = tablaDirectiva;
}

void Directiva2ViewController::viewWillAppear(bool) {
    // Forgets the previous request. Otherwise, on returning here after a purchase, recargaCabecera
    // would still see "adquirir" and leave the screen again a second later.
    request().callFrom = "";
    const auto header = app().compactHeader();
    if (header) {
        for (const auto& b : {header.btnInfo22, header.btnInfo21, header.btnInfoPremios,
                              header.btnInfoEscudos, header.btnConsejos, header.btnInfoDirectiva}) {
            b->setHidden(true);
        }
    }
    // A reload answers later, so the scrolling below works on the lists held from the last visit.
    // cargarDatos fills arrayDir before it returns, so on a first visit the offer to scroll to can
    // already be found.
    if (cargado) {
        RecargarDatos();
    } else {
        cargarDatos();
    }
    // An index below 1 names no offer: a row whose "id" is 0 is not it.
    if (!arrayDir.empty()) {
        tablaDirectiva->scrollToRow({0, indScroll >= 1 ? rowOfOffer(indScroll) : 0},
                                    ui::TableViewScrollPosition::Top, true);
    }
    tablaDirectiva->reloadData();
    cargaTextosPantalla();
    if (header) {
        for (const auto& b : {header.btnDirectiva2, header.btnMasMill2, header.btnPremios2}) {
            b->setHidden(true);
        }
    }
    attachBannerIfAllowed();
}

void Directiva2ViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosDirectiva.empty()) {
        txtTituloPantalla->setText(Texts::text(textosDirectiva, "tit_pantalla"));
    }
}

void Directiva2ViewController::RecargarDatos() {
    // Only the reply is dropped; the lists stay, and the table keeps showing them until the answer
    // arrives.
    dictInst.reset();
    post("recargar", kScriptDirectiva);
}

// ---- Reading a reply --------------------------------------------------------------

void Directiva2ViewController::cargarDatos() {
    fd::logf("DICT TIENDA: %s", dictInst ? fd::describe(&*dictInst).c_str() : "(null)");
    // Without a reply the lists are left as they are, but the header request, the table reload and
    // the delayed refresh still take place.
    if (dictInst) {
        const Value* salida = fd::find(*dictInst, "salida");
        // The two codes carry their message at different depths: for 1, "error_txt" is the text
        // itself; for 2, it is an object with the text under "texto". Neither ends the reading, so
        // lists sent along with an error are still taken over.
        const int error = number(salida, "error");
        if (error == 1) {
            // A refusal says why; the way back follows all the same.
            common::showFailureAlert(fd::textValue(fd::find(salida, "error_txt")),
                                     requestAcceptTitle(), this);
        } else if (error == 2) {
            common::showFailureAlert(fd::textValue(fd::lookup(salida, "error_txt", "texto")),
                                     requestAcceptTitle(), this);
        }
        // A list the reply leaves out, sends as null or sends unchanged keeps the one held.
        const std::pair<const char*, Value*> lists[] = {{"datos_directiva", &arrayDir},
                                                        {"array_repesca", &arrayRepescas},
                                                        {"array_paises", &arrayPaises}};
        // Pairing each key with the address of its member lets one loop update all three. If a
        // reply has new offers but a null "array_paises", arrayDir is replaced and arrayPaises
        // keeps its countries.
        for (const auto& [key, held] : lists) {
            const Value* list = fd::find(salida, key);
            if (fd::isList(list) && *list != *held) {
                *held = *list;
            }
        }
    }
    app().datosCabecera();
    tablaDirectiva->reloadData();
    // The header and the crest count are redrawn a second from now, so code that runs right after
    // cargarDatos must not expect them to be current.
    performAfter("recargaCabecera", 1.0, [this] { recargaCabecera(); });
}

void Directiva2ViewController::recargaCabecera() {
    if (SessionStore::hasRecord()) {
        app().compactHeader().showRecord();
        lblEscudos->setText(SessionStore::text("escudos"));
    }
    // Decided now: a purchase goes back to the squad-building screen, a reload stays.
    if (callFrom() == "adquirir") {
        // Index 1 is the second screen of the stack, and the count test makes sure it exists. From
        // a stack of four, the top two are removed; with a single screen nothing moves.
        if (auto nav = navigationController(); nav && nav->count() > 1) {
            nav->popToIndex(1, true);
        }
    }
}

void Directiva2ViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Both answers have the same shape, so a purchase refreshes the offers just as a reload does.
    if (tag == "recargar" || tag == "adquirir") {
        dictInst = reply;
        // A purchase nobody can read is no purchase made; a reload keeps the list shown.
        if (!reply && tag == "adquirir") {
            common::showReadFailureAlert(this);
        }
        cargarDatos();
    } else if (tag == "mas_escudos") {
        // dictInst is left alone, so the offers stay intact whatever the crest store answers.
        dict = reply;
        if (!reply) {
            common::showReadFailureAlert(this);
            // Leaving here keeps the user on this screen rather than pushing a store with no
            // contents.
            return;
        }
        masEscudosAction();
    }
}

int Directiva2ViewController::rowOfOffer(int id) const {
    // The member hides the free function of the same name, so the namespace must be spelled out to
    // reach it.
    return club::rowOfOffer(arrayDir, id);
}

// ---- Rows -------------------------------------------------------------------------

int Directiva2ViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayDir.size());
}

std::shared_ptr<ui::TableViewCell> Directiva2ViewController::cellForRow(ui::TableView& table,
                                                                        ui::IndexPath path) {
    // A cell may come back from another row with its contents still in it. Whatever one row can
    // change therefore has to be set or cleared for every row, and the clearing comes before
    // showOffer fills the cell.
    auto cell = common::reusableCell<TableCellDirectiva>(table, "tblCellDirectiva",
                                                         "TableCellDirectiva", *this);
    const Value* row = fd::find(arrayDir, path.row);
    // No limited editions and no locked teaser here.
    for (const auto& l : {cell->lblUnidadesEd, cell->txtUnidadesEd, cell->lblTiempoEd,
                          cell->txtTiempoEd, cell->lblLocked}) {
        l->setText("");
    }
    cell->fondo->setImage(nullptr);
    cell->imgJD->setHidden(false);
    cell->showOffer(row, textosDirectiva, textosComun);
    // The picture is one of the app's own, never the server's.
    const std::string imagen = fd::textValue(fd::find(row, "imagen"));
    cell->imgJD->setImage(ui::Image::named(imagen + ".png"));

    const int id = number(row, "id");
    // The one button btnRepesca serves all three offers that involve a choice, not just the
    // re-sign offer. It is hidden or shown explicitly for each row because of cell reuse.
    const bool conPicker = id == kOfertaRepesca || id == kOfertaPais || id == kOfertaInstalaciones;
    cell->btnRepesca->setHidden(!conPicker);
    if (conPicker) {
        titlePickerButton(*cell->btnRepesca, id);
    }
    return cell;
}

void Directiva2ViewController::didSelectRow(ui::TableView&, ui::IndexPath) {
    // Selecting a row only highlights it. The selection is looked up when the delay ends, so what
    // gets cleared is the row selected at that moment.
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaDirectiva->indexPathForSelectedRow()) {
            tablaDirectiva->deselectRow(*sel, true);
        }
    });
}

// Goes from the control to its cell, from the cell to its table position, and from there to the
// offer. The result is null when any link is missing, which callers must check. It points into
// arrayDir, so it must not be kept across a reply that may replace that list.
const Value* Directiva2ViewController::rowFor(const ui::Control& sender) const {
    auto cell = common::cellOf(sender);
    const auto path = cell ? tablaDirectiva->indexPathForCell(cell.get()) : std::nullopt;
    return path ? fd::find(arrayDir, path->row) : nullptr;
}

void Directiva2ViewController::titlePickerButton(ui::Button& button, int oferta) const {
    // Only the offer in play shows its choice.
    std::string title = Texts::text(textosDirectiva, "selec");
    // The same number is read in two ways. With id_rep_jug at 3, the country offer shows the entry
    // at position 3 of arrayPaises, while the re-sign offer shows the player whose "id" is 3,
    // wherever he stands in arrayRepescas.
    if (oferta == indScroll && oferta == kOfertaPais) {
        if (id_rep_jug >= 0) {
            if (const Value* e = fd::find(arrayPaises, id_rep_jug)) {
                title = fd::textValue(e);
            }
        }
    } else if (oferta == indScroll && oferta == kOfertaRepesca) {
        for (const auto& e : arrayRepescas) {
            if (number(&e, "id") == id_rep_jug) {
                title = fd::textValue(fd::find(e, "nombre"));
            }
        }
    } else if (oferta == kOfertaInstalaciones && id_rep_jug >= 0) {
        if (const Value* e = fd::find(arrayInst, id_rep_jug)) {
            title = fd::textValue(e);
        }
    }
    button.setTitle(title);
}

// ---- Purchase ---------------------------------------------------------------------

void Directiva2ViewController::buttonMethod(ui::Control& sender) {
    const Value* row = rowFor(sender);
    if (!row) {
        return;
    }
    const int id = number(row, "id");
    // Buying a row other than the one in play ends that offer's turn, so its choice is not sent
    // with this purchase. With offer 17 in play and choice 4, buying row 17 sends zona=17 and
    // pais=4; buying a row with id 5 resets indScroll to 0 and sends just zona=5.
    if (id != indScroll) {
        indScroll = 0;
    }
    fd::FormBody body;
    body.add("envio", 1);
    if (indScroll == kOfertaPais) {
        body.add("zona", indScroll).add("pais", id_rep_jug);
    } else if (indScroll == kOfertaRepesca) {
        body.add("zona", indScroll).add("par", id_rep_jug);
    } else {
        body.add("zona", id);
    }
    dictInst.reset();
    post("adquirir", kScriptDirectiva, body);
}

// ---- Pickers ----------------------------------------------------------------------

const Value& Directiva2ViewController::pickerList() const {
    // The picker's row count, titles and selection all go through this list, so indScroll must
    // stay the same while a picker is open.
    switch (indScroll) {
    case kOfertaRepesca:
        return arrayRepescas;
    case kOfertaPais:
        return arrayPaises;
    default:
        return arrayInst;
    }
}

void Directiva2ViewController::createPicker(ui::Control& sender) {
    const Value* row = rowFor(sender);
    if (!row) {
        return;
    }
    // The row's offer comes into play: its purchase sends what is chosen here.
    // Another offer's choice is dropped, and its button says so.
    const int oferta = number(row, "id");
    // This has to come before the picker is made, since its data source chooses the list by
    // indScroll. Reopening the picker of the offer already in play skips the block and so keeps
    // the earlier choice.
    if (oferta != indScroll) {
        indScroll = oferta;
        id_rep_jug = -1;
        tablaDirectiva->reloadData();
    }
    picker = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                     [this] { closePicker(); });
    // A player is remembered by id, so the wheel's row has to be searched for. With ids 40, 52 and
    // 61 and id_rep_jug at 52, start becomes 1; with no match it stays 0.
    int start = 0;
    if (indScroll == kOfertaRepesca) {
        for (std::size_t i = 0; i < arrayRepescas.size(); ++i) {
            if (number(fd::find(arrayRepescas, i), "id") == id_rep_jug) {
                start = static_cast<int>(i);
            }
        }
    }
    // An empty list has no row 0 to select.
    if (!pickerList().empty()) {
        picker.picker->selectRow(start, 0);
    }
    common::showPickerSheet(picker, view().get());
}

int Directiva2ViewController::numberOfRows(ui::PickerView&, int) {
    return static_cast<int>(pickerList().size());
}

std::optional<std::string> Directiva2ViewController::titleForRow(ui::PickerView&, int row, int) {
    const Value* e = fd::find(pickerList(), row);
    // Countries are plain strings, while players are objects with their name under "nombre".
    switch (indScroll) {
    case kOfertaPais:
        return fd::textValue(e);
    case kOfertaRepesca:
        return fd::textValue(fd::find(e, "nombre"));
    default:
        return std::string();
    }
}

void Directiva2ViewController::didSelectRow(ui::PickerView&, int row, int) {
    const Value* e = fd::find(pickerList(), row);
    // A wheel with no entries can still report a row; nothing is stored then.
    if (!e) {
        return;
    }
    // A country is stored by its position and a player by id, matching what titlePickerButton
    // looks up and what buttonMethod sends as "pais" or "par".
    if (indScroll == kOfertaPais) {
        id_rep_jug = row;
    } else if (indScroll == kOfertaRepesca) {
        id_rep_jug = number(e, "id");
    } else {
        return;
    }
    // The row's button shows the choice.
    tablaDirectiva->reloadData();
}

void Directiva2ViewController::closePicker() {
    // There is no sheet until createPicker has made one, so closing before that does nothing.
    if (picker.sheet) {
        picker.sheet->dismissWithClickedButtonIndex(0, true);
    }
}

// ---- The crest store --------------------------------------------------------------

void Directiva2ViewController::masEscudos() {
    dict.reset();
    post("mas_escudos", "escudos_iphone.php");
}

void Directiva2ViewController::masEscudosAction() {
    auto escudos = Escudos2ViewController::make();
    // Handed over before the push, so that the store has its reply when it appears.
    escudos->setDict(dict);
    if (auto nav = navigationController()) {
        nav->push(escudos, true);
    }
}

} // namespace zarvo::club
