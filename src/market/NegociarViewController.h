#pragma once

#include "common/Screen.h"
#include "market/CommentBox.h"
#include "market/TableCellNegociar.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::market {

// The talks with the managers who own a player: the player and his sellers;
// from a seller's row, the player's personal terms (years and wage), then the
// transfer fee with a comment, or the release clause paid outright. Pushed by
// the market search with the owners reply; pops itself once an offer is sent.
class NegociarViewController final : public common::Screen,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
public:
    // The fee steps by this much, and starts this much below the clause.
    static constexpr std::int64_t kPasoClausula = 100000;
    static constexpr std::int64_t kPasoSueldo = 1000;

    static std::shared_ptr<NegociarViewController> make();
    const char* className() const override { return "NegociarViewController"; }

    void setDictSalida(common::Reply reply) { dictSalida = std::move(reply); }
    void setId_jug(std::string id) { id_jug = std::move(id); }

    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void MasMenos(platform::ui::Control& sender);
    void realizarOfertaP1();
    void realizarOfertaP2();
    void realizarOfertaP2Clausula();
    void closeNegociacion();

    void cargarDatos();
    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return 1; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView&,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView&, platform::ui::IndexPath) override {
        return TableCellNegociar::kHeight;
    }
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dictSalida;
    std::string id_jug;
    std::vector<platform::foundation::Value> vendedores;
    common::Reply dictP1, dictP2, dict;
    // The deal, from the personal-terms reply.
    std::string identificadorPost, idUsuNegPost, idJugPost;
    int contrato_old = 0, contrato_new = 0;
    std::int64_t sueldo_old = 0, sueldo_new = 0;
    // The fee's ceiling and the fee offered.
    std::int64_t clausula_old = 0, clausula_new = 0;
    // The release clause itself, which paying it sends.
    std::int64_t clausulaCompleta = 0;
    platform::foundation::Value textosNegociar = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    // The player.
    platform::ui::LabelPtr lblNombreJug, lblPtsPartido, lblPtsTotales, lblAtaque, lblDefensa;
    platform::ui::LabelPtr txtPtsPartido, txtPtsTotales, txtAtaque, txtDefensa;
    platform::ui::ImageViewPtr icoRetrato, icoPosicion;
    std::shared_ptr<platform::ui::TableView> tablaJugUsu;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // Personal terms.
    platform::ui::ViewPtr NegociacionViewP1;
    platform::ui::LabelPtr lblNombreJugNeg, lblEquipo, lblContratoActual, lblSueldoActual,
        lblContrato, lblSueldo, lblContratoMod, lblSueldoMod;
    platform::ui::LabelPtr txtContrato, txtSueldo, txtActual, txtPropuesta;
    platform::ui::ButtonPtr btnContratoMenos, btnContratoMas, btnSueldoMenos, btnSueldoMas,
        btnRealizarOfertaP1, btnCancelarOfertaP1;
    // Transfer fee.
    platform::ui::ViewPtr NegociacionViewP2;
    platform::ui::LabelPtr lblNombreUsuNeg, lblClausulaActual, lblClausula, lblClausulaMod,
        txtComentarios, txtClausulaActual, txtTuOferta;
    platform::ui::ButtonPtr btnClausulaMenos, btnClausulaMas, btnRealizarOfertaP2, btnPagarClausula,
        btnCancelarOfertaP2;
    platform::ui::TextViewPtr txt_comentariosPost;
    CommentBox comentarios;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellNegociar> tblCell;

protected:
    NegociarViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
    void negociacionP1();
    void realizarOfertaP1Action();
    void realizarOfertaP2Action();
    void enviarOferta(std::int64_t inClausula, std::int64_t inClausulaA, bool conComentario);
    void mostrarDiferencias();
    void alerta(const std::string& message);
};

} // namespace zarvo::market
