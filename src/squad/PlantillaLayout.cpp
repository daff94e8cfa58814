// The "Plantilla" layout file: the season squad.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/PlantillaViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

void buildPlantillaLayout(PlantillaViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Plantilla");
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

    // The squad's size against its maximum, and the extra place offer.
    owner.lblFichas =
        layout.add(content, "lblFichas", look::label({8, 100, 40, 22}, look::bigNumber()));
    owner.lblFichas->setTextAlignment(ui::TextAlignment::Right);
    auto slash = layout.add(content, "lblFichasDe", look::label({50, 100, 10, 22}, look::body()));
    slash->setText("/");
    owner.lblFichasMax =
        layout.add(content, "lblFichasMax",
                   look::label({60, 100, 40, 22}, look::bigNumber(), look::secondaryText()));
    owner.btnFichasDisp = layout.add(content, "btnFichasDisp", ui::Button::make({268, 96, 44, 30}));
    owner.btnFichasDisp->setImage("boton_ficha_adicional.png");
    layout.connect(owner.btnFichasDisp, owner, "FichaAdicional",
                   [&owner](ui::Control&) { owner.FichaAdicional(); });

    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 126, 320, 290}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::squad
