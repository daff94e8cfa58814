// The "TableCellEntrenamiento" layout file: one player of the physical
// training, 111 points high. The psychologist's row is the same cell with the
// confidence in front (TableCellPsicologoLayout.cpp).
#include "common/Look.h"
#include "platform/ui/Layout.h"
#include "squad/EntrenamientoViewController.h"
#include "squad/TableCellEntrenamiento.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

// Builds both training rows. The flag picks the reuse identifier, which value gets the large
// place, and the target text; everything else is common, so a change here shows in both lists. The
// psychologist's layout file declares this function itself instead of including a header, so a
// changed signature must be changed there too.
void buildTrainingRow(EntrenamientoViewController& owner, ui::Layout& layout, bool psicologo) {
    auto cell =
        layout.top(TableCellEntrenamiento::make(psicologo ? "tblCellPsicoView" : "tblCellEntView"));
    cell->setFrame({0, 0, 320, 111});
    cell->setBackgroundView(
        ui::ImageView::make({0, 0, 320, 111}, ui::Image::named("fondo_celda_entrenamiento.png")));
    const auto& c = cell->contentView();
    // Without an image name the view starts with no picture, as for the portrait, shirt and faces,
    // which depend on the player.
    auto icon = [&](const char* name, ui::Rect frame, const char* image = nullptr) {
        auto v = ui::ImageView::make(frame, image ? ui::Image::named(image) : nullptr);
        return layout.add(c, name, v);
    };
    auto text = [&](const char* name, ui::Rect frame, ui::Font font = ui::Font::system(12)) {
        return layout.add(c, name, look::label(frame, std::move(font), look::ink()));
    };

    cell->icoRetrato = icon("icoRetrato", {6, 6, 56, 56});
    cell->icoCamiseta = icon("icoCamiseta", {6, 68, 28, 28});
    cell->icoPosicion = icon("icoPosicion", {38, 70, 24, 24});
    cell->lblNombre = text("lblNombre", {68, 5, 190, 18}, ui::Font::boldSystem(14));
    cell->lblEquipo = text("lblEquipo", {68, 23, 190, 15}, look::caption());
    cell->icoComExt = icon("icoComExt", {262, 6, 24, 16});
    cell->marcaAliBan = icon("marcaAliBan", {294, 6, 16, 16});

    // The value the service works on, large with its bar and face; the other
    // one small, its bar not shown.
    const ui::Rect bigIcon{68, 44, 16, 16}, bigValue{86, 42, 44, 18}, bigFace{134, 40, 20, 20},
        bigBar{68, 64, 150, 8};
    // The small places mirror the big ones part for part, so each value takes either a whole big
    // set or a whole small one.
    const ui::Rect smallIcon{160, 44, 14, 14}, smallValue{176, 43, 40, 16},
        smallFace{198, 40, 20, 20}, smallBar{176, 60, 40, 4};
    // Each outlet keeps its meaning and only its place changes: lblEstFisico is the fitness in
    // both rows, at 86 in 15-point type for physical training and at 176 in 12-point type for the
    // psychologist. Code that fills the cell can therefore write to the same outlets in both
    // cases.
    icon("icoEF", psicologo ? smallIcon : bigIcon, "ico_ef.png");
    cell->lblEstFisico = text("lblEstFisico", psicologo ? smallValue : bigValue,
                              ui::Font::boldSystem(psicologo ? 12 : 15));
    cell->icoSmile1 = icon("icoSmile1", psicologo ? smallFace : bigFace);
    cell->barraEF = layout.add(c, "barraEF", ui::ProgressView::make(psicologo ? smallBar : bigBar));
    icon("icoCO", psicologo ? bigIcon : smallIcon, "ico_co.png");
    cell->lblConfianza = text("lblConfianza", psicologo ? bigValue : smallValue,
                              ui::Font::boldSystem(psicologo ? 15 : 12));
    cell->icoSmile2 = icon("icoSmile2", psicologo ? bigFace : smallFace);
    // Both bars are made even though one gets hidden, so barraEF and barraCO are set in either row
    // and can be written to without asking which row it is.
    cell->barraCO = layout.add(c, "barraCO", ui::ProgressView::make(psicologo ? bigBar : smallBar));
    (psicologo ? cell->barraEF : cell->barraCO)->setHidden(true);

    // Fixed texts of the file.
    cell->txtEstFisico = text("txtEstFisico", {}, look::caption());
    // These captions get an empty frame: they exist as outlets but take up no room in the row.
    cell->txtEstFisico_max = text("txtEstFisico_max", {}, look::caption());
    cell->txtConfianza = text("txtConfianza", {}, look::caption());
    cell->txtConfianza_max = text("txtConfianza_max", {}, look::caption());
    cell->txtObjetivos = text("txtObjetivos", {}, look::caption());
    cell->txtObjExpe = text("txtObjExpe", {}, look::caption());

    // What one treatment costs, and the button that gives it.
    cell->txtRequiere = text("txtRequiere", {68, 84, 112, 16});
    icon("icoEnergia", {182, 84, 16, 16}, "ico_energia.png");
    cell->lblEnergiaCell = text("lblEnergiaCell", {200, 83, 30, 18}, ui::Font::boldSystem(14));
    // The button spans 232 to 312 and ends at 78; the target label below starts at 82 with the
    // same left edge and width, so its centred text lines up with the button.
    cell->btnEntrenar = layout.add(c, "btnEntrenar", ui::Button::make({232, 34, 80, 44}));
    cell->btnEntrenar->setImage("boton_entrenar.png");
    layout.connect(cell->btnEntrenar, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    cell->txtObjEF_CO = text("txtObjEF_CO", {232, 82, 80, 18}, ui::Font::boldSystem(12));
    cell->txtObjEF_CO->setTextAlignment(ui::TextAlignment::Center);
    // The target is a fixed text, not computed from the player; only the fitness one carries a
    // percent sign.
    cell->txtObjEF_CO->setText(psicologo ? "→ 100" : "→ 100%");
    // The owner receives the cell last, when its outlets and the button's action are in place.
    owner.tblCell = cell;
}

// False puts the fitness in the large place; the psychologist's builder passes true to the same
// function.
void buildTableCellEntrenamientoLayout(EntrenamientoViewController& owner, ui::Layout& layout) {
    buildTrainingRow(owner, layout, false);
}

} // namespace zarvo::squad
