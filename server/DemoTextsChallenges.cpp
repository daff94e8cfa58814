/*
 * Adds the wording for picking a rival, playing a challenge and looking at a team, in Spanish or
 * English. The flag selects one branch, which passes its pairs to addTexts section by section;
 * both branches must offer the same keys. The general words go to comun, a section that the board
 * shop and the facilities also fill, so a new key there must not clash with theirs. The screens'
 * own words and their tips go to sections that no other area here touches.
 */
#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the rivals list, the challenge result and the team card.
void addChallengesTexts(Json& texts, bool spanish) {
    if (spanish) {
        // dura_estimulo is a finished phrase for exactly one match, while dura_estimulos and
        // dura_estimulos_i stop after "para" and need the rest of the phrase behind them. The dot
        // in est._fisico is part of the key, so a lookup has to spell it the same way.
        addTexts(texts, "comun",
                 {{"sin_estimulos_i", "Sin estímulos"},
                  {"ver_estimulos", "Estímulos"},
                  {"dura_estimulos_i", "Estímulos para"},
                  {"dura_estimulo", "Estímulos para 1 partido"},
                  {"dura_estimulos", "Estímulos para"},
                  {"sin_estimulos", "Tu equipo no tiene estímulos"},
                  {"equipamiento", "Equipamiento"},
                  {"banquillo", "Banquillo"},
                  {"est._fisico", "Físico"},
                  {"jor", "jor."},
                  {"dias", "d"},
                  {"PG", "PG"}});
        // The three outcomes have a key each and speak to the reader: has_ganado is the reader's
        // win, has_perdido the reader's loss.
        addTexts(texts, "enfrentamientos",
                 {{"txt_anim", "Jugando el partido…"},
                  {"jug_otro", "Jugar otro"},
                  {"jug_rev", "Revancha"},
                  {"has_ganado", "¡Has ganado!"},
                  {"has_perdido", "Has perdido"},
                  {"has_empatado", "Empate"},
                  {"tu", "Tú"},
                  {"adv", "Rival"},
                  {"tit_info_equipo", "Datos del equipo"},
                  {"jugador", "Jugador"},
                  {"otro_adv", "Otro rival"}});
        // The Spanish text carries the preposition and the English one needs none, so a rival's
        // name can follow either.
        addTexts(texts, "partidos", {{"retar_a", "Retar a"}});
        // PE and PP sit here but PG, which completes the set, is in comun, so a table of all three
        // reads two sections.
        addTexts(texts, "ficha_equipo",
                 {{"jugar_part", "Retar"},
                  {"datos_eq", "Datos del equipo"},
                  {"est_part", "Retos"},
                  {"sueldo_plant", "Sueldos"},
                  {"PE", "PE"},
                  {"PP", "PP"},
                  {"cab_estimulos", "Estímulos"},
                  {"jug_planti", "Plantilla"},
                  {"adquirir_new_equipa", "Comprar equipamiento"}});
        // The section holds two sets of tips, told apart by the 2 before the last underscore:
        // zuk_con_partidos_2 is the second tip of the first set, zuk_con_partidos2_1 the first tip
        // of the second. The last tip is one string in two adjacent literals, and the space that
        // ends the first piece keeps "cada" and "equipo" apart.
        addTexts(texts, "zuk_partidos",
                 {{"zuk_tit_partidos", "Retos"},
                  {"zuk_con_partidos_1", "Cada reto gasta energía: mira el coste de cada rival."},
                  {"zuk_con_partidos_2", "Agita el móvil (F5) para ver otros rivales."},
                  {"zuk_tit_partidos2", "Resultado"},
                  {"zuk_con_partidos2_1", "Toca las pestañas para ver la alineación de cada "
                                          "equipo, y la lista para ver las jugadas."}});
        addTexts(
            texts, "zuk_ficha_equipo",
            {{"zuk_tit_ficha_equipo", "Ficha de equipo"},
             {"zuk_con_ficha_equipo_1", "Los sueldos se pagan cuando acaba la cuenta atrás."}});
        // Ends the Spanish case, since the calls below would otherwise add English under the same
        // keys.
        return;
    }
    addTexts(texts, "comun",
             {{"sin_estimulos_i", "No stimuli"},
              {"ver_estimulos", "Stimuli"},
              {"dura_estimulos_i", "Stimuli for"},
              {"dura_estimulo", "Stimuli for 1 match"},
              {"dura_estimulos", "Stimuli for"},
              {"sin_estimulos", "Your team has no stimuli"},
              {"equipamiento", "Equipment"},
              {"banquillo", "Bench"},
              {"est._fisico", "Fitness"},
              {"jor", "md"},
              {"dias", "d"},
              {"PG", "W"}});
    addTexts(texts, "enfrentamientos",
             {{"txt_anim", "Playing the match…"},
              {"jug_otro", "Play again"},
              {"jug_rev", "Rematch"},
              {"has_ganado", "You won!"},
              {"has_perdido", "You lost"},
              {"has_empatado", "A draw"},
              {"tu", "You"},
              {"adv", "Rival"},
              {"tit_info_equipo", "Team figures"},
              {"jugador", "Player"},
              {"otro_adv", "Another rival"}});
    addTexts(texts, "partidos", {{"retar_a", "Challenge"}});
    // With PG as W in comun, D and L complete the English letters for won, drawn and lost; the
    // keys stay the Spanish ones.
    addTexts(texts, "ficha_equipo",
             {{"jugar_part", "Challenge"},
              {"datos_eq", "Team data"},
              {"est_part", "Challenges"},
              {"sueldo_plant", "Wages"},
              {"PE", "D"},
              {"PP", "L"},
              {"cab_estimulos", "Stimuli"},
              {"jug_planti", "Squad"},
              {"adquirir_new_equipa", "Buy equipment"}});
    addTexts(texts, "zuk_partidos",
             {{"zuk_tit_partidos", "Challenges"},
              {"zuk_con_partidos_1", "Every challenge costs energy: see each rival's cost."},
              {"zuk_con_partidos_2", "Shake the phone (F5) to see other rivals."},
              {"zuk_tit_partidos2", "Result"},
              {"zuk_con_partidos2_1",
               "Tap the tabs to see each team's line-up, and the list for the match events."}});
    addTexts(texts, "zuk_ficha_equipo",
             {{"zuk_tit_ficha_equipo", "Team card"},
              {"zuk_con_ficha_equipo_1", "Wages are paid when the countdown runs out."}});
}

} // namespace zarvo::server
