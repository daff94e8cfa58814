#pragma once

#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/Formation.h"
#include "common/NoEnergyPanel.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "matches/Challenge.h"
#include "matches/TableCellAcciones.h"
#include "matches/TableCellVG.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// The result of a challenge: score, outcome, money and experience, a result
// panel once per reply, and for either team its figures, its eleven on the
// formation's pitch with the bench, its equipment and, on the flipped page,
// the match's events. Around it: the played match applied once to the cached
// session record, the rematch, an energy recharge at the board shop, and the
// way back to the screen that opened it with that screen's data fetched again.
class LanzarRetoViewController final : public common::Screen,
                                       public common::BannerHost,
                                       public common::BoardShopReceiver,
                                       public platform::ui::TableViewDataSource,
                                       public platform::ui::TableViewDelegate {
public:
    static std::shared_ptr<LanzarRetoViewController> make();
    const char* className() const override { return "LanzarRetoViewController"; }

    // The opener's setters: the result record (kept as the screen's own copy),
    // 1 when opened from an inbox message, 0 to apply the match on showing,
    // and who opened it ("partidos" or "ficha_equipo").
    void setDictSalida(common::Reply reply) { dictSalida = std::move(reply); }
    void setCallMensajes(int value) { callMensajes = value; }
    void setError_ret(int value) { error_ret = value; }
    void setCallFromView(std::string value) { callFromView = std::move(value); }
    void setIdMensaje(int value) { idMensaje = value; }
    void setIdRemitente(int value) { idRemitente = value; }
    // The board shop's hand-back on its way out.
    void setCallVolverDirectiva(int value) { callVolverDirectiva = value; }
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    // Display.
    void cargarDatos(int equipo);
    void posicionaJugadores(int equipo);
    void cargaTextosPantalla();
    void animacionPartidos();
    void closeAnimacion();
    // The played match into the cached session record.
    void closeAnimacionHeader();
    void layoutForCurrentOrientation(bool animated) override;

    // Actions.
    void cambiaEquipo(platform::ui::Control& sender);
    void masMenosInfo(platform::ui::Control& sender);
    void skipFb();
    void feedPublish();
    void LanzarRevancha();
    void RecargaEnergia();
    void closeSinEnergia();
    void volver();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // Tables: the events and the equipment of the side shown.
    int numberOfRows(platform::ui::TableView& table, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;

    common::Reply dictSalida;
    platform::foundation::Value dictGeneral = platform::foundation::Value::object();
    platform::foundation::Value dictEquipo = platform::foundation::Value::object();
    common::PlayerList arrayResumen, arrayVG;
    common::PlayerList porterosT, defensasT, mediosT, delanterosT, suplentesS;
    // The last rematch reply; the last board shop or way-back reply.
    common::Reply dict, dictAux;

    int callMensajes = 0;
    int idMensaje = 0;
    int idRemitente = 0;
    std::string callFromView;
    // The match on screen is applied to the session record only while this is 0.
    int error_ret = 0;
    int callVolverDirectiva = 0;
    int equipo_master = 0;
    int equipo_rival = 0;
    int equipo_selected = 0;
    int popupFB = 0;

    platform::foundation::Value textosPartido = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();
    platform::foundation::Value textosPublicaciones = platform::foundation::Value::object();

    // The foot bar.
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The result.
    platform::ui::LabelPtr lblNomUsu1, lblNomUsu2, lblGoles, lblLoseWin, lblPresupuesto,
        lblExperiencia;
    platform::ui::ImageViewPtr imgLoseWin, ico_Juego1, ico_Juego2;
    platform::ui::ButtonPtr btnRevancha, btnOtroAdv, btnCompartir;
    // The team tabs and the side's figures.
    platform::ui::ButtonPtr btnVerE1, btnVerE2;
    platform::ui::ImageViewPtr imgPest1, imgPest1_2, imgPest2, imgPest2_2;
    platform::ui::LabelPtr lblAtaque, lblDefensa, lblFisico, lblSocios, txtAtaque, txtDefensa,
        txtFisico, txtSocios, txtInfoEquipo, txtEquipamiento, txtBanquillo;
    // The line-up page and the events page, one at a time in alineacionView.
    platform::ui::ViewPtr alineacionView, mainView, AccionesView;
    platform::ui::ButtonPtr btnMasInfo, btnMenosInfo;
    std::shared_ptr<platform::ui::ScrollView> scrollGeneral, scrollBanquillo;
    // The seven pitches, the one shown, their holder and the bench.
    common::FormationPitch pitch;
    std::shared_ptr<platform::ui::TableView> tablaAcciones, tablaVG;
    platform::ui::LabelPtr txtJugador, txtTu, txtAdversario;
    // The panels laid over the screen.
    ChallengeAnimation animacion;
    common::NoEnergyPanel sinEnergia;
    platform::ui::ButtonPtr btnAceptarJD, btnCancelar;
    platform::ui::ViewPtr FBPublicarView;
    platform::ui::LabelPtr lblWLDTit, lblWLDName1, lblWLDName2, lblWLDRes1, lblWLDRes2,
        txtWLDRecompensas, lblWLDExp, lblWLDPresu;
    platform::ui::ImageViewPtr imgWLDTit, imgWLDJuego1, imgWLDJuego2;
    platform::ui::ButtonPtr btnPublicar, btnSkip, btnSkip2;
    // The cells the cell files hand over.
    std::shared_ptr<TableCellAcciones> tblCell;
    std::shared_ptr<TableCellVG> tblCell2;

protected:
    LanzarRetoViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showResultPanel(const platform::foundation::Value& salida);
    void RevanchaAction(const common::Reply& reply);
    void RecargaEnergiaAction();
    void volverAction();
};

} // namespace zarvo::matches
