#pragma once

#include "common/Screen.h"
#include "market/CommentBox.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/WebViewDelegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarvo::market {

class OfertasListaViewController;

// One transfer offer, made or received: the player, the other manager, the
// clause, the fee and wage offered and the comments exchanged (a page the
// server renders, shown with no script and no link followed). An offer made
// can be deleted or answered with a new offer; one received accepted,
// rejected or answered with a comment. Whatever happens, closing its alert
// (or the back button) fetches the whole list again, hands it to the list
// that opened this screen and pops.
class OfertasDetalleViewController final : public common::Screen,
                                           public platform::ui::ActionSheetDelegate,
                                           public platform::ui::WebViewDelegate {
public:
    static constexpr std::int64_t kPasoClausula = 100000;
    static constexpr std::int64_t kPasoSueldo = 1000;
    // Sent as "origen" with every new offer from here.
    static constexpr const char* kOrigen = "zvdet1";

    static std::shared_ptr<OfertasDetalleViewController> make();
    const char* className() const override { return "OfertasDetalleViewController"; }

    // Set by the list before the push; the kind is fixed from then on.
    void setDictSalida(common::Reply reply) { dictSalida = std::move(reply); }
    void setCallRea(int flag) { callRea = flag; }
    void setCallRec(int flag) { callRec = flag; }
    // The list that opened this screen, which the refreshed list goes back to.
    void setLista(const std::shared_ptr<OfertasListaViewController>& list) { lista = list; }

    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void MasMenos(platform::ui::Control& sender);
    void realizarOferta();
    void closeNegociacion();
    void VolverAction();

    void cargarDatos();
    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Every alert's button goes back to the list, refreshed.
    using platform::ui::ActionSheetDelegate::clickedButton;
    void clickedButton(platform::ui::AlertView& alert, int index) override;
    using platform::ui::AlertViewDelegate::didDismiss;
    void didDismiss(platform::ui::ActionSheet& sheet, int index) override;
    // Only the page this screen asks for; links lead nowhere.
    bool shouldStartLoad(platform::ui::WebView& view, const platform::foundation::Request& request,
                         platform::ui::WebNavigationType type) override;

    common::Reply dictSalida;
    common::Reply dict;
    int callRea = 0;
    int callRec = 0;
    int btnEliminarTouch = 0, btnAceptarOferTouch = 0, btnRechazarOferTouch = 0;
    std::string identificadorPost, id_jugPost, idUsuNegPost, idCompNeg;
    int contrato_new = 0;
    std::int64_t sueldo_old = 0, sueldo_new = 0;
    std::int64_t clausula_old = 0, clausula_new = 0, clausula_tope = 0;
    platform::foundation::Value textosMercado = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    // The detail.
    std::shared_ptr<platform::ui::ScrollView> svDetalle;
    platform::ui::ViewPtr viewDetalle;
    platform::ui::LabelPtr txtJugador, txtUsuOferta, txtClausula, txtOferClub, txtOferJug;
    platform::ui::LabelPtr lblJugador, lblEquipo, lblUsuOfer, lblClausula, lblOferClub, lblOferJug;
    platform::ui::ImageViewPtr icoPosicion;
    platform::ui::WebViewPtr wvComentarios;
    platform::ui::ButtonPtr btnEliminar, btnAceptarOfer, btnRechazarOfer, btnSeguir;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The answer.
    platform::ui::ViewPtr NegociacionView;
    platform::ui::LabelPtr lblNombreJugNeg, lblNombreUsuNeg, lblEquipoNeg, lblSueldo,
        lblClausulaNeg, lblSueldoMod, lblClausulaMod, txtSueldoNeg, txtClausulaNeg;
    platform::ui::ButtonPtr btnSueldoMenos, btnSueldoMas, btnClausulaMenos, btnClausulaMas;
    platform::ui::TextViewPtr txt_comentariosPost, txt_comentOferRec;
    platform::ui::ButtonPtr btnRealizarOferta, btnEnviarOferRec, btnCancelarOferta;
    CommentBox comentarios;

protected:
    OfertasDetalleViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    const platform::foundation::Value* oferta() const;
    void cargaTextosPantalla();
    void cargarComentarios(const platform::foundation::Value* offer);
    void preguntar(const char* textKey, const char* destructive);
    void enviar(const std::string& tag, const std::string& script, const char* offerField,
                const char* playerField);
    void realizarOfertaAction();
    void resultadoAction();
    void ofertaActualizadaAction();
    void mostrarDiferencias();
    void alerta(const std::string& message, const std::string& title = "");

    std::weak_ptr<OfertasListaViewController> lista;
    // The comments page asked for last, the only load the web view may make.
    std::string comentariosURL_;
};

} // namespace zarvo::market
