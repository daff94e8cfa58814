// The board shop opened over a screen of the test's choice, with the texts of
// the board, for the tests of the board shop and its way back.
#pragma once

#include "club/DirectivaViewController.h"
#include "club/TableCellDirectiva.h"
#include "platform/automation/Actions.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::club::directiva_test {

using server::Json;

inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"consigue_mas", "Get more"},
              {"no_suficientes", "Not enough"},
              {"no_suficiente", "Not enough"},
              {"escudos", "crests"},
              {"presupuesto", "budget"},
              {"posicion", "Position"},
              {"unidades_restantes", "Units left"},
              {"tiempo_edicion", "Time left"},
              {"publish_muro", "Post"}}},
            {"directiva",
             {{"tit_pantalla", "Board"},
              {"junta_dire", "Offers"},
              {"junta_equip", "Equipment"},
              {"junta_estim", "Stimuli"},
              {"comprar_por", "Buy for"},
              {"sigui_desblo", "More offers at level"},
              {"selec", "Select"},
              {"modificacion", "Bonus"}}},
            {"escudos", {{"tienes", "You have"}, {"consigue_mas", "Get crests"}}},
            {"publicaciones", {{"tit_comprar_equipamiento", "New equipment"}}}};
}

// 25 crests and 5000 of money.
inline Json record() {
    Json r = testing::AppHarness::homeRecord();
    r["presupuesto_actual_usuario"] = "5000";
    return r;
}

// A board offer priced in crests, with no bonus block; numbers as texts and numbers.
inline Json offer(int id, Json extra = Json::object()) {
    Json o = {{"id", std::to_string(id)},
              {"titulo", "Offer " + std::to_string(id)},
              {"descripcion", "What offer " + std::to_string(id) + " gives"},
              {"escudos", 5},
              {"coste", "0"},
              {"nuevo", 0},
              {"limited", "0"},
              {"ataque", -1},
              {"defensa", "-1"},
              {"imagen", ""}};
    o.update(extra);
    return o;
}

inline Json offers(std::initializer_list<int> ids) {
    Json rows = Json::array();
    for (int id : ids) {
        rows.push_back(offer(id));
    }
    return rows;
}

// A BoardShopReply of these rows, with more of "salida".
inline Json board(Json rows, Json extra = Json::object()) {
    Json salida = {{"error", 0}, {"datos_directiva", std::move(rows)}};
    salida.update(extra);
    return {{"salida", salida}};
}

class DirectivaTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(texts(), record());
        // Unless a test says otherwise, the shop's scripts answer with nothing to show.
        for (const char* script : {"junta_directiva_iphone.php", "junta_equipamiento_iphone.php",
                                   "junta_estimulos_iphone.php"}) {
            h.server().reply(script, Json{{"salida", {{"error", 0}}}});
        }
    }

    // Pushes `opener` (when given) and then the board shop, handed `reply`,
    // its setters called by `setup` and given `opener` as its way back.
    std::shared_ptr<DirectivaViewController>
    open(const Json& reply, const std::function<void(DirectivaViewController&)>& setup = {},
         const platform::ui::ViewControllerPtr& openerScreen = nullptr) {
        auto& nav = *h.app().navigationController();
        if (openerScreen) {
            nav.push(openerScreen, false);
            h.runUntilIdle();
        }
        shop = DirectivaViewController::make();
        shop->setDict(reply);
        if (setup) {
            setup(*shop);
        }
        if (openerScreen) {
            shop->setOpener(common::BoardShopOpener::of(*openerScreen));
        }
        nav.push(shop, false);
        h.runUntilIdle();
        return shop;
    }

    // The row's cell, scrolled into view.
    std::shared_ptr<TableCellDirectiva> cell(int row) {
        shop->tablaDirectiva->scrollToRow({0, row}, platform::ui::TableViewScrollPosition::Top,
                                          false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellDirectiva>(
            shop->tablaDirectiva->cellForRow({0, row}));
    }
    // A person's tap on a button of a row.
    bool tapIn(int row, platform::ui::ButtonPtr TableCellDirectiva::*button) {
        auto c = cell(row);
        if (!c) {
            return false;
        }
        const bool ok = platform::automation::tapView(h.window(), (*c).*button).ok;
        h.runUntilIdle();
        return ok;
    }
    // The form of the last request to the script, as names and values.
    std::vector<std::pair<std::string, std::string>> lastForm(const std::string& script) {
        auto r = h.lastRequestTo(script);
        if (!r) {
            return {};
        }
        auto form = r->form;
        // The session is checked once, where it matters; here only the rest.
        if (!form.empty() && form.front().first == "misesion") {
            form.erase(form.begin());
        }
        return form;
    }
    std::size_t boardRequests() {
        return h.requestsTo("junta_directiva_iphone.php").size() +
               h.requestsTo("junta_equipamiento_iphone.php").size() +
               h.requestsTo("junta_estimulos_iphone.php").size();
    }

    testing::AppHarness h;
    std::shared_ptr<DirectivaViewController> shop;
};

} // namespace zarvo::club::directiva_test
