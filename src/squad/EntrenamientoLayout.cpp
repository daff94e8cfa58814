// The "Entrenamiento" layout file: the training and psychologist screen, its
// no-energy panel and its result panel.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/EntrenamientoViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

void buildEntrenamientoLayout(EntrenamientoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Entrenamiento");
    // The service's ground; the screen picks its picture by mode.
    owner.fndoEntrenamiento =
        layout.add(root, "fndoEntrenamiento", ui::ImageView::make(root->bounds()));
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Under the club header: the four group toggles, each with its name and count.
    struct Group {
        const char *button, *name, *count, *title, *image;
        ui::ButtonPtr* btn;
        ui::LabelPtr *txt, *lbl;
    } groups[] = {
        {"btnGK", "txtGK", "lblGK", "gk", "portero3.png", &owner.btnGK, &owner.txtGK, &owner.lblGK},
        {"btnDF", "txtDF", "lblDF", "df", "defensa3.png", &owner.btnDF, &owner.txtDF, &owner.lblDF},
        {"btnME", "txtME", "lblME", "md", "medio3.png", &owner.btnME, &owner.txtME, &owner.lblME},
        {"btnFW", "txtFW", "lblFW", "fw", "delantero3.png", &owner.btnFW, &owner.txtFW,
         &owner.lblFW},
    };
    for (int i = 0; i < 4; ++i) {
        const Group& g = groups[i];
        const float x = 2 + 79.5f * i;
        auto b = ui::Button::make({x, 66, 44, 28});
        b->setTitle(g.title);
        b->setTitleColor(ui::Color::clear());
        b->setImage(g.image);
        *g.btn = layout.add(content, g.button, b);
        layout.connect(*g.btn, owner, "mostrarOcultarJugadores", [&owner](ui::Control& sender) {
            owner.mostrarOcultarJugadores(static_cast<ui::Button&>(sender));
        });
        *g.txt = layout.add(content, g.name, look::label({x + 46, 64, 32, 15}, look::caption()));
        *g.lbl = layout.add(content, g.count,
                            look::label({x + 46, 79, 32, 17}, ui::Font::boldSystem(14)));
    }

    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 126, 320, 290}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    // The two kinds of treatment; never shown.
    owner.btnEF = ui::Button::make({});
    owner.btnCO = ui::Button::make({});

    // No energy: recharge at the board shop, or give up; then the treatment's result.
    const auto b =
        addTreatmentPanels(layout, owner, {"btnAceptarJD", "btnAceptar", "btnAceptarEnt"});
    owner.btnAceptarJD = b.recharge;
    owner.btnAceptar = b.giveUp;
    owner.btnAceptarEnt = b.close;
    layout.connect(owner.btnAceptarJD, owner, "RecargaEnergia",
                   [&owner](ui::Control&) { owner.RecargaEnergia(); });
    layout.connect(owner.btnAceptar, owner, "closeSinEnergia",
                   [&owner](ui::Control&) { owner.closeSinEnergia(); });
    layout.connect(owner.btnAceptarEnt, owner, "closeEntrenamiento",
                   [&owner](ui::Control&) { owner.closeEntrenamiento(); });
}

} // namespace zarvo::squad
