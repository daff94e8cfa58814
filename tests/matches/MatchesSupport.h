// A player logged in on the home desk with the texts of the rivals list, the
// challenge result and the team card, and the replies those screens read, for
// the tests of the matches area.
#pragma once

#include "common/SessionStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::matches::matches_test {

using server::Json;

// Nested as section, key and text, the shape the app looks texts up in. The tests compare whole
// labels built from these words, so "Level" here is why a screen is expected to show "Level 2" and
// "Cost" why a row shows "Cost:". Rewording an entry means changing those expectations too.
inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"cab_partidos", "Matches"},
              {"cab_ficha", "Team card"},
              {"consigue_mas", "Get more at the shop."},
              {"nivel", "Level"},
              {"coste", "Cost"},
              {"cualquiera", "Any"},
              {"sin_estimulos_i", "No stimuli"},
              {"ver_estimulos", "Stimuli"},
              {"dura_estimulos_i", "Stimuli for"},
              {"dura_estimulo", "Stimuli for 1 match"},
              {"dura_estimulos", "Stimuli for"},
              {"sin_estimulos", "No stimuli left"},
              {"equipamiento", "Equipment"},
              {"banquillo", "Bench"},
              {"ataque", "Attack"},
              {"defensa", "Defence"},
              {"est._fisico", "Fitness"},
              {"socios", "Members"},
              {"presupuesto", "Budget"},
              {"publish_muro", "Publish"},
              {"jor", "md"},
              {"dias", "d"},
              {"PG", "W"}}},
            {"enfrentamientos",
             {{"txt_anim", "Playing…"},
              {"jug_otro", "Play again"},
              {"jug_rev", "Rematch"},
              {"has_ganado", "You won!"},
              {"has_perdido", "You lost"},
              {"has_empatado", "A draw"},
              {"tu", "You"},
              {"adv", "Rival"},
              {"tit_info_equipo", "Team figures"},
              {"jugador", "Player"},
              {"otro_adv", "Another rival"}}},
            {"partidos", {{"retar_a", "Challenge"}}},
            {"plantilla",
             {{"estas_cansado", "You are tired!"},
              {"no_suficiente_energia", "Not enough energy."},
              {"recarga_ahora", "Recharge now?"}}},
            {"ficha_equipo",
             {{"jugar_part", "Challenge"},
              {"datos_eq", "Team data"},
              {"est_part", "Challenges"},
              {"sueldo_plant", "Wages"},
              {"PE", "D"},
              {"PP", "L"},
              {"cab_estimulos", "Stimuli"},
              {"jug_planti", "Squad"},
              {"adquirir_new_equipa", "Buy equipment"}}}};
}

// The player (user 1001) of edition 1 with 1000 in the bank, 150 experience
// of a level from 100 to 200, and 10 energy against a challenge's cost of 5.
inline Json record() {
    // The keys below overwrite those of the same name in the home record and leave its others as
    // they are. The share in nivel_% is written by hand and has to agree with the experience: (150
    // - 100) / (200 - 100) = 0.50.
    Json r = testing::AppHarness::homeRecord();
    r.update(Json{{"config_equipo_master", "1"},
                  {"presupuesto_actual_usuario", "1000"},
                  {"experiencia", "150"},
                  {"anterior_nivel", "100"},
                  {"siguiente_nivel", "200"},
                  {"nivel_%", "0.50"},
                  {"energia", "10"},
                  {"config_reto_coste_energia", "5"},
                  {"config_energia_time", "30"},
                  {"config_equipos_corp", "1,9"}});
    return r;
}

// Reads the store anew on each call, so a test that wants to compare before and after has to keep
// its own copy of the first result.
inline Json storedRecord() {
    return common::SessionStore::record();
}

// Works on a copy of the session array and writes the whole array back; without the last step the
// change would stay in the copy. It needs a session with at least one element, so the app must be
// launched first.
inline void setRecordKeys(const Json& keys) {
    Json array = common::SessionStore::sessionArray();
    // The player's record is the first element. Keys not named in the argument keep their values,
    // and further elements go back unchanged.
    array[0].update(keys);
    common::SessionStore::replaceWhole(array);
}

// The extra values are merged last and so win over the defaults: B2 on the bench below passes
// sustituido as 1 and replaces the "0".
inline Json player(const std::string& nombre, Json extra = Json::object()) {
    Json p = {{"nombre", nombre}, {"sustituido", "0"}};
    p.update(extra);
    return p;
}

// A line-up of `g`-`d`-`m`-`f` named by their position and number ("D2").
inline Json lineUp(int g, int d, int m, int f, const std::string& side = "") {
    // Numbers run from 1 and the side goes in front of the letter, so side "R" with four defenders
    // gives "RD1" to "RD4". A count of 0 gives an empty list, not null.
    auto list = [&](const char* letter, int n, int posicion) {
        Json l = Json::array();
        for (int i = 1; i <= n; ++i) {
            l.push_back(player(side + letter + std::to_string(i), {{"posicion", posicion}}));
        }
        return l;
    };
    // The position numbers 1 to 4 follow the order of the lists, goalkeeper first. The bench
    // players and the equipment in result() use the same numbers.
    return testing::positionLists(list("G", g, 1), list("D", d, 2), list("M", m, 3),
                                  list("F", f, 4));
}

// A played match of user 1001 (edition 1) against user 2002 (edition 2),
// numbers as texts and as JSON numbers.
inline Json general(int goles1 = 3, int goles2 = 1) {
    // The goals arguments change the score alone; the resumen entries stay the same two. Their
    // names must exist in the line-ups of result(): "F1" is a forward of equipo1 and "RD2" a
    // defender of equipo2, whose names carry the "R".
    return {{"nom_equipo1", "Atlético Demo"},
            {"nom_equipo2", "Rayo Pruebas"},
            {"goles1", std::to_string(goles1)},
            {"goles2", goles2},
            {"equipo_rival", "2"},
            {"cantidad", "250"},
            {"experiencia", 20},
            {"id_usuario1", "1001"},
            {"id_usuario2", 2002},
            {"media_at1", "67"},
            {"vg_ataque1", "(+5)"},
            {"media_df1", "61"},
            {"vg_defensa1", "(+7)"},
            {"media_ef1", 78},
            {"socios1", "340"},
            {"media_at2", "64"},
            {"vg_ataque2", "(+2)"},
            {"media_df2", "58"},
            {"vg_defensa2", "(+5)"},
            {"media_ef2", "71"},
            {"socios2", 295},
            {"resumen",
             Json::array({{{"nom_jugador", "F1"}, {"equipo", "1"}, {"minuto", "12"}, {"tipo", "gol"}},
                          {{"nom_jugador", "RD2"}, {"equipo", 2}, {"minuto", 66}, {"tipo", "roja"}}})}};
}

inline Json result(Json generalValues = general(), Json extra = Json::object()) {
    // Both line-ups add up to eleven: 1+4+4+2 and 1+4+3+3. The second team has null for its bench
    // and its VG list, so a screen reading this reply must cope with null in place of an array.
    // exp_ganada and pasta_ganada repeat the 20 and 250 of general(), so a test that passes other
    // amounts there has to pass these through extra as well.
    Json salida = {
        {"error", 0},
        {"general", std::move(generalValues)},
        {"equipo1",
         {{"alineacion", lineUp(1, 4, 4, 2)},
          {"banquillo", Json::array({player("B1", {{"posicion", "1"}}),
                                     player("B2", {{"posicion", 3}, {"sustituido", 1}}),
                                     player("B3", {{"posicion", "4"}})})},
          {"VG", Json::array({{{"nombre", "Boots"},
                               {"ataque", "3"},
                               {"defensa", 1},
                               {"imagen", "vg_botas"},
                               {"posicion", "4"}}})}}},
        {"equipo2",
         {{"alineacion", lineUp(1, 4, 3, 3, "R")}, {"banquillo", nullptr}, {"VG", nullptr}}},
        {"popup", "0"},
        {"match_state", 1},
        {"txt_match_state", "Victory!"},
        {"txt_recompensa", "Rewards"},
        {"exp_ganada", "20"},
        {"pasta_ganada", "250"},
        {"fake_session",
         {{"sube_nivel_img", "publi_nivel.png"},
          {"sube_nivel_txt", "Level 3!"},
          {"sube_nivel2_img", "muro_nivel.png"},
          {"sube_nivel2_txt", "A new stadium"}}}};
    // Merged inside salida, before the wrapping, so a caller names the members without the outer
    // key. A member given here replaces the whole default, such as all of equipo2.
    salida.update(extra);
    return {{"salida", salida}};
}

} // namespace zarvo::matches::matches_test
