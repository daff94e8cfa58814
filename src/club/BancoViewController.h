#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarvo::club {

// The bank: the club's money in the bank and in the budget, a deposit and a
// withdrawal. The server's answer shows in a panel over the screen; after a
// success the screen corrects the budget of the stored session record itself
// and fills the header from it. When the money does not suffice, the panel
// offers the board shop's money offer.
class BancoViewController final : public common::Screen,
                                  public common::BannerHost,
                                  public platform::ui::TextFieldDelegate {
public:
    static constexpr float kRaise = 140;
    static constexpr double kRaiseDuration = 0.3;

    static std::shared_ptr<BancoViewController> make();
    const char* className() const override { return "BancoViewController"; }

    // The opener's bank reply, handed before the push.
    void setDict(common::Reply reply) { dict = std::move(reply); }

    void cargarDatos();
    void cargaTextosPantalla();
    // btnRealizar1 deposits what txtFieldIn holds, btnRealizar2 withdraws what
    // txtFieldOut holds; any other sender sends nothing.
    void OperarAction(platform::ui::Control& sender);
    // Both fields give up the keyboard; a raised view comes down and the
    // operation of the sender runs.
    void backgroundTap(platform::ui::Control& sender);
    void textFieldDoneEditing(platform::ui::Control& sender);
    void setViewMovedUp(bool movedUp);
    bool viewMovedUp();
    // The answer panel's buttons: the board shop's money offer, and close.
    void MasX();
    void cerrarSinX();

    void didBeginEditing(platform::ui::TextField& field) override;
    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // The bank reply shown, and the board shop's reply for the money offer.
    common::Reply dict;
    common::Reply dictAux;
    // What the operation in flight changes the budget by.
    std::int64_t cantidad = 0;
    platform::foundation::Value textosBanco = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    platform::ui::LabelPtr lblDineroBanco, lblDineroDisp, txtDineroBanco, txtDineroDisp;
    platform::ui::LabelPtr txtTit1, txtPie1, txtTit2, txtPie2;
    platform::ui::TextFieldPtr txtFieldIn, txtFieldOut;
    platform::ui::ButtonPtr btnRealizar1, btnRealizar2;
    // What backgroundTap is sent by: the ground under the two blocks.
    platform::ui::ControlPtr fondo;
    platform::ui::ViewPtr AlertView;
    platform::ui::ImageViewPtr imgAlert;
    platform::ui::LabelPtr txtDesc1, txtDesc2;
    platform::ui::ButtonPtr btnAlertAceptar, btnAlertCerrrar;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;

protected:
    BancoViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showAnswer(const char* image, const std::string& message, bool offerMore);
    // The budget of the stored record moved by `cantidad`, then the header
    // filled from the record, whatever it held.
    void corregirPresupuesto();
};

} // namespace zarvo::club
