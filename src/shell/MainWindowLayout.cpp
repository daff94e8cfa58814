// The main layout file: the app delegate's outlets and panels.
#include "common/Look.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace ui = platform::ui;

namespace {

constexpr float kCompactHeaderHeight = 92;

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

// The tips carousel: title, paged scroll view with five page containers,
// three recycled page views, page control.
void tipsLayout(TipsCarousel& tips, const ui::ViewPtr& panelView, ui::Layout& layout) {
    tips.labelConsejos = layout.add(panelView, "labelConsejos",
                                    label("labelConsejos", ui::Rect(8, 8, 216, 28), 17, true));
    tips.svConsejos = layout.add(
        panelView, "svConsejos",
        ui::ScrollView::make(ui::Rect(8, 44, TipsCarousel::kPageWidth, TipsCarousel::kPageHeight)));
    tips.svConsejos->setPagingEnabled(true);
    tips.svConsejos->setShowsHorizontalScrollIndicator(false);
    for (std::size_t i = 0; i < tips.containers.size(); ++i) {
        const std::string name = "view" + std::to_string(i + 1);
        tips.containers[i] = layout.add(
            tips.svConsejos, name,
            ui::View::make(ui::Rect(static_cast<float>(i) * TipsCarousel::kPageWidth, 0,
                                    TipsCarousel::kPageWidth, TipsCarousel::kPageHeight)));
    }
    auto page = [](const char* viewName, const char* textName,
                   std::shared_ptr<ui::TextView>& text) {
        auto v =
            ui::View::make(ui::Rect(0, 0, TipsCarousel::kPageWidth, TipsCarousel::kPageHeight));
        v->setName(viewName);
        text = ui::TextView::make(
            ui::Rect(4, 0, TipsCarousel::kPageWidth - 8, TipsCarousel::kPageHeight));
        text->setName(textName);
        text->setEditable(false);
        text->setTextColor(ui::Color::whiteColor());
        text->setBackgroundColor(ui::Color::clear());
        text->setFont(ui::Font::system(14));
        v->addSubview(text);
        return v;
    };
    tips.prevView = page("prevView", "textViewConsejos1", tips.textViewConsejos1);
    tips.currView = page("currView", "textViewConsejos2", tips.textViewConsejos2);
    tips.nextView = page("nextView", "textViewConsejos3", tips.textViewConsejos3);
    tips.pcConsejos =
        layout.add(panelView, "pcConsejos", ui::PageControl::make(ui::Rect(8, 206, 256, 36)));
}

} // namespace

void buildMainWindowLayout(ZarvoAppDelegate& owner, ui::Layout& layout) {
    owner.parentView =
        layout.top(panel("parentView", ui::Rect(0, 0, 320, 460), ui::Color::black()));

    // The club header.
    owner.cabecera = panel("cabecera", ui::Rect(0, 0, 320, 62), ui::Color::rgb255(16, 40, 72));
    owner.txtPresupuesto = label("txtPresupuesto", ui::Rect(6, 4, 100, 12), 10);
    owner.lblPresupuesto = label("lblPresupuesto", ui::Rect(6, 16, 110, 18), 14, true);
    owner.lblPresupuesto->setTag(10);
    owner.txtEscudos = label("txtEscudos", ui::Rect(120, 4, 60, 12), 10);
    owner.lblEscudos = label("lblEscudos", ui::Rect(120, 16, 60, 18), 14, true);
    owner.txtSocios = label("txtSocios", ui::Rect(184, 4, 60, 12), 10);
    owner.lblSocios = label("lblSocios", ui::Rect(184, 16, 60, 18), 14, true);
    owner.txtNivel = label("txtNivel", ui::Rect(250, 3, 64, 12), 10);
    owner.txtNivel->setTextAlignment(ui::TextAlignment::Right);
    owner.lblNivel = label("lblNivel", ui::Rect(250, 12, 64, 24), 22, true);
    owner.lblNivel->setTextAlignment(ui::TextAlignment::Right);
    owner.txtExperiencia = label("txtExperiencia", ui::Rect(6, 36, 70, 12), 10);
    owner.lblExp_user = label("lblExp_user", ui::Rect(76, 36, 38, 12), 10, true);
    owner.lblExp_user->setTextAlignment(ui::TextAlignment::Right);
    owner.lblExp = label("lblExp", ui::Rect(122, 36, 38, 12), 10);
    owner.barraExperiencia = ui::ProgressView::make(ui::Rect(6, 52, 150, 6));
    owner.barraExperiencia->setName("barraExperiencia");
    owner.txtTiempoEnergia = label("txtTiempoEnergia", ui::Rect(162, 36, 78, 12), 10);
    owner.lblEnergia_user = label("lblEnergia_user", ui::Rect(162, 48, 22, 12), 10, true);
    owner.lblEnergia_user->setTextAlignment(ui::TextAlignment::Right);
    owner.lblEnergia = label("lblEnergia", ui::Rect(192, 48, 24, 12), 10);
    // "120 / 200" and "8 / 10": value of the player over the level's or the maximum.
    for (const ui::Rect at : {ui::Rect(115, 36, 6, 12), ui::Rect(185, 48, 6, 12)}) {
        auto slash = label("", at, 10);
        slash->setText("/");
        owner.cabecera->addSubview(slash);
    }
    owner.lblTiempoEnergia = label("lblTiempoEnergia", ui::Rect(262, 40, 52, 16), 12, true);
    owner.imgDravik =
        ui::ImageView::make(ui::Rect(240, 39, 20, 20), ui::Image::named("carnet_director.png"));
    owner.imgDravik->setName("imgDravik");
    owner.imgDravik->setHidden(true);
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{
             owner.txtPresupuesto, owner.lblPresupuesto, owner.txtEscudos, owner.lblEscudos,
             owner.txtSocios, owner.lblSocios, owner.txtNivel, owner.lblNivel, owner.txtExperiencia,
             owner.lblExp_user, owner.lblExp, owner.barraExperiencia, owner.txtTiempoEnergia,
             owner.lblEnergia_user, owner.lblEnergia, owner.lblTiempoEnergia, owner.imgDravik}) {
        owner.cabecera->addSubview(v);
    }
    owner.cabecera->setHidden(true);
    owner.parentView->addSubview(owner.cabecera);

    // The compact header of the squad-building screens: the figures on the
    // first row, the board, more-money and prizes buttons on the second. The
    // help buttons share one place: each screen shows at most one of them.
    owner.cabeceraNoData = panel("cabeceraNoData", ui::Rect(0, 0, 320, kCompactHeaderHeight),
                                 ui::Color::rgb255(16, 40, 72));
    owner.btnAtras2 = button("btnAtras2", ui::Rect(4, 0, 50, 44), "<");
    owner.txtPresupuesto2 = label("txtPresupuesto2", ui::Rect(58, 6, 104, 12), 10);
    owner.lblPresupuesto2 = label("lblPresupuesto2", ui::Rect(58, 18, 104, 18), 12, true);
    owner.txtEscudos2 = label("txtEscudos2", ui::Rect(164, 6, 44, 12), 10);
    owner.lblEscudos2 = label("lblEscudos2", ui::Rect(164, 18, 40, 18), 13, true);
    owner.txtNivel2 = label("txtNivel2", ui::Rect(206, 6, 26, 12), 10);
    owner.lblNivel2 = label("lblNivel2", ui::Rect(206, 18, 26, 18), 13, true);
    owner.btnConsejos = button("btnConsejos", ui::Rect(232, 0, 44, 44), "?");
    owner.btnLogout2 = button("btnLogout2", ui::Rect(276, 0, 44, 44), "X");
    const ui::Color ground = ui::Color::white(1.0f, 0.15f);
    auto rowButton = [&](const char* name, ui::Rect frame, const char* title = "") {
        auto b = button(name, frame, title);
        b->setBackgroundColor(ground);
        b->setTitleFont(ui::Font::boldSystem(11));
        return b;
    };
    owner.btnDirectiva2 = rowButton("btnDirectiva2", ui::Rect(2, 46, 110, 44));
    owner.btnMasMill2 = rowButton("btnMasMill2", ui::Rect(114, 46, 96, 44));
    owner.btnPremios2 = rowButton("btnPremios2", ui::Rect(212, 46, 64, 44));
    owner.btnPlantilla2 = rowButton("btnPlantilla2", ui::Rect(2, 46, 110, 44));
    owner.btnPlantilla2->setHidden(true);
    const ui::Rect infoPlace(276, 46, 44, 44);
    owner.btnInfo21 = button("btnInfo21", infoPlace, "i");
    owner.btnInfo22 = button("btnInfo22", infoPlace, "i");
    owner.btnInfoPremios = button("btnInfoPremios", infoPlace, "i");
    owner.btnInfoDirectiva = button("btnInfoDirectiva", infoPlace, "i");
    owner.btnInfoEscudos = button("btnInfoEscudos", infoPlace, "i");
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{
             owner.btnAtras2, owner.txtPresupuesto2, owner.lblPresupuesto2, owner.txtEscudos2,
             owner.lblEscudos2, owner.txtNivel2, owner.lblNivel2, owner.btnLogout2,
             owner.btnDirectiva2, owner.btnPremios2, owner.btnMasMill2, owner.btnInfo21,
             owner.btnInfo22, owner.btnInfoPremios, owner.btnInfoDirectiva, owner.btnInfoEscudos,
             owner.btnPlantilla2, owner.btnConsejos}) {
        owner.cabeceraNoData->addSubview(v);
    }
    owner.cabeceraNoData->setHidden(true);
    owner.parentView->addSubview(owner.cabeceraNoData);

    // The closed view: message, obsolete-version text, store button.
    owner.closedView =
        layout.top(panel("closedView", ui::Rect(0, 0, 320, 460), ui::Color::rgb255(14, 52, 30)));
    owner.lblClosed = label("lblClosed", ui::Rect(24, 130, 272, 150), 17, true);
    owner.lblClosed->setTextAlignment(ui::TextAlignment::Center);
    owner.lblClosed->setNumberOfLines(0);
    owner.lblClosed->setLineBreakMode(ui::LineBreak::WordWrap);
    owner.lblAppStore = label("lblAppStore", ui::Rect(24, 284, 272, 44), 14);
    owner.lblAppStore->setTextAlignment(ui::TextAlignment::Center);
    owner.lblAppStore->setNumberOfLines(0);
    owner.lblAppStore->setLineBreakMode(ui::LineBreak::WordWrap);
    owner.btnAppStore = button("btnAppStore", ui::Rect(80, 340, 160, 54));
    layout.connect(owner.btnAppStore, owner, "openAppStore",
                   [&owner](ui::Control&) { owner.openAppStore(); });
    owner.closedView->addSubview(owner.lblClosed);
    owner.closedView->addSubview(owner.lblAppStore);
    owner.closedView->addSubview(owner.btnAppStore);

    // The start-up loading view.
    owner.loadingFakeView = layout.top(
        panel("loadingFakeView", ui::Rect(0, 0, 320, 460), ui::Color::rgb255(14, 52, 30)));
    owner.imgLoadingFake = ui::ImageView::make(ui::Rect(136, 196, 48, 48));
    owner.imgLoadingFake->setName("imgLoadingFake");
    owner.imgLoadingFake->setHidden(true);
    owner.loadingFakeView->addSubview(owner.imgLoadingFake);

    // The help page and tips panels, laid on the current view when opened.
    owner.helpView =
        layout.top(panel("helpView", ui::Rect(0, 0, 320, 460), ui::Color::white(0.1f, 0.92f)));
    // Below the club header, which screens keep over the panel.
    owner.webViewHelp = ui::WebView::make(ui::Rect(0, 62, 320, 350));
    owner.webViewHelp->setName("webViewHelp");
    owner.helpView->addSubview(owner.webViewHelp);
    owner.cerrarAyuda = button("cerrarAyuda", ui::Rect(0, 414, 320, 46), "X");
    owner.cerrarAyuda->setBackgroundColor(common::look::header());
    owner.helpView->addSubview(owner.cerrarAyuda);
    owner.consejosView =
        layout.top(panel("consejosView", ui::Rect(24, 90, 272, 250), common::look::panel()));
    owner.cerrarConsejos = button("cerrarConsejos", ui::Rect(228, 0, 44, 44), "X");
    owner.consejosView->addSubview(owner.cerrarConsejos);
    tipsLayout(owner.tips, owner.consejosView, layout);

    // The account-deletion panel, laid on the root view when asked.
    owner.BajaUserView =
        layout.top(panel("BajaUserView", ui::Rect(0, 0, 320, 460), ui::Color::white(0.0f, 0.6f)));
    auto box = layout.add(owner.BajaUserView, "cajaBaja",
                          panel("cajaBaja", ui::Rect(20, 130, 280, 190), common::look::panel()));
    owner.txtBaja = layout.add(box, "txtBaja", label("txtBaja", ui::Rect(16, 16, 248, 96), 15));
    owner.txtBaja->setTextAlignment(ui::TextAlignment::Center);
    owner.txtBaja->setNumberOfLines(0);
    owner.txtBaja->setLineBreakMode(ui::LineBreak::WordWrap);
    owner.btnAceptarBaja =
        layout.add(box, "btnAceptarBaja", button("btnAceptarBaja", ui::Rect(16, 128, 120, 44)));
    owner.btnAceptarBaja->setBackgroundColor(common::look::accent());
    owner.btnCancelarBaja =
        layout.add(box, "btnCancelarBaja", button("btnCancelarBaja", ui::Rect(144, 128, 120, 44)));
    owner.btnCancelarBaja->setBackgroundColor(ui::Color::white(1.0f, 0.2f));
    layout.connect(owner.btnAceptarBaja, owner, "bajaUsuarioAction",
                   [&owner](ui::Control& c) { owner.bajaUsuarioAction(c); });
    layout.connect(owner.btnCancelarBaja, owner, "bajaUsuarioCancelar",
                   [&owner](ui::Control& c) { owner.bajaUsuarioCancelar(c); });

    // The level-up notice's panel, laid on the parent view when shown.
    owner.publi.build(layout, true);
    for (const auto& b : {owner.publi.btnSkip, owner.publi.btnSkip2}) {
        layout.connect(b, owner, "cerrarPubli", [&owner](ui::Control& c) { owner.cerrarPubli(c); });
    }
    layout.connect(owner.publi.btnPublicar, owner, "feedPublish",
                   [&owner](ui::Control& c) { owner.feedPublish(c); });
}

void ZarvoAppDelegate::loadMainLayout() {
    if (parentView) {
        return;
    }
    ui::loadLayout("MainWindow", *this);
    if (parentView) {
        window->contentView()->addSubview(parentView);
    }
}

} // namespace zarvo::shell
