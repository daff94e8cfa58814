// A player logged in on the home desk with the squad and card texts, and the
// squad screen pushed with a reply, for the tests of those screens.
#pragma once

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/PlantillaViewController.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::squad::squad_test {

using server::Json;

// The tests compare against these words, alone or joined: "Confidence" becomes "Confidence: 71%"
// in a row. Changing a text here means changing the expectations that contain it.
inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"confianza", "Confidence"},
              {"ataque", "Attack"},
              {"defensa", "Defence"},
              {"actualizado", "Updated"},
              {"fisico", "Fitness"}}},
            {"plantilla",
             {{"titulo_pantalla", "Squad"},
              {"gk", "GK"},
              {"df", "DF"},
              {"me", "MF"},
              {"fw", "FW"},
              {"se_ira", "Leaving for"},
              {"se_ira_2", "in June."},
              {"has_fichado", "Signed!"},
              {"estado_fisico", "Fitness"},
              {"puntos_jornada", "Match-day points"},
              {"puntos_totales", "Total points"},
              {"ent_fisico", "Physical training"},
              {"requiere", "Energy needed"},
              {"vender", "Dismiss player"},
              {"segu_vend", "Dismiss"},
              {"estas_cansado", "You are tired!"},
              {"no_suficiente_energia", "Not enough energy."},
              {"recarga_ahora", "Recharge now?"}}}};
}

// The session record: squad maximum 22 + 3, team "1" accepted by the
// portrait rule, training cost 3 against 10 energy.
inline Json record() {
    // Starts from the common home record; update() replaces keys of the same name and leaves the
    // others as they were.
    Json r = testing::AppHarness::homeRecord();
    r.update(Json{{"maximo_jug", "22"},
                  {"max_jug_plantilla", 3},
                  {"config_equipos_corp", "1,9"},
                  {"energia", "10"},
                  {"energia_ent_requiere", "3"},
                  {"config_energia_time", "5"}});
    return r;
}

// A player as the squad reply sends him; numbers as texts and as JSON numbers.
inline Json player(int id, const std::string& nombre, Json extra = Json::object()) {
    // The defaults describe an ordinary row: no "comprado" or "vendido", fitness 80 above the
    // upper threshold of 70, confidence 55 between 40 and 70.
    Json p = {{"id_jugador", std::to_string(id)},
              {"nombre", nombre},
              {"equipo_real", "Norvia"},
              {"id_equipo_real", "1"},
              {"ef", "80"},
              {"co", 55},
              {"limite_inf", "40"},
              {"limite_sup", 70},
              {"ataque", "61"},
              {"defensa", 47},
              {"fecha_act", "14/12"},
              {"puntos_partido", "6"},
              {"extracomunitario", 0},
              {"titular", "0"},
              {"suplente", 0}};
    // Merged last so that the caller's values win over the defaults, and keys not listed above are
    // added.
    p.update(extra);
    return p;
}

// n players "<prefix> 1".. with ids from `first`.
inline Json players(int first, int n, const std::string& prefix) {
    // players(20, 7, "Mid") gives ids 20 to 26 named "Mid 1" to "Mid 7"; n = 0 gives an empty
    // array, not null. Callers choose `first` so that groups do not share ids.
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back(player(first + i, prefix + " " + std::to_string(i + 1)));
    }
    return list;
}

// The argument order is that of the table sections, 0 to 3. A list may be null, which stands for a
// group without players.
inline Json squad(Json gk, Json df, Json me, Json fw) {
    return testing::positionLists(std::move(gk), std::move(df), std::move(me), std::move(fw));
}

// 2 goalkeepers, 6 defenders, 7 midfielders and 5 forwards.
inline Json fullSquad() {
    // The ids are 1-2, 10-15, 20-26 and 30-34, so a row's id is the group's first id plus its row
    // number.
    return squad(players(1, 2, "Keeper"), players(10, 6, "Back"), players(20, 7, "Mid"),
                 players(30, 5, "Forward"));
}

class SquadTest : public ::testing::Test {
protected:
    void SetUp() override { h.launchToHomeWithTexts(texts(), record()); }

    // The reply is handed to the screen before the push, so it is there when the screen loads.
    // Each call replaces `plantilla`; a test that opens several squads pops the earlier screen
    // itself.
    std::shared_ptr<PlantillaViewController> openSquad(const Json& reply) {
        plantilla = PlantillaViewController::make();
        plantilla->setDictPlantilla(reply);
        h.app().navigationController()->push(plantilla, false);
        h.runUntilIdle();
        return plantilla;
    }
    // The row's cell, scrolled into view.
    std::shared_ptr<TableCellPlantilla> row(int section, int r) {
        // A cell is looked up only after scrolling and draining the loop. The result is null if
        // there is no cell or it has another type.
        plantilla->tablaJugadores->scrollToRow({section, r},
                                               platform::ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellPlantilla>(
            plantilla->tablaJugadores->cellForRow({section, r}));
    }

    // Declared before `plantilla`, so it is destroyed after it and the fixture lets go of its
    // screen while the harness still exists.
    testing::AppHarness h;
    std::shared_ptr<PlantillaViewController> plantilla;
};

} // namespace zarvo::squad::squad_test
