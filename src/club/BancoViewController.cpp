/*
 * Shows the bank and budget balances and sends deposits and withdrawals to the server.
 * OperarAction turns the tapped button into a request and notes the budget change it would bring.
 * The answer comes back through requestFinished, which opens the answer panel and, on success,
 * corrects the stored budget at once and redraws the balances half a second later. The reply in
 * dict feeds the labels, and cantidad carries the amount from request to answer, so both must be
 * set before the step that reads them. Touching a text field lifts the whole view, and that state
 * is read from the frame itself.
 */
#include "club/BancoViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// "error" of an operation's answer.
constexpr int kHecho = 0;
constexpr int kRechazado = 1;
// Of the two failure codes, this is the one that also brings up the offer line and the accept
// button in the panel.
constexpr int kSinDinero = 2;

} // namespace

// The constructor is protected, so std::make_shared could not reach it; hence the plain new inside
// a member.
std::shared_ptr<BancoViewController> BancoViewController::make() {
    return std::shared_ptr<BancoViewController>(new BancoViewController());
}

// The second banner number is a table height; it is 0 because this screen has no table to shorten.
BancoViewController::BancoViewController()
    : Screen("Banco",
             common::RequestOptions{
                 common::OverlayPolicy::Always, {}, true, common::BodyLog::PhpUrlPost}),
      BannerHost(*this, {44, 0}) {}

void BancoViewController::viewDidLoad() {
    textosBanco = Texts::section("banco");
    textosComun = Texts::section("comun");
    common::app().showClubHeader();
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "banco",
             .consejos = "banco"});
    // As their delegate the screen hears didBeginEditing, which is what lifts the view when typing
    // starts.
    for (const auto& field : {txtFieldIn, txtFieldOut}) {
        field->setDelegate(this, lifetime());
    }
}

void BancoViewController::viewWillAppear(bool) {
    cargarDatos();
    attachBannerIfAllowed();
}

// Without a reply, the balances and whatever is typed stay as they are and only the texts are set.
// With one, both fields are emptied, so an amount already carried out does not stay ready to be
// sent again.
void BancoViewController::cargarDatos() {
    if (dict) {
        const fd::Value* salida = fd::lookup(dict, "salida");
        lblDineroBanco->setText(
            common::getformatedNumber(fd::int64Value(fd::find(salida, "en_banco"))) + "€");
        lblDineroDisp->setText(
            common::getformatedNumber(fd::int64Value(fd::find(salida, "en_presupuesto"))) + "€");
        txtFieldIn->setText("");
        txtFieldOut->setText("");
    }
    cargaTextosPantalla();
}

void BancoViewController::cargaTextosPantalla() {
    // A section that came back empty is skipped, which leaves the titles already on screen instead
    // of blanking them.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "cab_banco"));
        txtDesc2->setText(Texts::text(textosComun, "consigue_mas"));
        btnAlertAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
    }
    if (!textosBanco.empty()) {
        txtDineroBanco->setText(Texts::text(textosBanco, "dinero_banco"));
        txtDineroDisp->setText(Texts::text(textosBanco, "dinero_disp"));
        txtTit1->setText(Texts::text(textosBanco, "ing_dinero"));
        txtPie1->setText(Texts::text(textosBanco, "comision_10"));
        txtTit2->setText(Texts::text(textosBanco, "sacar_dinero"));
        txtPie2->setText(Texts::text(textosBanco, "sin_comision"));
        txtFieldIn->setPlaceholder(Texts::text(textosBanco, "cant"));
        txtFieldOut->setPlaceholder(Texts::text(textosBanco, "cant"));
        btnRealizar1->setTitle(Texts::text(textosBanco, "ingres"));
        btnRealizar2->setTitle(Texts::text(textosBanco, "ret_dine"));
    }
}

// ---- Operations ---------------------------------------------------------------

void BancoViewController::OperarAction(ui::Control& sender) {
    // The buttons bring a raised view down themselves: one tap, one operation.
    txtFieldIn->resignFirstResponder();
    txtFieldOut->resignFirstResponder();
    if (viewMovedUp()) {
        setViewMovedUp(false);
    }
    fd::FormBody fields;
    if (&sender == btnRealizar1.get()) {
        // The framework's integer value of the text: a leading number, else 0.
        const int mete = fd::intFromText(txtFieldIn->text());
        fields.add("ingreso", 1).add("mete", mete);
        // Signed from the budget's point of view: depositing 200 gives -200, withdrawing 200 gives
        // +200. corregirPresupuesto adds it as it stands.
        cantidad = -static_cast<std::int64_t>(mete);
    } else if (&sender == btnRealizar2.get()) {
        const int retirar = fd::intFromText(txtFieldOut->text());
        fields.add("retirar", retirar);
        cantidad = retirar;
    } else {
        // Leaving here keeps dict and cantidad untouched, so a tap from another control does not
        // disturb the balances held.
        return;
    }
    // The old reply is dropped before sending. A cargarDatos that runs while the answer is pending
    // then finds nothing to show and leaves labels and fields alone.
    dict.reset();
    post("operar", "banco_iphone.php", fields);
}

void BancoViewController::backgroundTap(ui::Control& sender) {
    txtFieldIn->resignFirstResponder();
    txtFieldOut->resignFirstResponder();
    if (viewMovedUp()) {
        setViewMovedUp(false);
        OperarAction(sender);
    }
}

void BancoViewController::didBeginEditing(ui::TextField& field) {
    // The viewMovedUp test matters when the user goes straight from one field to the other:
    // without it the view would climb a second time.
    if ((&field == txtFieldIn.get() || &field == txtFieldOut.get()) && !viewMovedUp()) {
        setViewMovedUp(true);
    }
}

void BancoViewController::textFieldDoneEditing(ui::Control& sender) {
    if (auto* field = dynamic_cast<ui::TextField*>(&sender)) {
        field->resignFirstResponder();
    }
    if (!viewMovedUp()) {
        setViewMovedUp(true);
    }
}

// The frame is the only record of the state; there is no separate flag to keep in step with it.
bool BancoViewController::viewMovedUp() {
    return view()->frame().y() < 0;
}

// The move is relative to the current frame, so callers check viewMovedUp first. From y 0 and
// height 480, raising gives y -140 and height 620, which keeps the bottom edge at 480; lowering
// restores both. Two raises in a row would end at -280.
void BancoViewController::setViewMovedUp(bool movedUp) {
    const float shift = movedUp ? kRaise : -kRaise;
    ui::Animation::animate(kRaiseDuration, [this, shift] {
        const ui::Rect f = view()->frame();
        view()->setFrame(ui::Rect(f.x(), f.y() - shift, f.width(), f.height() + shift));
    });
}

// ---- The answer and the board shop ----------------------------------------------

void BancoViewController::showAnswer(const char* image, const std::string& message,
                                     bool offerMore) {
    // The same panel serves each answer, so both offer controls are set either way; otherwise an
    // offer from an earlier answer would remain visible.
    imgAlert->setImage(ui::Image::named(image));
    txtDesc1->setText(message);
    txtDesc2->setHidden(!offerMore);
    btnAlertAceptar->setHidden(!offerMore);
    view()->addSubview(AlertView);
}

void BancoViewController::corregirPresupuesto() {
    if (common::SessionStore::hasRecord()) {
        // With 5000 stored, a deposit of 200 yields 4800 and a withdrawal of 200 yields 5200.
        const std::int64_t b =
            fd::int64Value(fd::find(common::SessionStore::record(), "presupuesto_actual_usuario")) +
            cantidad;
        // One amount is kept in two forms: plain digits, which the next correction parses again,
        // and the formatted text. They have to be written together.
        common::SessionStore::setKeys({{"presupuesto_actual_usuario", std::to_string(b)},
                                       {"presupuesto", common::getformatedNumber(b)}});
    }
    common::app().headerFillFromStoredRecord();
}

void BancoViewController::MasX() {
    dictAux.reset();
    post("junta_directiva_millones", "junta_directiva_iphone.php");
}

void BancoViewController::cerrarSinX() {
    AlertView->removeFromSuperview();
}

void BancoViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    if (tag == "operar") {
        dict = reply;
        if (!reply) {
            // Whether the money moved is unknown: nothing is shown as done.
            common::showReadFailureAlert(this);
            return;
        }
        const fd::Value* salida = fd::lookup(reply, "salida");
        const std::string message = fd::textValue(fd::find(salida, "error_txt"));
        // A code outside the three known ones opens no panel and changes no budget.
        switch (fd::intValue(fd::find(salida, "error"))) {
        case kHecho:
            showAnswer("bancook.png", message, false);
            corregirPresupuesto();
            // The delayed call reads dict when it fires, not now. If another operation has started
            // by then, dict is empty and the fields keep what was typed.
            performAfter("cargarDatos", 0.5, [this] { cargarDatos(); });
            break;
        case kRechazado:
            showAnswer("alertbanco.png", message, false);
            break;
        case kSinDinero:
            showAnswer("alertbanco.png", message, true);
            break;
        default:
            break;
        }
    } else if (tag == "junta_directiva_millones") {
        dictAux = reply;
        auto directiva = DirectivaViewController::make();
        // The reply, the offer to show and the opener are handed over before the push, so they are
        // in place when the new screen appears.
        directiva->setDict(dictAux);
        directiva->setIndScroll(DirectivaViewController::kOfertaPresupuesto);
        directiva->setOpener(common::BoardShopOpener::of(*this));
        if (auto nav = navigationController()) {
            nav->push(directiva, true);
        }
    }
}

} // namespace zarvo::club
