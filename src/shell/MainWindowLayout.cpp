// The main layout file: the app delegate's outlets and panels, and those of
// the parts it holds.
#include "common/Look.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/ClubHeader.h"
#include "shell/CompactHeaderPanel.h"
#include "shell/HelpAndTips.h"
#include "shell/LogoutAndDeletion.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace ui = platform::ui;

namespace {

// Holds two rows: the first row's buttons span 0 to 44 and the second row's 46 to 90, leaving 2
// points below. Moving or enlarging a row means changing this too.
constexpr float kCompactHeaderHeight = 92;

// Leaves the label without text or parent. Callers either pass it to layout.add or add it to a
// panel themselves.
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
    // An empty title is left unset, so such a button stays blank until other code gives it a title
    // or a picture. The test reads the first character, so title must not be null.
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
    // layout.add takes the parent, the name and the new view and hands the view back, so one
    // expression both places it and fills the outlet.
    tips.labelConsejos = layout.add(panelView, "labelConsejos",
                                    label("labelConsejos", ui::Rect(8, 8, 216, 28), 17, true));
    tips.svConsejos = layout.add(
        panelView, "svConsejos",
        ui::ScrollView::make(ui::Rect(8, 44, TipsCarousel::kPageWidth, TipsCarousel::kPageHeight)));
    // Paging stops at multiples of the scroll view's own width. That is why its frame is exactly
    // one page wide and the containers below are spaced by the same constant.
    tips.svConsejos->setPagingEnabled(true);
    tips.svConsejos->setShowsHorizontalScrollIndicator(false);
    // Names count from 1 and positions from 0: i = 2 gives "view3" at x = 2 * kPageWidth. The
    // containers lie edge to edge, so a stop of the paging shows exactly one of them.
    for (std::size_t i = 0; i < tips.containers.size(); ++i) {
        const std::string name = "view" + std::to_string(i + 1);
        tips.containers[i] = layout.add(
            tips.svConsejos, name,
            ui::View::make(ui::Rect(static_cast<float>(i) * TipsCarousel::kPageWidth, 0,
                                    TipsCarousel::kPageWidth, TipsCarousel::kPageHeight)));
    }
    // Builds one page: a view of full page size with a text view inside, inset by 4 points on both
    // sides, hence the width less 8. The page is returned and its text view goes out through the
    // reference, so one call fills two outlets.
    auto page = [](const char* viewName, const char* textName,
                   std::shared_ptr<ui::TextView>& text) {
        auto v =
            ui::View::make(ui::Rect(0, 0, TipsCarousel::kPageWidth, TipsCarousel::kPageHeight));
        v->setName(viewName);
        text = ui::TextView::make(
            ui::Rect(4, 0, TipsCarousel::kPageWidth - 8, TipsCarousel::kPageHeight));
        text->setName(textName);
        // The player may read the tip but not type in it.
        text->setEditable(false);
        text->setTextColor(ui::Color::whiteColor());
        // A clear background lets the panel's colour show behind the text.
        text->setBackgroundColor(ui::Color::clear());
        text->setFont(ui::Font::system(14));
        v->addSubview(text);
        return v;
    };
    // The three pages get no parent here, unlike the containers; only the carousel's members hold
    // them until they are placed in a container.
    tips.prevView = page("prevView", "textViewConsejos1", tips.textViewConsejos1);
    tips.currView = page("currView", "textViewConsejos2", tips.textViewConsejos2);
    tips.nextView = page("nextView", "textViewConsejos3", tips.textViewConsejos3);
    // Spans y = 206 to 242, within the 250-point height of the tips panel.
    tips.pcConsejos =
        layout.add(panelView, "pcConsejos", ui::PageControl::make(ui::Rect(8, 206, 256, 36)));
}

} // namespace

// Fills the club header's outlets and hangs the finished bar, still hidden, on the given parent,
// which must already exist. The labels get no text here apart from the two slashes.
void ClubHeader::build(const ui::ViewPtr& parent) {
    cabecera = panel("cabecera", ui::Rect(0, 0, 320, 62), ui::Color::rgb255(16, 40, 72));
    txtPresupuesto = label("txtPresupuesto", ui::Rect(6, 4, 100, 12), 10);
    lblPresupuesto = label("lblPresupuesto", ui::Rect(6, 16, 110, 18), 14, true);
    lblPresupuesto->setTag(10);
    txtEscudos = label("txtEscudos", ui::Rect(120, 4, 60, 12), 10);
    lblEscudos = label("lblEscudos", ui::Rect(120, 16, 60, 18), 14, true);
    txtSocios = label("txtSocios", ui::Rect(184, 4, 60, 12), 10);
    lblSocios = label("lblSocios", ui::Rect(184, 16, 60, 18), 14, true);
    txtNivel = label("txtNivel", ui::Rect(250, 3, 64, 12), 10);
    txtNivel->setTextAlignment(ui::TextAlignment::Right);
    lblNivel = label("lblNivel", ui::Rect(250, 12, 64, 24), 22, true);
    lblNivel->setTextAlignment(ui::TextAlignment::Right);
    txtExperiencia = label("txtExperiencia", ui::Rect(6, 36, 70, 12), 10);
    lblExp_user = label("lblExp_user", ui::Rect(76, 36, 38, 12), 10, true);
    // Right-aligned against the slash: the player's figure ends at 76 + 38 = 114, the slash takes
    // 115 to 121 and the level's figure starts at 122. The gap stays the same whether the number
    // has one digit or four, so these three frames must move together.
    lblExp_user->setTextAlignment(ui::TextAlignment::Right);
    lblExp = label("lblExp", ui::Rect(122, 36, 38, 12), 10);
    barraExperiencia = ui::ProgressView::make(ui::Rect(6, 52, 150, 6));
    barraExperiencia->setName("barraExperiencia");
    txtTiempoEnergia = label("txtTiempoEnergia", ui::Rect(162, 36, 78, 12), 10);
    lblEnergia_user = label("lblEnergia_user", ui::Rect(162, 48, 22, 12), 10, true);
    // Same arrangement as the experience: the figure ends at 184, the slash takes 185 to 191 and
    // the maximum starts at 192.
    lblEnergia_user->setTextAlignment(ui::TextAlignment::Right);
    lblEnergia = label("lblEnergia", ui::Rect(192, 48, 24, 12), 10);
    // "120 / 200" and "8 / 10": value of the player over the level's or the maximum.
    for (const ui::Rect at : {ui::Rect(115, 36, 6, 12), ui::Rect(185, 48, 6, 12)}) {
        // The slashes have no name and no outlet, since their text never changes here; after the
        // loop only the header refers to them.
        auto slash = label("", at, 10);
        slash->setText("/");
        cabecera->addSubview(slash);
    }
    lblTiempoEnergia = label("lblTiempoEnergia", ui::Rect(262, 40, 52, 16), 12, true);
    // Sits between the energy caption, which ends at x = 240, and the countdown label at 262.
    imgDravik = ui::ImageView::make(ui::Rect(240, 39, 20, 20), ui::Image::named("carnet_director.png"));
    imgDravik->setName("imgDravik");
    imgDravik->setHidden(true);
    // The explicit ViewPtr element type lets outlets of different classes share one list. An
    // outlet left out of it would exist but never appear.
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{
             txtPresupuesto, lblPresupuesto, txtEscudos, lblEscudos, txtSocios, lblSocios, txtNivel,
             lblNivel, txtExperiencia, lblExp_user, lblExp, barraExperiencia, txtTiempoEnergia,
             lblEnergia_user, lblEnergia, lblTiempoEnergia, imgDravik}) {
        cabecera->addSubview(v);
    }
    cabecera->setHidden(true);
    parent->addSubview(cabecera);
}

// The figures on the first row, the board, more-money and prizes buttons on
// the second. The help buttons share one place: each screen shows at most one.
void CompactHeaderPanel::build(const ui::ViewPtr& parent) {
    // The outlets are fields of header_, not of this class. The alias must stay a reference: a
    // plain auto would name a separate copy, and the outlets would be set there.
    auto& h = header_;
    h.cabeceraNoData = panel("cabeceraNoData", ui::Rect(0, 0, 320, kCompactHeaderHeight),
                             ui::Color::rgb255(16, 40, 72));
    h.btnAtras2 = button("btnAtras2", ui::Rect(4, 0, 50, 44), "<");
    h.txtPresupuesto2 = label("txtPresupuesto2", ui::Rect(58, 6, 104, 12), 10);
    h.lblPresupuesto2 = label("lblPresupuesto2", ui::Rect(58, 18, 104, 18), 12, true);
    h.txtEscudos2 = label("txtEscudos2", ui::Rect(164, 6, 44, 12), 10);
    h.lblEscudos2 = label("lblEscudos2", ui::Rect(164, 18, 40, 18), 13, true);
    h.txtNivel2 = label("txtNivel2", ui::Rect(206, 6, 26, 12), 10);
    h.lblNivel2 = label("lblNivel2", ui::Rect(206, 18, 26, 18), 13, true);
    // The help and tips pictures of every screen's bar, one per meaning.
    auto picture = [](const char* name, ui::Rect frame, const char* image) {
        // A picture button carries no title, so the image is all that it shows.
        auto b = button(name, frame);
        b->setImage(image);
        return b;
    };
    // This button and logout beside it are 44-point squares filling the right end of the first
    // row: 232 to 276 and 276 to 320.
    h.btnConsejos = picture("btnConsejos", ui::Rect(232, 0, 44, 44), "boton_consejos.png");
    h.btnLogout2 = button("btnLogout2", ui::Rect(276, 0, 44, 44), "X");
    const ui::Color ground = ui::Color::white(1.0f, 0.15f);
    // Second-row buttons get a faint white ground and a small bold font. They are made without
    // titles here, so their texts come from other code.
    auto rowButton = [&](const char* name, ui::Rect frame, const char* title = "") {
        auto b = button(name, frame, title);
        b->setBackgroundColor(ground);
        b->setTitleFont(ui::Font::boldSystem(11));
        return b;
    };
    // The row is laid edge to edge with 2-point gaps: 2 to 112, 114 to 210, 212 to 276, and then
    // the help place from 276 to 320. Widening one button means shifting those after it.
    h.btnDirectiva2 = rowButton("btnDirectiva2", ui::Rect(2, 46, 110, 44));
    h.btnMasMill2 = rowButton("btnMasMill2", ui::Rect(114, 46, 96, 44));
    h.btnPremios2 = rowButton("btnPremios2", ui::Rect(212, 46, 64, 44));
    // Shares the frame of btnDirectiva2 and is added after it, so it would cover that button. It
    // starts hidden; a screen that shows it has to hide the other.
    h.btnPlantilla2 = rowButton("btnPlantilla2", ui::Rect(2, 46, 110, 44));
    h.btnPlantilla2->setHidden(true);
    // One rectangle for the five help buttons. They lie on top of one another, and none is hidden
    // here, so picking the one to show is left to the code that sets up the header for a screen.
    const ui::Rect infoPlace(276, 46, 44, 44);
    h.btnInfo21 = picture("btnInfo21", infoPlace, "boton_info.png");
    h.btnInfo22 = picture("btnInfo22", infoPlace, "boton_info.png");
    h.btnInfoPremios = picture("btnInfoPremios", infoPlace, "boton_info.png");
    h.btnInfoDirectiva = picture("btnInfoDirectiva", infoPlace, "boton_info.png");
    h.btnInfoEscudos = picture("btnInfoEscudos", infoPlace, "boton_info.png");
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{
             h.btnAtras2, h.txtPresupuesto2, h.lblPresupuesto2, h.txtEscudos2, h.lblEscudos2,
             h.txtNivel2, h.lblNivel2, h.btnLogout2, h.btnDirectiva2, h.btnPremios2, h.btnMasMill2,
             h.btnInfo21, h.btnInfo22, h.btnInfoPremios, h.btnInfoDirectiva, h.btnInfoEscudos,
             h.btnPlantilla2, h.btnConsejos}) {
        h.cabeceraNoData->addSubview(v);
    }
    h.cabeceraNoData->setHidden(true);
    parent->addSubview(h.cabeceraNoData);
}

// Laid on the current view when opened.
void HelpAndTips::build(ui::Layout& layout) {
    // Both panels are registered as top-level objects without a parent, while what they contain is
    // attached to them here.
    helpView =
        // The panel colour, opaque: nothing of the screen shows through the page.
        layout.top(panel("helpView", ui::Rect(0, 0, 320, 460), ui::Color::rgb255(24, 40, 86)));
    // Below the club header, which screens keep over the panel.
    webViewHelp = ui::WebView::make(ui::Rect(0, 62, 320, 350));
    webViewHelp->setName("webViewHelp");
    helpView->addSubview(webViewHelp);
    // Fills the foot of the panel across its full width: the page ends at 62 + 350 = 412 and the
    // button runs from 414 to 460.
    cerrarAyuda = button("cerrarAyuda", ui::Rect(0, 414, 320, 46), "X");
    cerrarAyuda->setBackgroundColor(common::look::header());
    helpView->addSubview(cerrarAyuda);
    consejosView =
        layout.top(panel("consejosView", ui::Rect(24, 90, 272, 250), common::look::panel()));
    // Flush with the panel's right edge, 228 + 44 = 272, and clear of the tips title, which ends
    // at x = 224.
    cerrarConsejos = button("cerrarConsejos", ui::Rect(228, 0, 44, 44), "X");
    consejosView->addSubview(cerrarConsejos);
    // Has to come after consejosView is made, because the title, scroll view and page control are
    // added to it.
    tipsLayout(tips_, consejosView, layout);
}

// Laid on the root view when asked.
void LogoutAndDeletion::build(ui::Layout& layout) {
    // Black at 60 percent opacity over the full 320 by 460, so the screen beneath is dimmed but
    // still visible around the box.
    BajaUserView =
        layout.top(panel("BajaUserView", ui::Rect(0, 0, 320, 460), ui::Color::white(0.0f, 0.6f)));
    // Only a local variable: no member keeps the box, which afterwards is reached as a child of
    // BajaUserView or by its name. It is centred across the screen, 20 + 280 + 20 = 320.
    auto box = layout.add(BajaUserView, "cajaBaja",
                          panel("cajaBaja", ui::Rect(20, 130, 280, 190), common::look::panel()));
    txtBaja = layout.add(box, "txtBaja", label("txtBaja", ui::Rect(16, 16, 248, 96), 15));
    txtBaja->setTextAlignment(ui::TextAlignment::Center);
    txtBaja->setNumberOfLines(0);
    txtBaja->setLineBreakMode(ui::LineBreak::WordWrap);
    // The two buttons stand side by side in the box's own coordinates, 16 to 136 and 144 to 264,
    // which leaves 16 points on the right too. Their titles are not set here.
    btnAceptarBaja =
        layout.add(box, "btnAceptarBaja", button("btnAceptarBaja", ui::Rect(16, 128, 120, 44)));
    btnAceptarBaja->setBackgroundColor(common::look::accent());
    btnCancelarBaja =
        layout.add(box, "btnCancelarBaja", button("btnCancelarBaja", ui::Rect(144, 128, 120, 44)));
    btnCancelarBaja->setBackgroundColor(ui::Color::white(1.0f, 0.2f));
    // The action's name and its callback are given separately, so renaming the method means
    // changing both. The callback holds a bare this, and this object must outlive any press of the
    // button.
    layout.connect(btnAceptarBaja, *this, "bajaUsuarioAction",
                   [this](ui::Control&) { bajaUsuarioAction(); });
    layout.connect(btnCancelarBaja, *this, "bajaUsuarioCancelar",
                   [this](ui::Control&) { bajaUsuarioCancelar(); });
}

// Fills the delegate's own outlets and has each part it holds build its own. Only the two headers
// hang on parentView; the other panels are top-level objects, kept apart until they are shown.
void buildMainWindowLayout(ZarvoAppDelegate& owner, ui::Layout& layout) {
    owner.parentView =
        layout.top(panel("parentView", ui::Rect(0, 0, 320, 460), ui::Color::black()));
    // parentView must exist before this call. The compact header is built second and so lies above
    // the club header, which starts at the same corner.
    owner.clubHeader_.build(owner.parentView);
    owner.compact_.build(owner.parentView);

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
    // The callback refers to owner by reference, so the delegate must outlive the button.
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

    owner.help_.build(layout);
    owner.exits_.build(layout);

    // The level-up notice's panel, laid on the parent view when shown.
    owner.publi.build(layout, true);
    // The buttons exist only once publi has been built, so the wiring follows it. Both skip
    // buttons run the same method, which receives the control that was pressed.
    for (const auto& b : {owner.publi.btnSkip, owner.publi.btnSkip2}) {
        layout.connect(b, owner, "cerrarPubli", [&owner](ui::Control& c) { owner.cerrarPubli(c); });
    }
    layout.connect(owner.publi.btnPublicar, owner, "feedPublish",
                   [&owner](ui::Control& c) { owner.feedPublish(c); });
}

// Loads the named layout with this delegate as owner and then puts the root view in the window,
// which must exist by then.
void ZarvoAppDelegate::loadMainLayout() {
    // A filled parentView means the layout is already loaded; loading again would replace the
    // outlets while the old views stayed on screen.
    if (parentView) {
        return;
    }
    ui::loadLayout("MainWindow", *this);
    // Tested again because the outlet is filled by the load, not by this method. If the load left
    // it empty, nothing is added to the window.
    if (parentView) {
        window->contentView()->addSubview(parentView);
    }
}

} // namespace zarvo::shell
