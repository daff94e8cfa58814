// The counterpart of the main layout file: the app delegate's outlets.
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace ui = platform::ui;

namespace {

// White text in the regular system font unless bold is set. No text is set and no parent is given:
// the caller adds the label to a panel, and it stays blank until other code fills it.
ui::LabelPtr label(const char* name, ui::Rect frame, float size, bool bold = false) {
    auto l = ui::Label::make(frame);
    l->setName(name);
    l->setTextColor(ui::Color::whiteColor());
    l->setFont(bold ? ui::Font::boldSystem(size) : ui::Font::system(size));
    return l;
}

ui::ButtonPtr button(const char* name, ui::Rect frame, const char* title = "") {
    auto b = ui::Button::make(frame);
    b->setName(name);
    // Only the first character is tested, so title must point to a string: the default "" ends at
    // once and leaves the title unset, while a null pointer would be read through.
    if (*title) {
        b->setTitle(title);
    }
    b->setTitleColor(ui::Color::whiteColor());
    return b;
}

ui::ViewPtr panel(const char* name, ui::Rect frame, ui::Color color) {
    auto v = ui::View::make(frame);
    v->setName(name);
    v->setBackgroundColor(color);
    return v;
}

} // namespace

// Creates the outlets in one pass. The two headers go under parentView, which goes into the
// window; closedView, loadingFakeView, helpView and consejosView get no parent here and are kept
// by their members alone. The window must exist before the call, since its content view is used
// straight away.
void ZarvoAppDelegate::loadMainLayout() {
    // parentView doubles as the mark that the layout is built. Without this test a second call
    // would replace every outlet with a new view while the old tree stayed in the window.
    if (parentView) {
        return;
    }
    parentView = panel("parentView", ui::Rect(0, 0, 320, 460), ui::Color::black());
    window->contentView()->addSubview(parentView);

    // The club header.
    cabecera = panel("cabecera", ui::Rect(0, 0, 320, 62), ui::Color::rgb255(16, 40, 72));
    txtPresupuesto = label("txtPresupuesto", ui::Rect(6, 4, 100, 12), 10);
    lblPresupuesto = label("lblPresupuesto", ui::Rect(6, 16, 110, 18), 14, true);
    lblPresupuesto->setTag(10);
    txtEscudos = label("txtEscudos", ui::Rect(120, 4, 60, 12), 10);
    lblEscudos = label("lblEscudos", ui::Rect(120, 16, 60, 18), 14, true);
    txtSocios = label("txtSocios", ui::Rect(184, 4, 60, 12), 10);
    lblSocios = label("lblSocios", ui::Rect(184, 16, 60, 18), 14, true);
    lblNivel = label("lblNivel", ui::Rect(250, 4, 64, 30), 22, true);
    // Right-aligned, so the number ends at x = 314 (250 + 64) and grows to the left as it gains
    // digits.
    lblNivel->setTextAlignment(ui::TextAlignment::Right);
    txtExperiencia = label("txtExperiencia", ui::Rect(6, 36, 70, 12), 10);
    lblExp_user = label("lblExp_user", ui::Rect(76, 36, 40, 12), 10, true);
    lblExp = label("lblExp", ui::Rect(116, 36, 44, 12), 10);
    barraExperiencia = ui::ProgressView::make(ui::Rect(6, 52, 150, 6));
    barraExperiencia->setName("barraExperiencia");
    txtTiempoEnergia = label("txtTiempoEnergia", ui::Rect(170, 36, 90, 12), 10);
    lblEnergia_user = label("lblEnergia_user", ui::Rect(170, 48, 24, 12), 10, true);
    lblEnergia = label("lblEnergia", ui::Rect(196, 48, 24, 12), 10);
    lblTiempoEnergia = label("lblTiempoEnergia", ui::Rect(262, 40, 52, 16), 12, true);
    imgDravik = ui::ImageView::make(ui::Rect(226, 38, 22, 22));
    imgDravik->setName("imgDravik");
    imgDravik->setHidden(true);
    // The element type is spelled out because the outlets have different pointer types, from which
    // a plain braced list could not deduce one. The order of the list is also the stacking order.
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{
             txtPresupuesto, lblPresupuesto, txtEscudos, lblEscudos, txtSocios, lblSocios, lblNivel,
             txtExperiencia, lblExp_user, lblExp, barraExperiencia, txtTiempoEnergia,
             lblEnergia_user, lblEnergia, lblTiempoEnergia, imgDravik}) {
        cabecera->addSubview(v);
    }
    // Starts hidden, as does cabeceraNoData below. Both begin at the top left corner, and the
    // compact one is added later, so it would cover this one if both were shown.
    cabecera->setHidden(true);
    parentView->addSubview(cabecera);

    // The compact header of the squad-building screens.
    cabeceraNoData =
        panel("cabeceraNoData", ui::Rect(0, 0, 320, 44), ui::Color::rgb255(16, 40, 72));
    btnAtras2 = button("btnAtras2", ui::Rect(4, 6, 50, 32), "<");
    txtPresupuesto2 = label("txtPresupuesto2", ui::Rect(58, 4, 80, 12), 10);
    lblPresupuesto2 = label("lblPresupuesto2", ui::Rect(58, 16, 90, 18), 13, true);
    txtEscudos2 = label("txtEscudos2", ui::Rect(150, 4, 50, 12), 10);
    lblEscudos2 = label("lblEscudos2", ui::Rect(150, 16, 50, 18), 13, true);
    txtNivel2 = label("txtNivel2", ui::Rect(204, 4, 40, 12), 10);
    lblNivel2 = label("lblNivel2", ui::Rect(204, 16, 40, 18), 13, true);
    btnLogout2 = button("btnLogout2", ui::Rect(276, 6, 40, 32), "X");
    // The empty frames give these buttons no area in the 44-point header. The outlets still hold
    // real buttons, so code that wires, titles or hides them has an object to work on.
    btnDirectiva2 = button("btnDirectiva2", ui::Rect(0, 0, 0, 0));
    btnPremios2 = button("btnPremios2", ui::Rect(0, 0, 0, 0));
    btnMasMill2 = button("btnMasMill2", ui::Rect(0, 0, 0, 0));
    btnInfo21 = button("btnInfo21", ui::Rect(0, 0, 0, 0));
    btnInfo22 = button("btnInfo22", ui::Rect(0, 0, 0, 0));
    btnInfoPremios = button("btnInfoPremios", ui::Rect(0, 0, 0, 0));
    btnInfoDirectiva = button("btnInfoDirectiva", ui::Rect(0, 0, 0, 0));
    btnInfoEscudos = button("btnInfoEscudos", ui::Rect(0, 0, 0, 0));
    btnPlantilla2 = button("btnPlantilla2", ui::Rect(0, 0, 0, 0));
    // Fits between the level, which ends at x = 244, and the logout button at 276: 246 + 28 = 274.
    btnConsejos = button("btnConsejos", ui::Rect(246, 6, 28, 32), "?");
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{
             btnAtras2, txtPresupuesto2, lblPresupuesto2, txtEscudos2, lblEscudos2, txtNivel2,
             lblNivel2, btnLogout2, btnDirectiva2, btnPremios2, btnMasMill2, btnInfo21, btnInfo22,
             btnInfoPremios, btnInfoDirectiva, btnInfoEscudos, btnPlantilla2, btnConsejos}) {
        cabeceraNoData->addSubview(v);
    }
    cabeceraNoData->setHidden(true);
    parentView->addSubview(cabeceraNoData);

    // The closed view: message, obsolete-version text, store button.
    closedView = panel("closedView", ui::Rect(0, 0, 320, 460), ui::Color::rgb255(14, 52, 30));
    lblClosed = label("lblClosed", ui::Rect(24, 130, 272, 150), 17, true);
    lblClosed->setTextAlignment(ui::TextAlignment::Center);
    // With no fixed line count and wrapping by word, a long message runs over several lines of the
    // 272-point width.
    lblClosed->setNumberOfLines(0);
    lblClosed->setLineBreakMode(ui::LineBreak::WordWrap);
    lblAppStore = label("lblAppStore", ui::Rect(24, 284, 272, 44), 14);
    lblAppStore->setTextAlignment(ui::TextAlignment::Center);
    lblAppStore->setNumberOfLines(0);
    lblAppStore->setLineBreakMode(ui::LineBreak::WordWrap);
    btnAppStore = button("btnAppStore", ui::Rect(80, 340, 160, 54));
    // The handler captures a bare this, so it is valid only while the delegate lives; lifetime_ is
    // handed over together with it.
    btnAppStore->addTarget(this, "openAppStore", ui::ControlEvent::TouchUpInside, lifetime_,
                           [this](ui::Control&) { openAppStore(); });
    closedView->addSubview(lblClosed);
    closedView->addSubview(lblAppStore);
    closedView->addSubview(btnAppStore);

    // The start-up loading view.
    loadingFakeView =
        panel("loadingFakeView", ui::Rect(0, 0, 320, 460), ui::Color::rgb255(14, 52, 30));
    // Centred across the screen: 136 + 48 + 136 = 320.
    imgLoadingFake = ui::ImageView::make(ui::Rect(136, 196, 48, 48));
    imgLoadingFake->setName("imgLoadingFake");
    imgLoadingFake->setHidden(true);
    loadingFakeView->addSubview(imgLoadingFake);

    // The help page and tips panels, laid on the current view when opened.
    helpView = panel("helpView", ui::Rect(0, 0, 320, 460), ui::Color::white(0.1f, 0.92f));
    // The page starts at y = 44 and fills the panel to 460, which leaves the strip above it for
    // the close button, whose lower edge is at 40.
    webViewHelp = ui::WebView::make(ui::Rect(0, 44, 320, 416));
    webViewHelp->setName("webViewHelp");
    helpView->addSubview(webViewHelp);
    cerrarAyuda = button("cerrarAyuda", ui::Rect(280, 4, 36, 36), "X");
    helpView->addSubview(cerrarAyuda);
    consejosView =
        panel("consejosView", ui::Rect(24, 90, 272, 240), ui::Color::white(0.15f, 0.95f));
    // Positions are relative to the panel: 236 + 32 = 268, four points short of its 272-point
    // width.
    cerrarConsejos = button("cerrarConsejos", ui::Rect(236, 4, 32, 32), "X");
    consejosView->addSubview(cerrarConsejos);
}

} // namespace zarvo::shell
