/*
 * Searches the players on the market by position, team and agent, and starts the signing or the
 * negotiation of the one whose row button is pressed. Requests go out under a tag; requestFinished
 * stores the reply in dict and runs the step for that tag, which reads dict rather than a
 * parameter. The rows and filter titles are taken out of a search reply into their own members, so
 * they outlast dict, which is emptied before each post. viewDidLoad sends no search: it shows the
 * catalogue that dict already holds.
 */
#include "market/MercadoViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/PickerSheet.h"
#include "common/PositionGroups.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "market/MarketFormat.h"
#include "market/NegociarViewController.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::market {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

using common::choiceColor;
using common::titleAt;

std::shared_ptr<MercadoViewController> MercadoViewController::make() {
    return std::shared_ptr<MercadoViewController>(new MercadoViewController());
}

MercadoViewController::MercadoViewController() : Screen("Mercado") {}

void MercadoViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaJugadores, *this, kRowHeight);
    // The filter values are row numbers of the picker lists and are posted as they stand: row 1 of
    // the positions goes out as posicion=1.
    postPosicion = 1;
    postEquipo = 0;
    postRepresentante = 0;
    // Has to come before the labels are set, since it fills arrayPosicion and arrayEquipo, from
    // which their titles are taken.
    filtrarBusqueda();
    // The filter labels follow the picks only, never a reply.
    lblPosicion->setTextColor(choiceColor(1));
    lblPosicion->setText(titleAt(arrayPosicion, postPosicion));
    lblEquipo->setText(titleAt(arrayEquipo, postEquipo));
    imgPosicion = "cat_rojo_i.png";
    textosMercado = Texts::section("mercado");
    textosComun = Texts::section("comun");
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "mercado",
             .consejos = "mercado"});
}

void MercadoViewController::viewWillAppear(bool) {
    tablaJugadores->reloadData();
    cargaTextosPantalla();
}

// An empty text section leaves its captions as they were instead of blanking them.
void MercadoViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "fichar"));
        scFiltro->setTitle(Texts::text(textosComun, "posicion"), 0);
        scFiltro->setTitle(Texts::text(textosComun, "equipo"), 1);
    }
    if (!textosMercado.empty()) {
        txtRepresentantes->setText(Texts::text(textosMercado, "representante"));
    }
}

// ---- Search -------------------------------------------------------------------

void MercadoViewController::cargarDatosJugadores() {
    // Leaves dict empty until a reply arrives. The table keeps its rows meanwhile, because they
    // live in jugadores.
    dict.reset();
    post("filtrar", "mercado_iphone.php",
         fd::FormBody()
             .add("equipo", postEquipo)
             .add("nombre", "")
             .add("posicion", postPosicion)
             .add("representante", postRepresentante));
}

// Serves both viewDidLoad and the "filtrar" reply. A reply without a jugadores list empties the
// table.
void MercadoViewController::filtrarBusqueda() {
    // A reply that could not be read leaves the list and the filters as they were.
    if (dict) {
        jugadores.clear();
        if (const fd::Value* list = fd::find(*dict, "jugadores"); fd::isList(list)) {
            jugadores.assign(list->begin(), list->end());
        }
        // The lists are replaced in place, so a pickerViewArray pointing at one of them stays
        // valid, but the chosen row can now lie past the end; createPicker checks for that.
        arrayPosicion = common::pickerTitles(fd::find(*dict, "posiciones"));
        arrayEquipo = common::pickerTitles(fd::find(*dict, "equipos"));
    }
    tablaJugadores->reloadData();
}

// ---- Rows ---------------------------------------------------------------------

int MercadoViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(jugadores.size());
}

std::shared_ptr<ui::TableViewCell> MercadoViewController::cellForRow(ui::TableView& table,
                                                                     ui::IndexPath path) {
    // Cells are reused, so the branches below set both the shown and the hidden state; anything
    // left unset would still come from the row the cell showed before.
    auto cell = common::reusableCell<TableCellMercado>(table, "tblCellMercadoView",
                                                       "TableCellMercado", *this);
    const fd::Value& row = jugadores.at(static_cast<std::size_t>(path.row));
    cell->lblNombre->setText(fd::textValue(fd::find(row, "nombre")));
    cell->lblEquipo->setText("(" + fd::textValue(fd::find(row, "equipo_real")) + ")");
    cell->lblPtsTotales->setText(fd::textValue(fd::find(row, "ptos_totales")));
    cell->txtPtsTotales->setText(Texts::text(textosComun, "ptos"));
    cell->txtRepresentante->setText(Texts::text(textosMercado, "representante"));

    // The agent sells him, or he is out of the country.
    if (fd::intValue(fd::find(row, "representante")) != 0) {
        fd::logf("J: %s", fd::describe(row).c_str());
        cell->txtEstadoRep->setText(euros(fd::int64Value(fd::find(row, "clausula_rep"))));
        imgRep = "representante_disponible.png";
        cell->btnNeg1Cell->setHidden(false);
        if (!textosComun.empty()) {
            cell->btnNeg1Cell->setTitle(Texts::text(textosComun, "negociar"));
        }
    } else {
        cell->txtEstadoRep->setText(Texts::text(textosMercado, "fuer_pais"));
        imgRep = "representante_fuera.png";
        cell->btnNeg1Cell->setHidden(true);
    }
    // Comes after the agent's branch because it must win: representante 1 with no_disponible 1
    // first shows the button, then hides it, while the fee stays. The owners' button is not
    // affected.
    if (fd::intValue(fd::find(row, "no_disponible")) != 0) {
        cell->btnNeg1Cell->setHidden(true);
    }

    // Managers who own him sell him, from this price.
    const std::int64_t precio = fd::int64Value(fd::find(row, "precios_bajos"));
    // A price of 0 hides the owners' text, icons and button; 1 or more shows them with the amount.
    const bool owners = precio >= 1;
    cell->txtOtrosJug->setText(owners ? Texts::text(textosMercado, "otros_jug") : "");
    cell->lblClausula->setText(owners ? euros(precio) : "");
    cell->icoOtrosJug->setHidden(!owners);
    cell->icoClausula->setHidden(!owners);
    cell->btnNeg2Cell->setHidden(!owners);
    if (owners && !textosMercado.empty()) {
        cell->btnNeg2Cell->setTitle(Texts::text(textosMercado, "ver_ofertas"));
    }

    const int posicion = fd::intValue(fd::find(row, "posicion"));
    if (const auto* pos = common::positionFor(posicion)) {
        imgPosicion = std::string(pos->colourImageInverse);
    }
    imgRetrato = retrato(fd::textValue(fd::find(row, "id")), posicion == 1);
    cell->icoRetrato->setImage(ui::Image::named(imgRetrato));
    cell->icoPosicion->setImage(ui::Image::named(imgPosicion));
    cell->icoRepresentante->setImage(ui::Image::named(imgRep));
    // Row 0 is white, row 1 grey, row 2 white again. It is set on each draw, as a reused cell may
    // come from a row of the other colour.
    cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                               : ui::Color::rgb255(242, 242, 247));
    return cell;
}

void MercadoViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    performAfter("deselect", 0.0, [this, path] { tablaJugadores->deselectRow(path, true); });
}

// ---- Filters ------------------------------------------------------------------

void MercadoViewController::createPicker(ui::SegmentedControl& sender) {
    auto sheet = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                         [this] { closePicker(); });
    // myPickerView and pickerViewArray must both be set before numberOfRows is asked below: it
    // answers 0 for another picker or without a list, and the current choice would not be
    // selected.
    aac = sheet.sheet;
    myPickerView = sheet.picker;
    pickerDateToolbar = sheet.toolbar;
    int row = 0;
    if (sender.selectedSegmentIndex() == 1) {
        pickerViewArray = &arrayEquipo;
        row = postEquipo;
    } else {
        pickerViewArray = &arrayPosicion;
        row = postPosicion;
    }
    // Only a row the list has.
    if (row >= 0 && row < numberOfRows(*myPickerView, 0)) {
        myPickerView->selectRow(row, 0, true);
    }
    common::showPickerSheet(sheet, view().get());
}

int MercadoViewController::numberOfRows(ui::PickerView& picker, int) {
    return &picker == myPickerView.get() && pickerViewArray
               ? static_cast<int>(pickerViewArray->size())
               : 0;
}

std::optional<std::string> MercadoViewController::titleForRow(ui::PickerView& picker, int row,
                                                              int component) {
    if (&picker != myPickerView.get() || !pickerViewArray || component != 0) {
        return std::string();
    }
    return titleAt(*pickerViewArray, row);
}

// Tells the lists apart by address, then stores and shows the pick while the sheet is still up.
// The search waits for closePicker, so trying several rows costs one request.
void MercadoViewController::didSelectRow(ui::PickerView&, int row, int) {
    if (pickerViewArray == &arrayPosicion) {
        lblPosicion->setTextColor(choiceColor(row));
        lblPosicion->setText(titleAt(arrayPosicion, row));
        postPosicion = row;
    } else if (pickerViewArray == &arrayEquipo) {
        lblEquipo->setTextColor(choiceColor(row));
        lblEquipo->setText(titleAt(arrayEquipo, row));
        postEquipo = row;
    }
}

void MercadoViewController::closePicker() {
    if (aac) {
        aac->dismissWithClickedButtonIndex(0, true);
    }
    pickerDateToolbar.reset();
    // Done searches again, chosen or not.
    cargarDatosJugadores();
}

void MercadoViewController::switchChanged(ui::Switch& sender) {
    switchRepresentantes->setOn(sender.isOn(), true);
    // Sent as representante, 1 or 0; unlike a picker choice, the switch searches at once.
    postRepresentante = switchRepresentantes->isOn() ? 1 : 0;
    cargarDatosJugadores();
}

// ---- Row buttons ----------------------------------------------------------------

void MercadoViewController::buttonMethod(ui::Control& sender) {
    // The row is found from the button's place in the table, as its tag gives only the kind of
    // action. A cell outside the table yields no path and the press is ignored. The test for a
    // negative row must precede the cast, which would turn -1 into a huge index.
    auto cell = ui::TableViewCell::cellContaining(sender);
    const auto path = cell ? tablaJugadores->indexPathForCell(cell.get()) : std::nullopt;
    if (!path || path->row < 0 || static_cast<std::size_t>(path->row) >= jugadores.size()) {
        return;
    }
    const fd::Value& row = jugadores[static_cast<std::size_t>(path->row)];
    // Kept as a member because it is needed after the reply: Fichar posts it and
    // NegociarViewAction passes it on.
    id_jug_sel = fd::textValue(fd::find(row, "id"));
    lblFicharEquipo->setText(fd::textValue(fd::find(row, "equipo_real")));
    if (sender.tag() == 1) {
        // Each kind of press sets one flag and clears the other. callNeg1 is tested first, so if
        // tag 2 did not clear it after an earlier tag 1, "fichar" would go out in place of
        // "negociar".
        callNeg1 = 1;
        callNeg2 = 0;
    } else if (sender.tag() == 2) {
        callNeg2 = 1;
        callNeg1 = 0;
    }
    const auto jugador = fd::FormBody().add("jugador", id_jug_sel);
    if (callNeg1 != 0) {
        dict.reset();
        post("fichar", "mercado_negocio2_iphone.php", jugador);
    } else if (callNeg2 != 0) {
        dict.reset();
        post("negociar", "mercado_fichaje_iphone.php", jugador);
    }
}

void MercadoViewController::FicharViewAction() {
    // An unreadable reply and a refusal are told apart: without salida the general read alert is
    // shown, with a nonzero error the reply's own txt_error. Either way the panel is not opened.
    const fd::Value* salida = common::envelope::salida(dict);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        alerta(fd::textValue(fd::find(salida, "txt_error")));
        return;
    }
    lblFicharClausula->setText(euros(amountWithoutDots(fd::find(salida, "clausula"))));
    lblFicharSueldo->setText(fd::textValue(fd::find(salida, "sueldo")) + "€");
    lblFicharNombre->setText(fd::textValue(fd::find(salida, "nombre")));
    txtFicharNegPor->setText(Texts::text(textosMercado, "negociacion_por") + ":");
    txtFicharMiCliente->setText(Texts::text(textosMercado, "mi_cliente") + ":");
    txtFicharSolicita->setText(Texts::text(textosMercado, "solicita"));
    btnFichar->setTitle(Texts::text(textosMercado, "fichar"));
    btnFicharCancelar->setTitle(Texts::text(textosComun, "btn_cancelar"));
    // Comes last, so that the panel appears with its texts filled. The team name is already there
    // from buttonMethod.
    view()->addSubview(NegociacionFicharView);
}

void MercadoViewController::Fichar() {
    dict.reset();
    // The terms panel stays up while this runs. After a refusal only an alert is shown, and the
    // manager can press again or cancel.
    post("fichar_fin", "mercado_negocio3_iphone.php",
         fd::FormBody().add("id_jugador", id_jug_sel).add("representante", 1));
}

void MercadoViewController::FicharFinViewAction() {
    const fd::Value* salida = common::envelope::salida(dict);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        alerta(fd::textValue(fd::find(salida, "txt_error")));
        return;
    }
    txtFicharFin1->setText(Texts::text(textosMercado, "enhorabuena_i") + ":");
    txtFicharFin2->setText(fd::textValue(fd::find(salida, "nombre")) + " " +
                           Texts::text(textosMercado, "ha_fichado") + ":");
    txtFicharFin3->setText(Texts::text(textosMercado, "traspaso_definitivo"));
    txtFicharFin4->setText(Texts::text(textosMercado, "tu_oferta"));
    lblFicharFinClausula->setText(fd::textValue(fd::find(salida, "clausula")) + "€");
    lblFicharFinSueldo->setText(fd::textValue(fd::find(salida, "sueldo")) + "€");
    common::app().datosCabecera();
    btnFichaFinAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
    view()->addSubview(NegociacionFicharFinView);
}

void MercadoViewController::CloseViewFichar() {
    // Only takes the panel off the view; the outlet keeps it for the next player.
    NegociacionFicharView->removeFromSuperview();
}

void MercadoViewController::CloseViewFicharFin() {
    // The terms beneath would offer the signing again.
    NegociacionFicharFinView->removeFromSuperview();
    NegociacionFicharView->removeFromSuperview();
}

void MercadoViewController::NegociarViewAction() {
    const fd::Value* salida = common::envelope::salida(dict);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        alerta(fd::textValue(fd::find(salida, "txt_error")));
        return;
    }
    auto negociar = NegociarViewController::make();
    // The new screen gets the whole reply, not just salida, and the player's id before it is
    // pushed, so that both are there when it loads.
    negociar->setDictSalida(dict);
    negociar->setId_jug(id_jug_sel);
    if (navigationController()) {
        navigationController()->push(negociar, true);
    }
}

void MercadoViewController::alerta(const std::string& message) {
    common::showFailureAlert(message, Texts::text(textosComun, "btn_aceptar"), this);
}

// ---- Replies --------------------------------------------------------------------

void MercadoViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Has to come first, as the steps below read dict. An empty reply to a search leaves the list
    // without any alert, while the other three steps raise the read alert.
    dict = reply;
    if (tag == "filtrar") {
        filtrarBusqueda();
    } else if (tag == "fichar") {
        FicharViewAction();
    } else if (tag == "fichar_fin") {
        FicharFinViewAction();
    } else if (tag == "negociar") {
        NegociarViewAction();
    }
}

} // namespace zarvo::market
