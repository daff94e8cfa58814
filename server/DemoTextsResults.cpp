/*
 * Adds the wording for match-day results, stadium takings, the score history and the rankings,
 * choosing Spanish or English by one flag. Both halves fill the same five groups with the same
 * keys, and the Spanish one returns early so that the English one does not follow it.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the match-day result, the score history and the rankings.
void addResultsTexts(Json& texts, bool spanish) {
    if (spanish) {
        // The keys carry the bounds that the texts spell out: "26_90" reads "26 y 90". The three
        // pairs cover 0 to 100 without gap or overlap, so changing one bound means changing its
        // neighbour, the key and both languages.
        addTexts(texts, "enfrentamientos",
                 {{"live_now", "EN DIRECTO"},
                  {"0_25", "0 y 25"},
                  {"26_90", "26 y 90"},
                  {"91_100", "91 y 100"}});
        addTexts(texts, "instalaciones",
                 {{"reca_toravel", "Taquilla del estadio Toravel"},
                  {"aforo_max", "Aforo"},
                  {"ent_vendidas", "Vendidas"},
                  {"precio_ent", "Precio"},
                  {"recaudacion", "Recaudación"}});
        addTexts(texts, "historico",
                 {{"titulo_pantalla", "Calendario"}, {"exp_tot_camp", "Puntos de la temporada"}});
        // Here "ranking" is a key inside the group "comun"; the call below uses the same word as
        // the name of a group. The two are separate entries.
        addTexts(texts, "comun", {{"ranking", "Ranking"}, {"nombre", "Nombre"}, {"nivel", "Nivel"}});
        // The digit in "tit_ranking1_i" to "tit_ranking4_i" tells the lists apart: general,
        // friends, week and month, in that order. Both languages have to keep it.
        addTexts(texts, "ranking",
                 {{"tu_pos", "Tu posición"},
                  {"ult_act", "Actualizado"},
                  {"sel_pais", "Todos los países"},
                  {"filtro_paises", "Elige tu país"},
                  {"buscar", "Buscar"},
                  {"tit_ranking1_i", "General"},
                  {"tit_ranking2_i", "Amigos"},
                  {"tit_ranking3_i", "Semana"},
                  {"tit_ranking4_i", "Mes"}});
        return;
    }
    addTexts(texts, "enfrentamientos",
             {{"live_now", "LIVE"},
              {"0_25", "0 and 25"},
              {"26_90", "26 and 90"},
              {"91_100", "91 and 100"}});
    // Short words that label figures; the figures themselves are not part of these texts.
    addTexts(texts, "instalaciones",
             {{"reca_toravel", "Toravel stadium gate"},
              {"aforo_max", "Seats"},
              {"ent_vendidas", "Sold"},
              {"precio_ent", "Price"},
              {"recaudacion", "Takings"}});
    addTexts(texts, "historico",
             {{"titulo_pantalla", "Calendar"}, {"exp_tot_camp", "Season points"}});
    addTexts(texts, "comun", {{"ranking", "Rankings"}, {"nombre", "Name"}, {"nivel", "Level"}});
    addTexts(texts, "ranking",
             {{"tu_pos", "Your position"},
              {"ult_act", "Updated"},
              {"sel_pais", "All countries"},
              {"filtro_paises", "Choose your country"},
              {"buscar", "Search"},
              {"tit_ranking1_i", "General"},
              {"tit_ranking2_i", "Friends"},
              {"tit_ranking3_i", "Week"},
              {"tit_ranking4_i", "Month"}});
}

} // namespace zarvo::server
