#pragma once

#include "club/TableCellDirectiva.h"
#include "common/Banner.h"
#include "common/BoardShopOpener.h"
#include "common/PickerSheet.h"
#include "common/Screen.h"
#include "common/WallPostPanel.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace zarvo::club {

// The board shop: the board's offers, equipment and stimuli on three tabs,
// paid with crests or money, some of them limited editions counting down.
// Its opener fetches the board's list, hands it over and pushes it:
//
//     auto directiva = club::DirectivaViewController::make();
//     directiva->setDict(reply);
//     directiva->setIndScroll(14);         // the offer shown first; -1 none
//     directiva->setIndScrollVolver(1);    // which screen to refresh on return
//     directiva->setOpener(common::BoardShopOpener::of(*this));
//     navigationController()->push(directiva, true);
//
// On the way out it fetches the opener's data again and hands it back
// through the opener's reference (common/BoardShopReceiver.h), or pops.
class DirectivaViewController final : public common::Screen,
                                      public common::BannerHost,
                                      public platform::ui::TableViewDataSource,
                                      public platform::ui::TableViewDelegate,
                                      public platform::ui::PickerViewDataSource,
                                      public platform::ui::PickerViewDelegate,
                                      public platform::ui::ActionSheetDelegate {
public:
    // Board offer indices the screen itself knows.
    static constexpr int kOfertaEnergia = 2;
    static constexpr int kOfertaPresupuesto = 3;
    static constexpr int kOfertaSocios = 4;
    static constexpr int kOfertaRepesca = 13;
    static constexpr int kOfertaFichaAdicional = 14;
    static constexpr int kOfertaPais = 17;
    static constexpr int kOfertaInstalaciones = 19;

    static std::shared_ptr<DirectivaViewController> make();
    const char* className() const override { return "DirectivaViewController"; }

    // Set by the opener before the push.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setIndScroll(int value) { indScroll = value; }
    void setIndScrollVolver(int value) { indScrollVolver = value; }
    void setId_rep_jug(int value) { id_rep_jug = value; }
    // Opened on the stimuli tab (1 from the rivals list, 3 from the own team
    // card) or on the equipment tab (1).
    void setEstimulos(int value) { estimulos = value; }
    void setEquipamiento(int value) { equipamiento = value; }
    // The screen to hand fresh data back to on the way out.
    void setOpener(common::BoardShopOpener value) { opener = std::move(value); }

    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void createPicker(platform::ui::Control& sender);
    void closePicker();
    void cerrarSinX();
    void MasX();
    void masEscudos();
    void cambiarTipo();
    void cerrarPubli();
    void feedPublish();
    // The back button, when it is not a plain one-screen pop.
    void volver();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Table.
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;
    // Picker.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView&, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int) override {
        return 240.0f;
    }
    float rowHeight(platform::ui::PickerView&, int) override { return 40; }
    std::optional<std::string> titleForRow(platform::ui::PickerView&, int row,
                                           int component) override;
    void didSelectRow(platform::ui::PickerView&, int row, int component) override;

    // What the opener handed over and what is shown.
    common::Reply dict;
    common::Reply dictInst;
    platform::foundation::Value mutDictDir = platform::foundation::Value::object();
    platform::foundation::Value arrayDir = platform::foundation::Value::array();
    platform::foundation::Value arrayRepescas = platform::foundation::Value::array();
    platform::foundation::Value arrayPaises = platform::foundation::Value::array();
    platform::foundation::Value arrayInst = platform::foundation::Value::array();
    platform::foundation::Value textosDirectiva = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPubli = platform::foundation::Value::object();

    int indScroll = 0;
    int indScrollVolver = 0;
    // The opener's offer parameter: the player to re-sign (13), the facility
    // category (19, also sent back on return); -1 none.
    int id_rep_jug = -1;
    // The rows chosen on the country (17) and land (19) pickers, each its own,
    // so that a choice on one never changes what another offer sends.
    int idPais = -1;
    int idInst = -1;
    int estimulos = 0;
    int equipamiento = 0;
    common::BoardShopOpener opener;

    // The tab action's marker: the tab a purchase just selected, whose
    // action is swallowed; -1 when clear.
    int tipo_limited = -1;
    // Countdown: set while a tick re-reads the reply; 1 while the timer runs.
    bool updatingTime = false;
    int updateData = 0;
    platform::foundation::TimerHandle one_timer;
    // The offer of the open picker.
    int pickerOferta = 0;

    // Outlets of "Directiva".
    platform::ui::TableViewPtr tablaDirectiva;
    platform::ui::SegmentedControlPtr scTienda;
    platform::ui::LabelPtr txtTituloPantalla, txtTienes, lblEscudos;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos, btnComprarEscudos;
    // The not-enough panel.
    platform::ui::ViewPtr SinXView;
    platform::ui::ImageViewPtr imgSinX;
    platform::ui::LabelPtr txtSinX1, txtSinX2;
    platform::ui::ButtonPtr btnMasX, btnCancelX;
    // The wall-post panel after an equipment purchase.
    common::WallPostPanel publi;
    // The new-version notice, while shown.
    platform::ui::ViewPtr descatalogedView;
    // The cell file's cell, handed over while it loads.
    std::shared_ptr<TableCellDirectiva> tblCell;
    // The picker sheet while it is open.
    common::PickerSheet picker;

protected:
    DirectivaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // The three tabs and their scripts.
    enum Tab { kTabDirectiva = 0, kTabEquipamiento = 1, kTabEstimulos = 2 };
    static const char* scriptOfTab(int tab);
    int tab() const;

    void cargaTextosPantalla();
    void cargarDatos();
    void UpdateEscudos();
    // The last row whose "id" is `id`; row 0 when there is none.
    int rowOfOffer(int id) const;
    void scrollToOffer(int id, bool animated);
    void gotoScroll();
    void setUpBackButton();
    void selectOpeningTab();
    void openSinX(bool crests);
    void openPubli();
    // The land row the purchase of offer 19 sends: the one chosen, else the opener's.
    int filaInst() const;
    const platform::foundation::Value& pickerList() const;
    void comprar(const std::string& script, const platform::foundation::FormBody& body);
    // Stops the countdown.
    void killAnimationTimers();
    void startCountdown();
    void updateTime();
    // The tab action, from a countdown reaching 0: nothing while a request
    // is in flight, whose reply brings fresh data anyway.
    void cambiarTipoFromCountdown();
    // Hands the reply back as `kind` says, then pops one screen or to the home desk.
    void volverAction(std::optional<common::BoardHandBack> kind, bool home,
                      const common::Reply& reply);
    const platform::foundation::Value* rowFor(const platform::ui::Control& sender) const;
    void titlePickerButton(platform::ui::Button& button, int oferta) const;

    // Whether the "adquirir" in flight is a purchase (not a list request).
    bool compraEnCurso_ = false;
    // What the back button does: the return path, or a plain pop.
    bool atrasVuelve_ = true;
    // The return in flight: what its reply is handed back as.
    std::optional<common::BoardHandBack> vuelta_;
    std::weak_ptr<platform::ui::Button> pickerButton_;
};

} // namespace zarvo::club
