/*
 * Adds the wording for buying crests and for the league prizes, in Spanish or English. Its escudos
 * keys join those from addBoardShopTexts, so neither may reuse the other's names.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the crest stores, the squad-building board shop and the prizes.
void addCrestStoreTexts(Json& texts, bool spanish) {
    if (spanish) {
        addTexts(texts, "escudos",
                 {{"compra_mas", "Compra más escudos y avanza más rápido"},
                  {"bt_comprar", "Comprar"},
                  {"msg_transaccion", "Conectando con la tienda para completar el pago..."}});
        addTexts(texts, "premios", {{"tit_premios", "Premios de la Liga Norvia"}});
        return;
    }
    // Reached only when the flag is false, so English is what every non-Spanish caller gets.
    addTexts(texts, "escudos",
             {{"compra_mas", "Buy more crests and get ahead faster"},
              {"bt_comprar", "Buy"},
              {"msg_transaccion", "Talking to the store to complete the payment..."}});
    addTexts(texts, "premios", {{"tit_premios", "Norvia League prizes"}});
}

} // namespace zarvo::server
