#pragma once

#include "common/Look.h"
#include "common/PositionGroups.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace zarvo::common {

// The four position-group toggles of a squad screen in one row from `top`,
// each with its group's name and count beside it: the buttons btnGK ...
// (titled "gk", "df", "md", "fw", the title kept invisible), txtGK ... and
// lblGK ..., each button wired to the owner's mostrarOcultarJugadores.
template <typename Owner>
void addGroupToggles(platform::ui::Layout& layout, const platform::ui::ViewPtr& parent, float top,
                     Owner& owner) {
    namespace ui = platform::ui;
    struct Group {
        const char *button, *name, *count;
        ui::ButtonPtr* btn;
        ui::LabelPtr *txt, *lbl;
    } groups[] = {
        {"btnGK", "txtGK", "lblGK", &owner.btnGK, &owner.txtGK, &owner.lblGK},
        {"btnDF", "txtDF", "lblDF", &owner.btnDF, &owner.txtDF, &owner.lblDF},
        {"btnME", "txtME", "lblME", &owner.btnME, &owner.txtME, &owner.lblME},
        {"btnFW", "txtFW", "lblFW", &owner.btnFW, &owner.txtFW, &owner.lblFW},
    };
    for (int i = 0; i < kPositionCount; ++i) {
        const Group& g = groups[i];
        const Position& p = positions()[i];
        const float x = 2 + 79.5f * i;
        auto b = ui::Button::make({x, top, 44, 28});
        b->setTitle(std::string(p.toggleTitle));
        b->setTitleColor(ui::Color::clear());
        b->setImage(std::string(p.toggleShownImage));
        *g.btn = layout.add(parent, g.button, b);
        layout.connect(*g.btn, owner, "mostrarOcultarJugadores", [&owner](ui::Control& sender) {
            owner.mostrarOcultarJugadores(static_cast<ui::Button&>(sender));
        });
        *g.txt =
            layout.add(parent, g.name, look::label({x + 46, top - 2, 32, 15}, look::caption()));
        *g.lbl = layout.add(parent, g.count,
                            look::label({x + 46, top + 13, 32, 17}, ui::Font::boldSystem(14)));
    }
}

} // namespace zarvo::common
