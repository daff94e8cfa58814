#pragma once

#include "club/SinXPanel.h"
#include "club/TableCellInstalaciones.h"
#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/Screen.h"
#include "common/WallPostPanel.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::club {

// The club's facilities in one of three categories: what each yields and
// when, collecting and selling them, the catalogue of items to build on a
// free plot (paid with money or crests), and more land at the board shop.
// While a countdown is on screen one 1 s timer counts every row down and asks
// for the category again when one of them reaches zero. The home desk keeps
// one for the life of the process and reads its category control:
//
//     auto inst = club::InstalacionesViewController::make();  // once
//     inst->setDictInst(reply);   // "instalaciones_iphone.php" of the category
//     navigationController()->push(inst, true);
class InstalacionesViewController final : public common::Screen,
                                          public common::BannerHost,
                                          public common::BoardShopReceiver,
                                          public platform::ui::TableViewDataSource,
                                          public platform::ui::TableViewDelegate,
                                          public platform::ui::ActionSheetDelegate {
public:
    // The cell buttons' tags.
    static constexpr int kVender = 1;
    static constexpr int kRecoger = 2;
    static constexpr int kConstruir = 3;
    static constexpr int kMasTerrenos = 4;

    static std::shared_ptr<InstalacionesViewController> make();
    const char* className() const override { return "InstalacionesViewController"; }

    // Shown the next time the screen is about to appear.
    void setDictInst(common::Reply reply) { dictInst = std::move(reply); }
    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setDictAux2(common::Reply reply) { dictAux2 = std::move(reply); }
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    // Category 1 to 3 of the selected segment (1 before the view exists).
    int categoria() const;

    void cargarDatos();
    void cargaTextosPantalla();
    // Actions.
    void cambiarCategoria();
    void buttonMethod(platform::ui::Control& sender);
    void buttonMethod2(platform::ui::Control& sender);
    void AumentarInstalaciones();
    void closeViewItems();
    void MasX();
    void masEscudos();
    void cerrarSinX();
    void cerrarPubli();
    void feedPublish();
    void volver();
    void volverHome();
    void deselect();
    // The countdown: one tick, and its stop.
    void updateTime();
    void killAnimationTimers();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void layoutForCurrentOrientation(bool animated) override { placeSharedBanner(animated); }

    // Both tables.
    int numberOfRows(platform::ui::TableView& table, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;
    // The sale question and the screen's alerts.
    using platform::ui::ActionSheetDelegate::clickedButton;
    using platform::ui::AlertViewDelegate::didDismiss;
    void didDismiss(platform::ui::ActionSheet& sheet, int index) override;
    void clickedButton(platform::ui::AlertView& alert, int index) override;

    common::Reply dictInst;
    // The "salida" in hand: the countdown writes its lists back into it.
    platform::foundation::Value mutDictInst = platform::foundation::Value::object();
    platform::foundation::Value arrayInst = platform::foundation::Value::array();
    platform::foundation::Value arrayItems = platform::foundation::Value::array();
    // The board shop's data for more land, and for more money.
    common::Reply dict, dictAux2;
    int id_recoger = 0;
    // Redrawing from the lists in hand (a tick), not taking a reply.
    bool updatingTime = false;
    // The countdown runs; started from a facility row or from an item row.
    bool updateData = false;
    platform::foundation::TimerHandle one_timer, two_timer;
    platform::foundation::Value textosInst = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPublicaciones = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaInst, tablaItems;
    platform::ui::ViewPtr viewItems;
    platform::ui::SegmentedControlPtr scInst;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos, btnCancelar;
    SinXPanel sinX;
    common::WallPostPanel publi;
    platform::ui::ViewPtr descatalogedView;
    // The cells the four cell files hand over.
    std::shared_ptr<TableCellInstalaciones> tblCell, tblCell2, tblCell3, tblCellItems;

protected:
    InstalacionesViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void fillInstalacion(TableCellInstalaciones& cell, const platform::foundation::Value& record);
    void fillItem(TableCellInstalaciones& cell, const platform::foundation::Value& item, int row);
    // Starts the countdown unless it runs; kept in `slot`.
    void startCountdown(platform::foundation::TimerHandle& slot);
    void filtrar();
    // "&misesion=..&id_categoria=N&<key>=<id>" under the tag.
    void sendOnFacility(const std::string& tag, const char* key, int id);
    void takeFacilitiesReply(const common::Reply& reply, bool scrollToTop);
    void showWallPost();
    void MasXAction();
    void AumentarInstalacionesAction();
    const platform::foundation::Value* recordAt(const platform::foundation::Value& list,
                                                platform::ui::TableView& table,
                                                const platform::ui::Control& sender) const;
};

} // namespace zarvo::club
