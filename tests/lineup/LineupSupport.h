// A player logged in on the home desk with the line-up texts, for the tests
// of the line-up screens.
#pragma once

#include "platform/ui/NavigationController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zarvo::lineup::lineup_test {

using server::Json;

inline Json texts() {
    return {{"comun", {{"btn_aceptar", "Accept"}, {"atras", "Back"}}},
            {"alineacion",
             {{"titulo_pantalla", "Line-up"},
              {"modificar_alineacion", "Change line-up"},
              {"sig_paso", "Next step"},
              {"selec_11titular", "Pick your eleven"},
              {"selec_orden_banquillo", "Order your bench"}}},
            {"plantilla", {{"gk", "GK"}, {"df", "DF"}, {"me", "MF"}, {"fw", "FW"}}}};
}

// The session record: team "1" accepted by the portrait rule.
inline Json record() {
    Json r = testing::AppHarness::homeRecord();
    r["config_equipos_corp"] = "1";
    // The home desk's action button opens the line-up once the call-up is made.
    r["convo_realizada"] = "1";
    return r;
}

// A player as the line-up replies send him; ids as texts.
inline Json player(int id, const std::string& nombre, int posicion = 2) {
    return {{"id_jugador", std::to_string(id)},
            {"nombre", nombre},
            {"posicion", std::to_string(posicion)},
            {"id_equipo_real", "1"},
            {"ef", "80"},
            {"co", 55},
            {"limite_inf", "40"},
            {"limite_sup", 70},
            {"ataque", "61"},
            {"defensa", 47}};
}

// Players named by `names`, with ids from `first`.
inline Json named(int first, std::initializer_list<const char*> names, int posicion = 2) {
    Json list = Json::array();
    for (const char* n : names) {
        list.push_back(player(first++, n, posicion));
    }
    return list;
}

inline Json titulares(Json gk, Json df, Json me, Json fw) {
    return testing::positionLists(std::move(gk), std::move(df), std::move(me), std::move(fw));
}

// A 1-4-4-2 with four substitutes; averages as a number and as text.
inline Json lineUp() {
    return {{"titulares",
             titulares(named(1, {"Lasa"}, 1), named(2, {"Soto", "Mena", "Ibarra", "Zubia"}, 2),
                       named(6, {"Olano", "Ugarte", "Etxe", "Mendia"}, 3),
                       named(10, {"Azpiri", "Urrutia"}, 4))},
            {"suplentes", {{"jugadores", named(12, {"Goni", "Lekue", "Arana", "Oroz"}, 2)}}},
            {"media_ataque", 61.7},
            {"vg_ataque", "attack"},
            {"media_defensa", "55"},
            {"vg_defensa", "defence"}};
}

class LineupTest : public ::testing::Test {
protected:
    void SetUp() override { h.launchToHomeWithTexts(texts(), record()); }

    platform::ui::NavigationController& nav() { return *h.app().navigationController(); }
    void push(const platform::ui::ViewControllerPtr& screen) {
        nav().push(screen, false);
        h.runUntilIdle();
    }

    testing::AppHarness h;
};

} // namespace zarvo::lineup::lineup_test
