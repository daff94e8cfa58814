/*
 * Lists transfer offers, with one class serving the made and the received kind; kind_ supplies the
 * scripts, the texts, the cell and the help section. The reply in lista is unpacked by
 * datosOfertasAction into arrayOfertas, from which the rows are drawn. A filter choice or a tapped
 * row posts a request, and requestFinished either replaces the list or opens the detail with the
 * reply. dict holds the latest reply of whichever sort, so it has to be kept apart from lista and
 * must contain the first list before the view loads.
 */
#include "market/OfertasListaViewController.h"

#include "common/FailureAlert.h"
#include "common/PositionGroups.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "market/MarketFormat.h"
#include "market/OfertasDetalleViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::market {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// The picture of an offer's "estado": pending, accepted, rejected, updated.
const char* stateImage(int estado) {
    // The index is the estado number itself, so 2 gives "rechazada.png"; the order must not
    // change.
    static const char* const kImages[] = {"pendiente.png", "aceptada.png", "rechazada.png",
                                          "actualizada.png"};
    // Outside 0 to 3 the result is null, which the caller has to test before it asks for an image.
    return estado >= 0 && estado < 4 ? kImages[estado] : nullptr;
}

} // namespace

// The layout name comes from the caller because the two kinds have separate layout names, though
// one function builds both.
OfertasListaViewController::OfertasListaViewController(std::string layoutName,
                                                       const OfertasKind& kind)
    : Screen(std::move(layoutName)), kind_(kind) {}

void OfertasListaViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaOfertas, *this, TableCellOferta::kHeight);
    // Stands for no filter, in step with the last segment that the layout selects at the start.
    estadoPos = -1;
    // Adopts the reply set before the push. From here on the rows depend on lista, so resetting
    // dict for a request does not empty them.
    lista = dict;
    textosMercado = Texts::section("mercado");
    textosComun = Texts::section("comun");
    // Gives no onBack, unlike the detail screen, which has to fetch the list before it leaves.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = kind_.helpSection,
             .consejos = "mercado"});
}

void OfertasListaViewController::viewWillAppear(bool) {
    // A list that carries an error says so at every appearance.
    datosOfertasAction();
    // Follows datosOfertasAction, which may have rebuilt arrayOfertas, so the table's row count
    // agrees with the array that cellForRow indexes.
    tablaOfertas->reloadData();
    cargaTextosPantalla();
}

void OfertasListaViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosMercado.empty()) {
        txtTituloPantalla->setText(Texts::text(textosMercado, kind_.titleKey));
        // In segment order. callFiltro uses the same segment number to index kEstados, so a change
        // of order here needs the same change there.
        static const char* const kSegments[] = {"filtro_actualizadas", "filtro_pendientes",
                                                "filtro_rechazadas", "filtro_todas"};
        for (int i = 0; i < 4; ++i) {
            scFiltro->setTitle(Texts::text(textosMercado, kSegments[i]), i);
        }
        txtJugador->setText(Texts::text(textosMercado, "jugador"));
        txtTuOferta->setText(Texts::text(textosMercado, "oferta"));
        txtFecha->setText(Texts::text(textosMercado, "fecha"));
    }
}

void OfertasListaViewController::datosOfertasAction() {
    // Without a list the rows already held are left alone.
    if (!lista) {
        return;
    }
    const fd::Value* salida = fd::find(*lista, "salida");
    // Cleared before the reply is examined, so one without a list of offers empties the table
    // instead of leaving old rows.
    arrayOfertas.clear();
    if (const fd::Value* ofertas = fd::find(salida, "ofertas"); fd::isList(ofertas)) {
        arrayOfertas.assign(ofertas->begin(), ofertas->end());
    }
    // Tested after the rows are copied: an error does not stop the offers in the same reply from
    // being shown.
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        common::showFailureAlert(fd::textValue(fd::find(salida, "txt_error")),
                                 Texts::text(textosComun, "btn_aceptar"), this, kind_.errorTitle);
    }
}

// ---- Filter -------------------------------------------------------------------

void OfertasListaViewController::callFiltro(ui::SegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    // Keeps a control with no segment selected, or an index past the fourth, from reading outside
    // kEstados.
    if (segment < 0 || segment >= 4) {
        return;
    }
    estadoPos = kEstados[segment];
    // Clears dict and not lista, so the present rows stay on screen until the filtered list
    // arrives.
    dict.reset();
    post("filtrar", kind_.listScript, fd::FormBody().add("estado", estadoPos));
}

// ---- Rows ---------------------------------------------------------------------

int OfertasListaViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayOfertas.size());
}

std::shared_ptr<ui::TableViewCell> OfertasListaViewController::cellForRow(ui::TableView& table,
                                                                          ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellOferta>(table, kind_.reuse, kind_.cellFile, *this);
    // at() throws on a row outside the array instead of reading past it, which would happen if the
    // table were not reloaded after the array shrank.
    const fd::Value& oferta = arrayOfertas.at(static_cast<std::size_t>(path.row));
    cell->lblNomJug->setText(fd::textValue(fd::find(oferta, "nombre_jugador")));
    cell->lblNomUsu->setText(fd::textValue(fd::find(oferta, "nombre_usuario")));
    cell->lblOferta->setText(euros(fd::int64Value(fd::find(oferta, "oferta"))));
    // The wage label is optional in the cell, so it is tested before use; the other labels are
    // taken as present.
    if (cell->lblSueldo) {
        cell->lblSueldo->setText(euros(fd::int64Value(fd::find(oferta, "sueldo"))));
    }
    cell->lblFecha->setText(fd::textValue(fd::find(oferta, "fecha")));
    // A position or state the lists do not know shows no picture.
    const auto* pos = common::positionFor(fd::intValue(fd::find(oferta, "posicion")));
    // Null is set on purpose: a reused cell would otherwise keep the picture of the row it showed
    // before.
    cell->icoPosicion->setImage(pos ? ui::Image::named(pos->toggleShownImage) : nullptr);
    const char* estado = stateImage(fd::intValue(fd::find(oferta, "estado")));
    cell->icoEstado->setImage(estado ? ui::Image::named(estado) : nullptr);
    // Row 0 is white, row 1 grey, and so on; set at each use because a reused cell may come from a
    // row of the other colour.
    cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                               : ui::Color::rgb255(242, 242, 247));
    return cell;
}

void OfertasListaViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    // Lets the highlight show for a second. The selection is looked up when the delay ends, not
    // taken from path, because it may have changed or gone by then.
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaOfertas->indexPathForSelectedRow()) {
            tablaOfertas->deselectRow(*sel, true);
        }
    });
    // Checked after the deselection is scheduled, so a row outside the array still loses its
    // highlight.
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= arrayOfertas.size()) {
        return;
    }
    const fd::Value& oferta = arrayOfertas[static_cast<std::size_t>(path.row)];
    dict.reset();
    // Sends both the player's and the offer's id. The detail opens when the reply arrives, so it
    // shows what the server holds then and not the row's copy.
    post("oferta_detalle", kind_.detailScript,
         fd::FormBody()
             .add("id_jugador_detalle", fd::textValue(fd::find(oferta, "id_jugador")))
             .add("id_oferta_detalle", fd::textValue(fd::find(oferta, "id"))));
}

// ---- Replies --------------------------------------------------------------------

void OfertasListaViewController::requestFinished(const std::string& tag,
                                                 const common::Reply& reply) {
    // Stored before the null test, so after a failed request dict is empty while lista still has
    // the rows.
    setDict(reply);
    if (!reply) {
        // Nothing to show: the list stays, and no detail opens on nothing.
        common::showReadFailureAlert(this);
        return;
    }
    if (tag == "filtrar") {
        // The order matters: lista first, since datosOfertasAction reads it, then the array, then
        // the table that draws from it.
        setLista(dict);
        datosOfertasAction();
        tablaOfertas->reloadData();
    } else if (tag == "oferta_detalle") {
        ofertDetalleAction();
    }
}

void OfertasListaViewController::ofertDetalleAction() {
    auto detalle = OfertasDetalleViewController::make();
    // Everything is set before the push because the detail's viewDidLoad reads the flags to choose
    // its buttons and help section.
    detalle->setDictSalida(dict);
    // Exactly one of the two flags is set: 1 and 0 for offers made, 0 and 1 for offers received.
    detalle->setCallRea(kind_.realizadas ? 1 : 0);
    detalle->setCallRec(kind_.realizadas ? 0 : 1);
    // The detail stores this as a weak pointer, so it does not keep the list alive.
    // shared_from_this needs this screen to be owned by a shared_ptr already.
    detalle->setLista(std::static_pointer_cast<OfertasListaViewController>(shared_from_this()));
    // Without a navigation controller nothing is pushed, and the new screen is released when
    // detalle goes out of scope.
    if (navigationController()) {
        navigationController()->push(detalle, true);
    }
}

} // namespace zarvo::market
