#pragma once

#include "common/Formation.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "common/ZoomLoadingOverlay.h"
#include "matches/TableCellEnfrentamiento.h"
#include "matches/TableCellRecaudaciones.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <map>
#include <memory>
#include <string>

namespace zarvo::matches {

// The own team's result of one match-day of the league: the starting eleven
// on the pitch of its formation with each player's score, the six-place
// bench, the team's points, and the match-day's number and date. Flips to the
// squad's scores and to the gate receipts, lays the scoring legend over
// itself, and steps to the match-day before the current one and back. Kept by
// the second desk; the score history makes one per match-day it opens.
class EnfrentamientoViewController final : public common::Screen,
                                           public platform::ui::TableViewDataSource,
                                           public platform::ui::TableViewDelegate {
public:
    static std::shared_ptr<EnfrentamientoViewController> make();
    const char* className() const override { return "EnfrentamientoViewController"; }

    // The reply to show, split again each time the screen appears.
    void setDictAlineacion(common::Reply reply) { dictAlineacion = std::move(reply); }
    // Before the view loads: non-zero, back pops one screen; zero, it goes home.
    void setCallCalendario(int value) { callCalendario = value; }

    void cargarDatosJugadores();
    void posicionaJugadores();
    void cargaTextosPantalla();

    // Actions.
    void cambioJornada(platform::ui::Control& sender);
    void masMenosInfo(platform::ui::Control& sender);
    void tablaPuntuacionesAction(platform::ui::Control& sender);
    void cerrarTablaPuntuaciones(platform::ui::Control& sender);
    void atras();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // The squad table and the receipts table, told apart by identity.
    int numberOfSections(platform::ui::TableView& table) override;
    int numberOfRows(platform::ui::TableView& table, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView& table,
                                      platform::ui::IndexPath path) override;

    common::Reply dictAlineacion;
    // The last reply of the stepping request.
    common::Reply dict;
    int callCalendario = 0;
    // The match-day shown (or being asked for), the league's current one and
    // the player's first.
    int num_jornada = 0;
    int auxJornadaLFP = 0;
    int jornada_ini_user = 0;
    common::PlayerList porterosT, defensasT, mediosT, delanterosT, suplentesS;
    common::PlayerList porterosL, defensasL, mediosL, delanterosL;
    platform::foundation::Value arrayInst = platform::foundation::Value::array();
    platform::foundation::Value otrosDatos = platform::foundation::Value::object();
    platform::foundation::Value textosEnfrentamiento = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosInst = platform::foundation::Value::object();

    // The main view: the seven pitch views in campoView, the bench, the points.
    platform::ui::ViewPtr mainView;
    common::FormationPitch pitch;
    std::shared_ptr<platform::ui::ScrollView> scrollBanquillo;
    platform::ui::ImageViewPtr barraPuntosDirecto;
    platform::ui::LabelPtr lblPuntos, lblLiveNow, txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnJornadaMenos, btnJornadaMas, btnMasInfo,
        btnMasReca, btnTablaPuntuaciones;
    // The squad view.
    platform::ui::ViewPtr PtsJornadaView;
    std::shared_ptr<platform::ui::TableView> tablaDatosJugadores;
    platform::ui::ImageViewPtr icoEF, icoCO, icoPtsAnt;
    platform::ui::ButtonPtr btnMenosInfo;
    // The receipts view.
    platform::ui::ViewPtr tablaRecaudacionesView;
    std::shared_ptr<platform::ui::TableView> tablaRecaudaciones;
    platform::ui::ButtonPtr btnMenosReca;
    // The scoring legend, its labels by outlet name.
    platform::ui::ViewPtr tablaPuntuacionesView;
    std::shared_ptr<platform::ui::ScrollView> svPuntuacionesView;
    platform::ui::ButtonPtr btnCerrarPuntuaciones;
    std::map<std::string, platform::ui::LabelPtr> legend;
    // What the cell files hand over.
    std::shared_ptr<TableCellEnfrentamiento> tblCell;
    std::shared_ptr<TableCellRecaudaciones> tblCellReca;

    common::ZoomLoadingOverlay& loadingOverlay() { return *overlay_; }

protected:
    EnfrentamientoViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    explicit EnfrentamientoViewController(std::shared_ptr<common::ZoomLoadingOverlay> overlay);
    void aplicaReglaBotones();
    // After a refused or failed step: one match-day back toward the current one.
    void deshazPaso();
    std::shared_ptr<platform::ui::TableViewCell> squadCell(platform::ui::TableView& table,
                                                           platform::ui::IndexPath path);
    std::shared_ptr<platform::ui::TableViewCell> receiptsCell(platform::ui::TableView& table,
                                                              platform::ui::IndexPath path);

    std::shared_ptr<common::ZoomLoadingOverlay> overlay_;
};

} // namespace zarvo::matches
