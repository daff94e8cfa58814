#pragma once

#include "common/Screen.h"
#include "market/TableCellOferta.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::market {

// What one of the twin offer lists is for: the offers made or the offers received.
struct OfertasKind {
    bool realizadas;
    const char* listScript;   // the list, all of it or of one state
    const char* detailScript; // one offer's detail
    const char* titleKey;     // of the "mercado" texts
    const char* helpSection;
    const char* errorTitle; // of the list's error alert
    const char* cellFile;   // the cell's layout file and reuse identifier
    const char* reuse;
};

// The list of the transfer offers that concern the manager, made or received:
// the second desk opens it with all of them; the filter asks for one state; a
// row fetches that offer's detail and opens it. The detail fetches the whole
// list again and hands it back here before it pops.
class OfertasListaViewController : public common::Screen,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
public:
    // The state each filter segment asks for: updated, pending, rejected,
    // all. Accepted offers have no segment of their own.
    static constexpr int kEstados[4] = {3, 0, 2, -1};

    const OfertasKind& kind() const { return kind_; }

    // The list reply, handed over by the desk before the push; also every reply.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    // The detail's hand-back: the whole list fetched again, through the
    // twin's own setter.
    virtual void recibirListaActualizada(common::Reply reply) = 0;
    const common::Reply& listaMostrada() const { return lista; }

    // Actions.
    void callFiltro(platform::ui::SegmentedControl& sender);

    void datosOfertasAction();
    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return 1; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView&,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dict;
    std::vector<platform::foundation::Value> arrayOfertas;
    int estadoPos = -1;
    platform::foundation::Value textosMercado = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaOfertas;
    std::shared_ptr<platform::ui::SegmentedControl> scFiltro;
    platform::ui::LabelPtr txtTituloPantalla, txtJugador, txtTuOferta, txtFecha;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellOferta> tblCell;

protected:
    OfertasListaViewController(std::string layoutName, const OfertasKind& kind);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The list shown from now on, drawn when the screen is next shown.
    void setLista(common::Reply reply) { lista = std::move(reply); }

private:
    void cargaTextosPantalla();
    void ofertDetalleAction();

    const OfertasKind& kind_;
    common::Reply lista;
};

} // namespace zarvo::market
