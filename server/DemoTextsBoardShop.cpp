/*
 * Fills the JSON text table with the board shop's wording in one of two languages, picked by a
 * flag. Both branches give addTexts the same sections and keys and differ only in wording, so a
 * key added to one belongs in the other too. The sections comun, escudos and publicaciones also
 * receive keys from other areas, which relies on addTexts keeping what a section already holds.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the board shop, its tabs and its limited editions.
void addBoardShopTexts(Json& texts, bool spanish) {
    if (spanish) {
        // sigui_desblo ends right after the word for level, so it reads whole only with a level
        // behind it.
        addTexts(texts, "directiva",
                 {{"tit_pantalla", "Directiva"},
                  {"junta_dire", "Junta"},
                  {"junta_equip", "Equipamiento"},
                  {"junta_estim", "Estímulos"},
                  {"comprar_por", "Comprar por"},
                  {"sigui_desblo", "Más ofertas en el nivel"},
                  {"selec", "Elige"},
                  {"modificacion", "Mejora"}});
        // Spanish tells plural from singular, no_suficientes from no_suficiente. The English
        // branch words both alike but still fills both keys.
        addTexts(texts, "comun",
                 {{"consigue_mas", "¡Consigue más!"},
                  {"no_suficientes", "No tienes suficientes"},
                  {"no_suficiente", "No tienes suficiente"},
                  {"unidades_restantes", "Unidades restantes"},
                  {"tiempo_edicion", "Quedan"}});
        // consigue_mas also stands in comun with another wording, so a key is only unique together
        // with its section.
        addTexts(texts, "escudos", {{"tienes", "Tienes"}, {"consigue_mas", "Más escudos"}});
        addTexts(texts, "publicaciones", {{"tit_comprar_equipamiento", "Nuevo equipamiento"}});
        addTexts(texts, "zuk_directiva",
                 {{"zuk_tit_directiva", "Consejos"},
                  {"zuk_con_directiva_1",
                   "La junta vende energía, presupuesto, socios y fichas por escudos o dinero."},
                  {"zuk_con_directiva_2",
                   "Las ediciones limitadas se acaban: mira las unidades o el tiempo que queda."}});
        // Without this return the English calls would run too, on the same sections and keys.
        return;
    }
    addTexts(texts, "directiva",
             {{"tit_pantalla", "Board"},
              {"junta_dire", "Board"},
              {"junta_equip", "Equipment"},
              {"junta_estim", "Stimuli"},
              {"comprar_por", "Buy for"},
              {"sigui_desblo", "More offers at level"},
              {"selec", "Choose"},
              {"modificacion", "Bonus"}});
    addTexts(texts, "comun",
             {{"consigue_mas", "Get more!"},
              {"no_suficientes", "You have not enough"},
              {"no_suficiente", "You have not enough"},
              {"unidades_restantes", "Units left"},
              {"tiempo_edicion", "Time left"}});
    addTexts(texts, "escudos", {{"tienes", "You have"}, {"consigue_mas", "More crests"}});
    addTexts(texts, "publicaciones", {{"tit_comprar_equipamiento", "New equipment"}});
    addTexts(texts, "zuk_directiva",
             {{"zuk_tit_directiva", "Tips"},
              {"zuk_con_directiva_1",
               "The board sells energy, budget, members and squad places for crests or money."},
              {"zuk_con_directiva_2",
               "Limited editions run out: watch the units or the time they have left."}});
}

} // namespace zarvo::server
