#pragma once

#include "common/Banner.h"
#include "common/GroupedPlayerTable.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "squad/TableCellEntrenamiento.h"
#include "squad/Treatment.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// Physical training and the psychologist: the squad by position, each player
// with the value the service works on, its mood and the energy one treatment
// costs; a row's button treats him. Kept by the second desk, which may push
// the same object in either mode, so the mode is applied on every appearance
// and in every row.
class EntrenamientoViewController final : public common::Screen,
                                          public common::BannerHost,
                                          public TreatmentPanels {
public:
    static std::shared_ptr<EntrenamientoViewController> make();
    const char* className() const override { return "EntrenamientoViewController"; }

    // The squad reply; the screen works on its own copy of it.
    void setDictPlantilla(common::Reply reply) { dictPlantilla = std::move(reply); }
    void setCallEnt(int value) { callEnt = value; }
    void setCallPsico(int value) { callPsico = value; }

    // Actions.
    void mostrarOcultarJugadores(platform::ui::Button& sender);
    void buttonMethod(platform::ui::Control& sender);
    void closeEntrenamiento() override;

    void cargarDatosJugadores();
    void muestraNumJugadores(int group) { groups.muestraNumJugadores(group); }

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // The players' table: a row's cell and a tap on a row.
    std::shared_ptr<platform::ui::TableViewCell>
    cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path,
               const platform::foundation::Value* player);
    void didSelectRow(platform::ui::IndexPath path, const platform::foundation::Value* player);

    common::Reply dictPlantilla;
    int callEnt = 0;
    int callPsico = 0;
    common::GroupedPlayerTable groups;
    platform::foundation::Value textosPantalla = platform::foundation::Value::object();
    platform::foundation::Value textosPlantillaEntrena = platform::foundation::Value::object();
    platform::foundation::Value textosPantalla2 = platform::foundation::Value::object();
    // The treatment in progress: group 1-4 and player.
    int pos_sel = 0;
    std::string id_jug_sel;
    common::Reply dict;

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::ButtonPtr btnGK, btnDF, btnME, btnFW;
    platform::ui::LabelPtr txtGK, txtDF, txtME, txtFW, lblGK, lblDF, lblME, lblFW;
    platform::ui::ImageViewPtr fndoEntrenamiento;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The no-energy panel's buttons (give up, recharge) and the result's.
    platform::ui::ButtonPtr btnAceptar, btnAceptarJD, btnAceptarEnt;
    // They carry the kind of the treatment in progress in their titles.
    platform::ui::ButtonPtr btnEF, btnCO;
    // A row's layout file hands its cell over here.
    std::shared_ptr<TableCellEntrenamiento> tblCell;

protected:
    EntrenamientoViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didReceiveMemoryWarning() override;

private:
    bool psicologo() const { return callPsico == 1 && callEnt != 1; }
    const TreatmentKind& kind() const { return psicologo() ? psico() : fisico(); }
    platform::ui::Button& kindButton() { return psicologo() ? *btnCO : *btnEF; }
    void cargaTextosPantalla();
    void fillRow(TableCellEntrenamiento& cell, int section, const platform::foundation::Value* p);
    void Entrenamiento(platform::ui::Button& kindButton);
    void EntrenamientoAction(platform::ui::Button& kindButton);
    void stopEntrenamiento(platform::ui::Button& kindButton);
    void clearKindTitles();
    void applySuccess();
};

} // namespace zarvo::squad
