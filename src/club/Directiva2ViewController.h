#pragma once

#include "club/TableCellDirectiva.h"
#include "common/Banner.h"
#include "common/PickerSheet.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace zarvo::club {

// The board shop of first-squad building: one list of the board's offers,
// each bought with one tap, under the compact header, whose level, crests
// and money it refills after every reading; the way to the crest store; and
// back to the squad-building screen 1.0 s after each purchase. The
// squad-building screen keeps one and pushes it again:
//
//     directiva = club::Directiva2ViewController::make();
//     directiva->setCargado(false);   // first visit: shows this reply
//     directiva->setDict(reply);
//     ...
//     directiva->setCargado(true);    // later visits: it fetches its own
class Directiva2ViewController final : public common::Screen,
                                       public common::BannerHost,
                                       public platform::ui::TableViewDataSource,
                                       public platform::ui::TableViewDelegate,
                                       public platform::ui::PickerViewDataSource,
                                       public platform::ui::PickerViewDelegate,
                                       public platform::ui::ActionSheetDelegate {
public:
    static constexpr int kOfertaRepesca = 13;
    static constexpr int kOfertaPais = 17;
    static constexpr int kOfertaInstalaciones = 19;
    // The banner 44 points over the bottom; the table 270 high without an ad.
    static constexpr common::BannerNumbers kBanner{44, 270};

    static std::shared_ptr<Directiva2ViewController> make();
    const char* className() const override { return "Directiva2ViewController"; }

    // Set by the squad-building screen before each push.
    void setCargado(bool value) { cargado = value; }
    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setIndScroll(int value) { indScroll = value; }
    void setId_rep_jug(int value) { id_rep_jug = value; }

    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void createPicker(platform::ui::Control& sender);
    void closePicker();
    void masEscudos();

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

    // The reply handed over at creation, and the one shown; the crest store's.
    common::Reply dict;
    common::Reply dictInst;
    platform::foundation::Value arrayDir = platform::foundation::Value::array();
    platform::foundation::Value arrayRepescas = platform::foundation::Value::array();
    platform::foundation::Value arrayPaises = platform::foundation::Value::array();
    // Never filled here: the squad-building board reads no land choices.
    platform::foundation::Value arrayInst = platform::foundation::Value::array();
    platform::foundation::Value textosDirectiva = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    // The offer in play: 0 unless a row's picker made it the re-sign (13)
    // or country (17) offer, whose purchase then sends the choice.
    int indScroll = 0;
    // The choice: the player to re-sign (13), the country's row (17); -1 none.
    int id_rep_jug = -1;
    // false: show the handed reply; true: fetch it again on appearing.
    bool cargado = false;

    // Outlets of "Directiva2".
    platform::ui::TableViewPtr tablaDirectiva;
    platform::ui::LabelPtr txtTituloPantalla, txtTienes, lblEscudos;
    platform::ui::ButtonPtr btnAtras, btnHome, btnComprarEscudos;
    // The cell file's cell, handed over while it loads.
    std::shared_ptr<TableCellDirectiva> tblCell;
    // The picker sheet while it is open.
    common::PickerSheet picker;

protected:
    Directiva2ViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Pushed again and again by the squad-building screen.
    bool keptOffStack() const override { return true; }

private:
    void cargarDatos();
    void RecargarDatos();
    void recargaCabecera();
    void cargaTextosPantalla();
    void masEscudosAction();
    int rowOfOffer(int id) const;
    const platform::foundation::Value* rowFor(const platform::ui::Control& sender) const;
    const platform::foundation::Value& pickerList() const;
    void titlePickerButton(platform::ui::Button& button, int oferta) const;
};

} // namespace zarvo::club
