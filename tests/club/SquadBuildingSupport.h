// The club's screens of first-squad building, reached as a person reaches
// them: a new manager on the home desk opens the squad building, whose
// compact header leads to the board shop, the crest store and the prizes.
#pragma once

#include "platform/automation/Actions.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "shell/RootViewController.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::club::squad_building_test {

using server::Json;

inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"atras", "Back"},
              {"escudos", "Crests"},
              {"presupuesto", "Budget"},
              {"posicion", "Position"},
              {"junta_directiva", "Board"},
              {"premios", "Prizes"},
              {"mas_millones", "More money"},
              {"bases_premios", "Rules and prizes"},
              {"new_tit", "A new version is out"},
              {"new_txt", "Get it from the store."},
              {"new_bt", "Download"},
              {"new_pre", "News"}}},
            {"directiva",
             {{"tit_pantalla", "Board"},
              {"comprar_por", "Buy for"},
              {"selec", "Select"},
              {"modificacion", "Bonus"}}},
            {"escudos",
             {{"tienes", "You have"},
              {"consigue_mas", "Get crests"},
              {"compra_mas", "Buy more crests"},
              {"bt_comprar", "Buy"},
              {"msg_transaccion", "Paying at the store..."}}},
            {"premios", {{"tit", "The contest"}}},
            {"plantilla_conf", {{"buscar_jug", "Find players"}}}};
}

// A new manager: money for the squad, level 3, 12 crests.
inline Json record() {
    Json r = testing::AppHarness::homeRecord();
    r.update(Json{{"disponible", "5000000"},
                  {"maximo_jug", "15"},
                  {"max_jug_plantilla", 1},
                  {"user_lvl", "3"},
                  {"escudos", 12}});
    return r;
}

class SquadBuildingTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.server().reply(
            "plantilla_conf_iphone.php",
            testing::positionLists(Json::array(), Json::array(), Json::array(), Json::array()));
        h.launchToHomeWithTexts(texts(), record());
        h.app().rootController->confeccionarPlantillaView();
        h.runUntilIdle();
        if (h.app().tipsShown()) {
            ASSERT_TRUE(h.tap("cerrarConsejos"));
        }
        h.server().clearRequests();
    }

    std::string labelText(const std::string& name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Label>(h.find(name));
        return label ? label->text() : "(not shown)";
    }
    std::string alertMessage() {
        auto alert = h.topAlert();
        return alert ? alert->message() : "(no alert)";
    }
    // A person's tap on this very view (a row's button), then settle.
    bool tapView(const platform::ui::ViewPtr& view) {
        const auto result = platform::automation::tapView(h.window(), view);
        h.runUntilIdle();
        return result.ok;
    }
    // The form of the last request to the script without the session, as names and values.
    std::vector<std::pair<std::string, std::string>> lastForm(const std::string& script) {
        auto r = h.lastRequestTo(script);
        if (!r) {
            return {};
        }
        auto form = r->form;
        if (!form.empty() && form.front().first == "misesion") {
            form.erase(form.begin());
        }
        return form;
    }
    std::size_t sent(const std::string& script) { return h.requestsTo(script).size(); }
    std::size_t stackCount() { return h.app().navigationController()->count(); }

    testing::AppHarness h;
};

} // namespace zarvo::club::squad_building_test
