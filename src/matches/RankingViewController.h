#pragma once

#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/PickerSheet.h"
#include "common/Screen.h"
#include "matches/TableCellRanking.h"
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
#include "platform/ui/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::matches {

// The managers of the game in ranking order, a page at a time, in four kinds:
// the general ranking (narrowed to a country if the player wants), the
// ranking among the player's social-network friends with their pictures, and
// two more the server picks by "seccion" 3 and 4. Shows the player's own
// position and the ranking's last update; pages, searches a manager by name
// or a position by number, and opens any manager's team card. A player with
// no country yet is offered the board shop's country offer instead of the
// country picker.
class RankingViewController final : public common::Screen,
                                    public common::BannerHost,
                                    public common::BoardShopReceiver,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public platform::ui::PickerViewDataSource,
                                    public platform::ui::PickerViewDelegate,
                                    public platform::ui::ActionSheetDelegate {
public:
    static constexpr float kRowHeight = 60;
    // The board shop's offer of a country.
    static constexpr int kOfertaPais = 17;

    static std::shared_ptr<RankingViewController> make();
    const char* className() const override { return "RankingViewController"; }

    // A rankings reply; shown each time the screen is.
    void setDictRanking(common::Reply reply) { dictRanking = std::move(reply); }
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void cargarDatosRanking();
    void cargaTextosPantalla();
    // Actions.
    void cambiarRanking(platform::ui::Control& sender);
    void paginador(platform::ui::Control& sender);
    void alertBusJugador(platform::ui::Control& sender);
    void createPicker(platform::ui::Control& sender);
    void closePicker();
    void directivaAction();
    void showCrono(platform::ui::Control& sender);
    void closeCrono(platform::ui::Control& sender);
    void deselect();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    // Both the search alert and the error alerts.
    void clickedButton(platform::ui::AlertView& alert, int index) override;
    using platform::ui::ActionSheetDelegate::clickedButton;

    int numberOfRows(platform::ui::TableView& table, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView& table, platform::ui::IndexPath path) override;

    // The country picker.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView& picker, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int) override {
        return 240.0f;
    }
    float rowHeight(platform::ui::PickerView&, int) override { return 40; }
    std::optional<std::string> titleForRow(platform::ui::PickerView& picker, int row,
                                           int component) override;
    void didSelectRow(platform::ui::PickerView& picker, int row, int component) override;

    common::Reply dictRanking;
    platform::foundation::Value datosRanking = platform::foundation::Value::array();
    std::vector<std::string> arrayPaises;
    int paginas = 1;
    int error_ret = 0;
    int pagina = 1;
    // 0 for the first two kinds, 3 and 4 for the others.
    int postSeccion = 0;
    // The picked row of the country list; 0 is every country.
    int pais_sel = 0;
    // The last board-shop or team-card reply.
    common::Reply dict;
    platform::foundation::Value textosRanking = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::ActionSheet> aac;
    std::shared_ptr<platform::ui::PickerView> myPickerView;
    std::shared_ptr<platform::ui::Toolbar> pickerDateToolbar;
    std::shared_ptr<platform::ui::TextField> txtFieldNombre, txtFieldPosicion;

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::SegmentedControlPtr scRanking;
    platform::ui::ButtonPtr btnPaises, btnNext, btnBack, btnPos, btnNom, btnCrono, btnCerrarCrono;
    platform::ui::ImageViewPtr imgCabecera;
    platform::ui::LabelPtr txtPosicion, lblPosicion, txtTiempo, lblTiempo;
    platform::ui::ViewPtr viewCrono;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The two cells the cell file hands over: the plain row and the friends row.
    std::shared_ptr<TableCellRanking> tblCell, tblCell2;

protected:
    RankingViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    static bool tienePais();
    // The country button's action, ground and title by whether the player has a country.
    void estadoBotonPaises();
    void tituloBotonPaises();
    // "&am=1&amigos=..." of the friends list, in the friends kind.
    static void addAmigos(platform::foundation::FormBody& body);
    void pedirRanking(const platform::foundation::FormBody& body, std::string_view logPrefix = {});
    void fichaEquipoAction();
    void directivaView();
    std::shared_ptr<TableCellRanking> makeCell(bool amigos);
};

} // namespace zarvo::matches
