// The "Root" layout file: the home desk.
#include "common/Look.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/RootViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

namespace {

// Only colour and font are set here. The text is filled in later by the controller, and the
// caller's layout.add gives the label its parent and its name.
ui::LabelPtr deskLabel(ui::Rect frame, float size, bool bold) {
    auto l = ui::Label::make(frame);
    l->setTextColor(common::look::text());
    l->setFont(bold ? ui::Font::boldSystem(size) : ui::Font::system(size));
    return l;
}

// Comes back without a title, font or action; the white title colour suits the dark or tinted
// ground passed in.
ui::ButtonPtr deskButton(ui::Rect frame, ui::Color ground) {
    auto b = ui::Button::make(frame);
    b->setTitleColor(ui::Color::whiteColor());
    b->setBackgroundColor(ground);
    return b;
}

// A round count over the top right corner of a menu button.
void badge(ui::Layout& layout, const ui::ViewPtr& root, const ui::ButtonPtr& button,
           ui::LabelPtr& label, ui::ImageViewPtr& img, const char* labelName, const char* imgName) {
    // The frame is copied once, so the button must already exist, must sit directly under the same
    // root for the coordinates to agree, and must not move later, or the badge stays behind.
    const ui::Rect f = button->frame();
    // The 24-point square ends 2 points inside the right edge and starts 6 above the top. For
    // btnMensajes at (8, 318), 148 wide, maxX is 156 and the badge lands at (130, 312).
    const ui::Rect at(f.maxX() - 26, f.y() - 6, 24, 24);
    img =
        layout.add(root, imgName, ui::ImageView::make(at, ui::Image::named("badge_contador.png")));
    // Picture and label both start hidden, so no empty badge shows before showHeaderRecord brings
    // a count of 1 or more.
    img->setHidden(true);
    label = layout.add(root, labelName, deskLabel(at, 11, true));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setHidden(true);
}

} // namespace

// Fills the controller's outlets, which viewDidLoad uses without null checks, so this has to run
// first. Only the two buttons whose action is the same for every user are connected here; the
// other actions are wired by the controller.
void buildRootLayout(RootViewController& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName("Root");
    root->setBackgroundColor(common::look::pitch());
    const ui::Color header = common::look::header();
    // What the banner layout resizes: everything below the club header.
    owner.contentView = layout.add(root, "contentView", ui::View::make(ui::Rect(0, 0, 320, 460)));
    // From here on the parent is content, not root, so that resizing contentView takes the whole
    // desk with it. The badges are given the same parent for that reason.
    const ui::ViewPtr& content = owner.contentView;

    owner.lblNombreUsu =
        layout.add(content, "lblNombreUsu", deskLabel(ui::Rect(8, 66, 196, 24), 15, true));
    // Left without title and action: wireLogoutButton supplies both once the kind of account is
    // known.
    owner.btnLogoff =
        layout.add(content, "btnLogoff",
                   deskButton(ui::Rect(210, 64, 102, 30), ui::Color::white(1.0f, 0.15f)));
    owner.btnLogoff->setTitleFont(ui::Font::system(12));

    // The match-day result and the next step.
    owner.txtResUltJornada =
        layout.add(content, "txtResUltJornada", deskLabel(ui::Rect(8, 96, 200, 14), 11, false));
    owner.btnEnfrentamiento =
        layout.add(content, "btnEnfrentamiento", deskButton(ui::Rect(8, 112, 160, 44), header));
    owner.btnEnfrentamiento->setTitleFont(ui::Font::boldSystem(14));
    owner.lblPuntosJornada =
        layout.add(content, "lblPuntosJornada", deskLabel(ui::Rect(176, 112, 100, 44), 20, true));
    owner.imgFlecha =
        layout.add(content, "imgFlecha",
                   ui::ImageView::make(ui::Rect(284, 122, 24, 24), ui::Image::named("flecha.png")));
    // Stays hidden until showHeaderRecord has a result to show beside it.
    owner.imgFlecha->setHidden(true);
    // showSquadBuilding reads x, y and height back from this frame but takes the width from
    // kActionRowWidth, so the 304 here and that constant have to change together.
    owner.btnAccion = layout.add(content, "btnAccion",
                                 deskButton(ui::Rect(8, 164, 304, 44), common::look::accent()));
    owner.btnAccion->setTitleFont(ui::Font::boldSystem(15));
    // Shares the action button's row while the first squad is being built.
    owner.btnConfeccionar = layout.add(
        content, "btnConfeccionar", deskButton(ui::Rect(8, 164, 304, 44), common::look::accent()));
    owner.btnConfeccionar->setTitleFont(ui::Font::boldSystem(15));
    owner.btnConfeccionar->setHidden(true);
    layout.connect(owner.btnConfeccionar, owner, "confeccionarPlantillaView",
                   [&owner](ui::Control&) { owner.confeccionarPlantillaView(); });

    // The menu, two columns.
    struct Item {
        const char* name;
        // Points at the owner's field rather than holding a button, so the loop below can store
        // each new button straight into its outlet.
        ui::ButtonPtr* outlet;
    };
    // The order decides the place: even indexes go to the left column, odd ones to the right, two
    // to a row.
    const Item menu[] = {
        {"btnEquipo", &owner.btnEquipo},       {"btnClub", &owner.btnClub},
        {"btnPartidos", &owner.btnPartidos},   {"btnMercado", &owner.btnMercado},
        {"btnMensajes", &owner.btnMensajes},   {"btnInstalaciones", &owner.btnInstalaciones},
        {"btnDirectiva", &owner.btnDirectiva}, {"btnTrabajos", &owner.btnTrabajos}};
    for (std::size_t i = 0; i < std::size(menu); ++i) {
        const float x = i % 2 == 0 ? 8.0f : 164.0f;
        // The integer division gives both buttons of a pair the same row. Index 5 gives row 2 and
        // y 318; the last row starts at 368 and ends at 412, just above the bottom bar at 416.
        const float y = 218.0f + 50.0f * static_cast<float>(i / 2);
        *menu[i].outlet =
            layout.add(content, menu[i].name, deskButton(ui::Rect(x, y, 148, 44), header));
        (*menu[i].outlet)->setTitleFont(ui::Font::boldSystem(14));
    }
    // Has to follow the loop, since the badge is placed from the frame of a finished button.
    badge(layout, content, owner.btnMensajes, owner.lblMsgSinLeer, owner.imgMsgSinLeer,
          "lblMsgSinLeer", "imgMsgSinLeer");
    badge(layout, content, owner.btnInstalaciones, owner.lblInstSinRecoger, owner.imgInstSinRecoger,
          "lblInstSinRecoger", "imgInstSinRecoger");

    // The bottom bar: account, rules and prizes, help, tips.
    const ui::Color bar = ui::Color::white(1.0f, 0.15f);
    // The four bar buttons fill the same 8 to 312 span as the rows above, with 4 points between
    // them: 8-108, 112-216, 220-264 and 268-312.
    owner.btnMiCuenta =
        layout.add(content, "btnMiCuenta", deskButton(ui::Rect(8, 416, 100, 40), bar));
    owner.btnBases = layout.add(content, "btnBases", deskButton(ui::Rect(112, 416, 104, 40), bar));
    // The help and tips pictures of every screen's bar, one per meaning.
    owner.btnInfo = layout.add(content, "btnInfo", deskButton(ui::Rect(220, 416, 44, 40), bar));
    owner.btnInfo->setImage("boton_info.png");
    owner.btnConsejos =
        layout.add(content, "btnConsejos", deskButton(ui::Rect(268, 416, 44, 40), bar));
    owner.btnConsejos->setImage("boton_consejos.png");
    // The list copies the pointers, not the buttons, so the font still reaches the ones on screen.
    for (const auto& b : {owner.btnMiCuenta, owner.btnBases}) {
        b->setTitleFont(ui::Font::system(11));
    }
    layout.connect(owner.btnBases, owner, "showBases",
                   [&owner](ui::Control& sender) { owner.showBases(sender); });
}

} // namespace zarvo::shell
