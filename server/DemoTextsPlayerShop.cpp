/*
 * Adds the wording of the player shop to groups that the market texts use as well, in Spanish or
 * in English by one flag. Each language adds the same keys to "comun", "mercado" and
 * "zuk_mercado", and the Spanish half returns before the English one begins.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the player shop and its purchases.
void addPlayerShopTexts(Json& texts, bool spanish) {
    if (spanish) {
        addTexts(texts, "comun", {{"terminado", "Agotado"}});
        // In "agregar_a" and "vas_fichar_a" the mark "$$$" holds the place of the player's name. A
        // translation may move it within the sentence but has to keep it as written.
        addTexts(texts, "mercado",
                 {{"tit_reloj_i", "Nuevos jugadores dentro de"},
                  {"bt_reloj_i", "Cambiar ya"},
                  {"agregar_a", "¿Fichar a $$$ por escudos?"},
                  {"vas_fichar_a", "Vas a fichar a $$$"},
                  {"ninguno", "Ninguno"},
                  {"precio_final", "Precio final de"},
                  {"fichar_asterisco",
                   "* Te devuelven esta cantidad: tus ventas valen más que el fichaje."}});
        // Tip 3 follows tips 1 and 2 of the market texts, which also hold the title of the group.
        addTexts(texts, "zuk_mercado",
                 {{"zuk_con_mercado_3", "En la tienda de jugadores el juego vende futbolistas por "
                                        "escudos o dinero; las ediciones limitadas se acaban."}});
        return;
    }
    addTexts(texts, "comun", {{"terminado", "Sold out"}});
    // The same seven keys as in the Spanish half; "fichar_asterisco" begins with its own asterisk,
    // which is part of the text.
    addTexts(texts, "mercado",
             {{"tit_reloj_i", "New players in"},
              {"bt_reloj_i", "Change now"},
              {"agregar_a", "Sign $$$ for crests?"},
              {"vas_fichar_a", "You are signing $$$"},
              {"ninguno", "None"},
              {"precio_final", "Final price of"},
              {"fichar_asterisco", "* You get this back: your sales are worth more than the "
                                   "signing."}});
    addTexts(texts, "zuk_mercado",
             {{"zuk_con_mercado_3", "In the player shop the game sells footballers for crests or "
                                    "money; limited editions run out."}});
}

} // namespace zarvo::server
