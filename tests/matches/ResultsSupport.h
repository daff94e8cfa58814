// The match-day result, the score history and the rankings: the texts they
// read, the player on the home desk with the league's match-days, and the
// replies of their scripts.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"
#include "tests/matches/MatchesSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::matches::results_test {

using server::Json;

inline Json texts() {
    Json t = matches_test::texts();
    auto add = [&t](const char* section, const Json& keys) {
        if (!t.contains(section)) {
            t[section] = Json::object();
        }
        t[section].update(keys);
    };
    add("comun", {{"jornada", "Match-day"},
                  {"tabla", "Scoring table"},
                  {"confianza", "Confidence"},
                  {"est_fisico", "Fitness"},
                  {"entre", "Between"},
                  {"tit_actua", "On the pitch"},
                  {"tit_portero", "Goalkeeper"},
                  {"tit_defensa", "Defender"},
                  {"encaja1", "One goal"},
                  {"tit_expul", "Sent off"},
                  {"ranking", "Rankings"},
                  {"nombre", "Name"},
                  {"posicion", "Position"}});
    add("enfrentamientos",
        {{"live_now", "LIVE"}, {"0_25", "0 - 25"}, {"26_90", "26 - 90"}, {"91_100", "91 - 100"}});
    add("instalaciones", {{"reca_toravel", "Toravel receipts"},
                          {"aforo_max", "Seats"},
                          {"ent_vendidas", "Sold"},
                          {"precio_ent", "Price"},
                          {"recaudacion", "Takings"}});
    add("historico", {{"titulo_pantalla", "Calendar"}, {"exp_tot_camp", "Season points"}});
    add("ranking", {{"tu_pos", "Your position"},
                    {"ult_act", "Updated"},
                    {"sel_pais", "All countries"},
                    {"filtro_paises", "Choose a country"},
                    {"buscar", "Search"},
                    {"tit_ranking1_i", "General"},
                    {"tit_ranking2_i", "Friends"},
                    {"tit_ranking3_i", "Week"},
                    {"tit_ranking4_i", "Month"}});
    return t;
}

// The player with the league at match-day 5 and his first match-day 1.
inline Json record(const std::string& lfp = "5", const std::string& first = "1") {
    Json r = matches_test::record();
    r.update(Json{{"config_jornada_lfp", lfp}, {"jornada_inicial_usuario", first}});
    return r;
}

// A starter or substitute of the result: name, score, whether he played and
// whether he was changed.
inline Json scored(const std::string& nombre, Json puntuacion, Json jugando = 1,
                   Json sustituido = 0) {
    return {{"nombre", nombre},
            {"puntuacion", std::move(puntuacion)},
            {"jugando", std::move(jugando)},
            {"sustituido", std::move(sustituido)}};
}

// Starters `g`-`d`-`m`-`f` named by position and number ("D2"), each scoring
// his number, all of them playing.
inline Json starters(int g, int d, int m, int f) {
    auto list = [](const char* letter, int n) {
        Json l = Json::array();
        for (int i = 1; i <= n; ++i) {
            l.push_back(scored(letter + std::to_string(i), std::to_string(i)));
        }
        return l;
    };
    return testing::positionLists(list("G", g), list("D", d), list("M", m), list("F", f));
}

// A squad row: the scores before and of the match-day, the mood words.
inline Json squadRow(const std::string& nombre, Json ante = "4", Json pts = 6,
                     const std::string& ef = "bien", const std::string& co = "normal") {
    return {{"nombre", nombre},
            {"puntuacion_ante", std::move(ante)},
            {"puntuacion", std::move(pts)},
            {"ef", ef},
            {"co", co}};
}

// One match-day's result, numbers as texts and as JSON numbers.
inline Json matchDay(int jornada, Json extra = Json::object()) {
    Json salida = {
        {"error", {{"error", 0}, {"txterror", ""}}},
        {"titulares", starters(1, 4, 4, 2)},
        {"suplentes",
         {{"jugadores", Json::array({scored("S1", "2", 1, 0), scored("S2", 3, 1, "1"),
                                     scored("S3", "0", 0, 0)})}}},
        {"listado", testing::positionLists(
                        Json::array({squadRow("Lasa", nullptr, "7"), squadRow("Goni")}),
                        Json::array({squadRow("Olano", 3, "5", "mal", "bien")}), Json::array(),
                        Json::array({squadRow("Ezkurra"), squadRow("Mendia"), squadRow("Zubia")}))},
        {"instalaciones", Json::array({{{"nombre", "Tribuna"},
                                        {"asientos", "12000"},
                                        {"ventas", 11000},
                                        {"precio", "15"},
                                        {"recaudacion", "165000"}},
                                       {{"nombre", "Fondo"},
                                        {"asientos", 18000},
                                        {"ventas", "14000"},
                                        {"precio", 10},
                                        {"recaudacion", 140000}}})},
        {"datos",
         {{"jornada", std::to_string(jornada)},
          {"fecha", "15/03/2026"},
          {"puntos", jornada * 10},
          {"tot_aforo", "30000"},
          {"tot_vendidas", 25000},
          {"recaudacion", "305000"}}}};
    salida.update(extra);
    return {{"salida", salida}};
}

inline Json refusal(const std::string& message) {
    return {{"salida", {{"error", {{"error", "1"}, {"txterror", message}}}}}};
}

// The text of the first label among the view's direct subviews with the tag.
inline std::string labelText(const platform::ui::ViewPtr& view, int tag) {
    if (!view) {
        return "<no view>";
    }
    for (const auto& sub : view->subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::ui::Label>(sub);
            label && sub->tag() == tag) {
            return label->text();
        }
    }
    return "<no label>";
}

} // namespace zarvo::matches::results_test
