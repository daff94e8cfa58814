#pragma once

#include "club/TableCellEscudos.h"
#include "common/Screen.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::club {

// What sets the twin crest stores apart.
struct EscudosKind {
    bool squadBuilding;
    // The title of the alert shown while the store is still fetching its products.
    const char* fetchingAlertTitle;
    // How long after the payment is queued its poll starts.
    double pollDelay;
};

// The crest store: the game server's crest packs, each bought through the
// in-app store. A purchase is announced to the server ("btn_comprar"), paid
// under the loading overlay while a 1-second poll waits for the store, and
// its outcome reported ("fin_transaccion"); then the header and the crest
// count are refreshed. The store knows no product here, so a buy tap asks it
// for its products and says so.
class TiendaEscudosViewController : public common::Screen,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate {
public:
    static constexpr const char* kMensajeEspera =
        "Please, wait a few moment to make payments. Retrieving products...";

    ~TiendaEscudosViewController() override;
    const EscudosKind& kind() const { return kind_; }

    // The catalogue reply, handed over by the opener before the push.
    void setDict(common::Reply reply) { dict = std::move(reply); }

    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void volver();

    // The purchase: the payment and its poll, the end, the crest count.
    void ComprarAction();
    void startTime();
    void checkTransaction();
    void timerStop();
    void FinTransaccion();
    void UpdateEscudos();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return 1; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dict;
    platform::foundation::Value arrayEscudos = platform::foundation::Value::array();
    // The pack being bought.
    std::string productID;
    platform::foundation::TimerHandle thetimer;
    platform::foundation::Value textosEscudos = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    platform::ui::TableViewPtr tablaEscudos;
    platform::ui::LabelPtr lblEscudos, txtTienes, txtComprarMas, txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome;
    // Only the running season's store has its own help and tips buttons.
    platform::ui::ButtonPtr btnInfo, btnConsejos;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellEscudos> tblCell;

protected:
    TiendaEscudosViewController(std::string layoutName, const EscudosKind& kind);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Whether the purchase's loading overlay is up.
    bool overlayUp() const { return overlayUp_; }

private:
    void cargarDatos();
    void cargaTextosPantalla();
    void showStoreAlert(const char* title);
    void stopOverlay();

    const EscudosKind& kind_;
    bool overlayUp_ = false;
};

} // namespace zarvo::club
