/*
 * Fills a board shop cell from one offer row and finds an offer's row by its id. showOffer writes
 * the texts, picks the price button, then hides the bonus block through showBonus and brings it
 * back only for a row with a bonus. Both methods write through the outlets without checking them,
 * so the layout has to have filled them first.
 */
#include "club/TableCellDirectiva.h"

#include "common/MoneyText.h"
#include "common/Texts.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

std::shared_ptr<TableCellDirectiva> TableCellDirectiva::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellDirectiva>(new TableCellDirectiva(std::move(reuseIdentifier)));
}

// The scan doesn't stop at a match: with ids 7, 9, 7 a search for 7 gives 2. An empty list gives 0
// as well, so the result alone doesn't prove that the row exists.
int rowOfOffer(const fd::Value& rows, int id) {
    int fila = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (fd::intValue(fd::find(fd::find(rows, i), "id")) == id) {
            fila = static_cast<int>(i);
        }
    }
    return fila;
}

void TableCellDirectiva::showBonus(bool shown) {
    const ui::ViewPtr block[] = {lblAtaque, lblDefensa, lblModif, lblAfecta, icoP1,
                                 icoP2,     icoP3,      icoP4,    icoAtaque, icoDefensa};
    for (const auto& v : block) {
        v->setHidden(!shown);
    }
}

void TableCellDirectiva::showOffer(const fd::Value* row, const fd::Value& textosDirectiva,
                                   const fd::Value& textosComun) {
    auto number = [row](const char* key) { return fd::intValue(fd::find(row, key)); };
    txtTitulo->setText(fd::textValue(fd::find(row, "titulo")));
    lblDescripcion->setText(fd::textValue(fd::find(row, "descripcion")));
    txtComprar->setText(Texts::text(textosDirectiva, "comprar_por") + ":");

    const int coste = number("coste");
    const int escudos = number("escudos");
    // Hidden first, so that a reused cell doesn't keep the button of its previous offer.
    btnCoste->setHidden(true);
    btnEscudos->setHidden(true);
    // Money wins when both are set: coste 3 with escudos 20 shows btnCoste alone. With both 0 the
    // equality test shows btnEscudos with "0"; coste 0 with escudos -1 shows neither.
    if (coste >= 1) {
        btnCoste->setHidden(false);
        btnCoste->setTitle(common::getformatedNumber(coste) + "€");
    } else if (escudos > 0 || escudos == coste) {
        btnEscudos->setHidden(false);
        btnEscudos->setTitle(std::to_string(escudos));
    }
    imgNuevo->setHidden(number("nuevo") == 0);

    // A negative attack or defence marks a row that is no item.
    showBonus(false);
    // Both have to be 0 or more: ataque 2 with defensa -1 leaves the block hidden.
    if (number("ataque") >= 0 && number("defensa") >= 0) {
        showBonus(true);
        lblModif->setText(Texts::text(textosDirectiva, "modificacion"));
        lblAfecta->setText(Texts::text(textosComun, "posicion") + ":");
        lblAtaque->setText("+" + std::to_string(number("ataque")));
        lblDefensa->setText("+" + std::to_string(number("defensa")));
        const int posicion = number("posicion");
        const ui::ImageViewPtr icons[] = {icoP1, icoP2, icoP3, icoP4};
        for (int i = 0; i < 4; ++i) {
            // Position 2 lights icoP2 alone, 5 lights all four, and a value outside 1 to 5 dims
            // all four.
            icons[i]->setAlpha(posicion == i + 1 || posicion == 5 ? 1.0f : 0.3f);
        }
    }
}

} // namespace zarvo::club
