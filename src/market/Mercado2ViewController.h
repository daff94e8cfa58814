#pragma once

#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/PickerSheet.h"
#include "common/PlayerRecord.h"
#include "common/PositionGroups.h"
#include "common/Screen.h"
#include "common/WallPostPanel.h"
#include "market/TableCellMercado2.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zarvo::market {

// The player shop, where the game itself sells footballers for crests or
// money: limited editions, goalkeepers, defenders, midfielders and forwards,
// each section foldable, with the countdown to the next change of the offer.
// The home desk makes it once and keeps it; every visit it hands over a fresh
// catalogue with setDict and pushes it, and so does the board shop on its way
// back from an extra squad place. A money purchase may sell up to two of the
// manager's own players in part payment.
class Mercado2ViewController final : public common::Screen,
                                     public common::BannerHost,
                                     public common::BoardShopReceiver,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate,
                                     public platform::ui::PickerViewDataSource,
                                     public platform::ui::PickerViewDelegate,
                                     public platform::ui::ActionSheetDelegate {
public:
    static constexpr float kRowHeight = 108;
    // The sections of the table, in their order.
    enum Seccion { kLimited = 0, kPorteros = 1, kDefensas = 2, kMedios = 3, kDelanteros = 4 };
    static constexpr int kSecciones = 5;

    static std::shared_ptr<Mercado2ViewController> make();
    const char* className() const override { return "Mercado2ViewController"; }

    // The catalogue to show; drawn when the screen is next shown.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    // Loads the catalogue into the sections, counters and countdown: in full,
    // or, while a countdown's tick runs, only what the tick changes.
    void cargarDatosJugadores();
    // Folds or unfolds the section the button's title names.
    void mostrarOcultarJugadores(platform::ui::Button& sender);
    // The paid early change of the offer, and what runs after it and after a
    // purchase: every section unfolded, a full load, the header refreshed.
    void recargaEscudos();
    void recargaEscudosAction();
    // The board shop on its extra squad place.
    void FichaAdicional();
    // The alert panel: close, or get more (the new-version notice).
    void cerrarSinX();
    void MasX();
    void masEscudos();
    // Stops both countdowns.
    void btnKiller();

    // Purchases: a row's buy buttons (tag 1 crests, 2 money), the sale
    // slots' pickers, accepting and closing the popup, the wall-post panel.
    void buttonMethod(platform::ui::Control& sender);
    void createPicker(platform::ui::Control& sender);
    void closePicker();
    void CompraVentaJugadores();
    void closePopup();
    void cerrarPubli();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    // The failed connection's alert reloads the shop.
    using platform::ui::ActionSheetDelegate::clickedButton;
    void clickedButton(platform::ui::AlertView& alert, int index) override;
    // The crest confirmation.
    using platform::ui::AlertViewDelegate::didDismiss;
    void didDismiss(platform::ui::ActionSheet& sheet, int index) override;

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return kSecciones; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    // Picker of the sale candidates.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView&, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int) override {
        return 240.0f;
    }
    float rowHeight(platform::ui::PickerView&, int) override { return 40; }
    platform::ui::ViewPtr viewForRow(platform::ui::PickerView& picker, int row, int component,
                                     platform::ui::ViewPtr reusing) override;
    void didSelectRow(platform::ui::PickerView& picker, int row, int component) override;

    // The catalogue last handed over or received.
    common::Reply dict;
    // "jugadores" of the last full load, into which the limited countdown writes.
    platform::foundation::Value dictPlantilla = platform::foundation::Value::object();
    // The limited editions shown now (none while folded) and their full list:
    // one list while the section is unfolded, so that the countdown written
    // into it runs on in what folding hides.
    using Lista = std::shared_ptr<common::PlayerList>;
    Lista limitedA, auxLE;
    bool switchLimited = true;
    // The four position sections, shown and full, with their fold switches.
    common::PositionGroups grupos;
    // Seconds to the change of the offer.
    int tiempo = 0;
    platform::foundation::TimerHandle one_timer, two_timer;
    int updateData = 0, updateData2 = 0;
    // Set while a tick of the market (limited) countdown loads.
    bool updatingTime = false, updatingTime2 = false;
    // The manager's players that can be sold in part payment.
    platform::foundation::Value arrayMyPlayers = platform::foundation::Value::array();
    common::Reply dictDirectiva;
    // "error" of the last crest reload or purchase reply.
    int error_ret = 0;
    // The pictures chosen for the row drawn last.
    std::string imgRetrato, imgPosicion;

    // The purchase.
    std::string id_jug_sel;
    std::int64_t precio = 0;
    int tipo = 0;
    int id_MyPlayer1 = 0, id_MyPlayer2 = 0;
    std::int64_t precioMyPlayer1 = 0, precioMyPlayer2 = 0;
    std::int64_t precioVariable = 0;
    int btnSelected = 0;
    common::PickerSheet picker;
    std::shared_ptr<platform::ui::ActionSheet> sheetEscudos;

    platform::foundation::Value textosMercado = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    // Outlets of "Mercado2".
    platform::ui::TableViewPtr tablaJugadores;
    platform::ui::ButtonPtr btnLE, btnGK, btnDF, btnME, btnFW;
    platform::ui::LabelPtr lblFichas, lblFichasMax;
    platform::ui::ButtonPtr btnFichasDisp;
    platform::ui::LabelPtr lblCuentaAtras, txtRecarga;
    platform::ui::ButtonPtr btnRecarga;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The alert panel.
    platform::ui::ViewPtr AlertView;
    platform::ui::ImageViewPtr imgAlert;
    platform::ui::LabelPtr txtDesc1, txtDesc2;
    platform::ui::ButtonPtr btnAlertAceptar, btnAlertCerrrar;
    // The money purchase's popup.
    platform::ui::ViewPtr PopupView;
    platform::ui::LabelPtr txtPopupDesc, lblPopupNomJug, lblPopupPrecio, lblPopupFinal,
        lblPopupPrecioFinal, txtPopupAsterisco, lblPopupPrecio1, lblPopupPrecio2;
    platform::ui::ImageViewPtr imgPopupRetrato, imgPopupCamiseta, icoPopupPos, icoPopupPos1,
        icoPopupPos2;
    platform::ui::ButtonPtr btnPopupDesplegable1, btnPopupDesplegable2, btnPopupAceptar,
        btnPopupCerrar, btnPopupCerrar2;
    common::WallPostPanel publi;
    // The new-version notice, while shown.
    platform::ui::ViewPtr descatalogedView;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellMercado2> tblCell;

protected:
    Mercado2ViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Kept by the home desk: the countdowns run on while it is off the stack.
    bool keptOffStack() const override { return true; }

private:
    void cargaTextosPantalla();
    // The rows a section shows now.
    const common::PlayerList& shownRows(int section) const;
    // The first row of the limited editions, or of the goalkeepers when the
    // catalogue has no limited list; no scroll to a section without rows.
    void scrollToFirstRow();
    void killTimer();
    void killAnimationTimers();
    void updateTime();
    void updateTime2();
    void FichaAdicionalAction();
    // The shop row of a buy button's cell, and its section.
    const platform::foundation::Value* rowOf(const platform::ui::Control& sender,
                                             int& section) const;
    void openPopup(const platform::foundation::Value& row);
    void comprar(const platform::foundation::FormBody& extra);
    void showAlertPanel(bool getMore);
    void showPubli();
    void showFinalAmount();
    // Slot 1 or 2 of the popup.
    struct Slot {
        int* id;
        std::int64_t* precioVenta;
        platform::ui::ButtonPtr* desplegable;
        platform::ui::ImageViewPtr* icono;
        platform::ui::LabelPtr* precio;
    };
    std::optional<Slot> slot(int k);
    void clearSlot(const Slot& s);
};

} // namespace zarvo::market
