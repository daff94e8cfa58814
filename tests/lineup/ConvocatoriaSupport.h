// A player logged in on the home desk before the call-up is made, with the
// call-up texts, for the tests of the call-up view and its editor.
#pragma once

#include "lineup/ConvocatoriaViewController.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "platform/ui/NavigationController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::lineup::callup_test {

using server::Json;

inline Json texts() {
    return {{"comun", {{"btn_aceptar", "Accept"}, {"atras", "Back"}}},
            {"cabecera_iphone", {{"realizar_convo", "Pick your squad"}}},
            {"plantilla", {{"gk", "GK"}, {"df", "DF"}, {"me", "MF"}, {"fw", "FW"}}},
            {"convocatoria",
             {{"titulo_pantalla", "Call-up"},
              {"modificar_convocatoria", "Change the call-up"},
              {"aceptar_convocatoria", "Call up"}}}};
}

// A player as the call-up scripts send him; numbers as texts and as JSON numbers.
inline Json player(Json id, const std::string& nombre, Json extra = Json::object()) {
    Json p = {{"id_jugador", std::move(id)},
              {"nombre", nombre},
              {"ef", "80"},
              {"co", 55},
              {"limite_inf", "40"},
              {"limite_sup", 70},
              {"puntos_jornada", "6"},
              {"puntos_totales", 41},
              {"convocado", "1"},
              {"comprado", 0}};
    p.update(extra);
    return p;
}

// n players "<prefix> 1".. with text ids from `first`.
inline Json players(int first, int n, const std::string& prefix, Json extra = Json::object()) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back(
            player(std::to_string(first + i), prefix + " " + std::to_string(i + 1), extra));
    }
    return list;
}

inline Json lists(Json gk, Json df, Json me, Json fw) {
    return testing::positionLists(std::move(gk), std::move(df), std::move(me), std::move(fw));
}

class CallUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Json record = testing::AppHarness::homeRecord();
        record.update(Json{{"convo_realizada", "0"}});
        h.launchToHomeWithTexts(texts(), record);
    }

    // The call-up view, opened from the home desk's action button.
    std::shared_ptr<ConvocatoriaViewController> openCallUp(const Json& reply) {
        h.server().reply("convocatoria_iphone.php", reply);
        EXPECT_TRUE(h.tap("btnAccion"));
        convocatoria = h.topScreen<ConvocatoriaViewController>();
        EXPECT_TRUE(convocatoria);
        return convocatoria;
    }
    // The editor, opened from the call-up view with the whole squad.
    std::shared_ptr<ModificarConvocatoriaViewController> openEditor(const Json& squad) {
        h.server().reply("convocatoria_plantilla_iphone.php", squad);
        EXPECT_TRUE(h.tap("btnModConvocatoria"));
        editor = h.topScreen<ModificarConvocatoriaViewController>();
        EXPECT_TRUE(editor);
        return editor;
    }
    template <typename Cell>
    std::shared_ptr<Cell> row(platform::ui::TableView& table, int section, int r) {
        table.scrollToRow({section, r}, platform::ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<Cell>(table.cellForRow({section, r}));
    }

    testing::AppHarness h;
    std::shared_ptr<ConvocatoriaViewController> convocatoria;
    std::shared_ptr<ModificarConvocatoriaViewController> editor;
};

} // namespace zarvo::lineup::callup_test
