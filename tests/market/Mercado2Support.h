// The player shop's tests: a manager on the home desk with the shop's texts,
// the shop one tap away, and catalogues built the way the server sends them.
#pragma once

#include "market/Mercado2ViewController.h"
#include "market/TableCellMercado2.h"
#include "platform/ui/TableView.h"
#include "tests/market/MarketSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zarvo::market::shop_test {

using server::Json;

inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"fichar", "Sign players"},
              {"escudos", "Crests"},
              {"jor", "md"},
              {"unidades_restantes", "units left"},
              {"terminado", "Sold out"},
              {"consigue_mas", "Get more!"},
              {"publish_muro", "Post"}}},
            {"mercado",
             {{"tit_reloj_i", "New players in"},
              {"bt_reloj_i", "Change now"},
              {"agregar_a", "Sign $$$ for crests? $$$ is great."},
              {"vas_fichar_a", "You are signing $$$"},
              {"ninguno", "None"},
              {"precio_final", "Final price of"},
              {"fichar_asterisco", "* You get this back"}}}};
}

// A manager whose squad holds 25 and 2 more places, and whose session accepts
// the portraits of teams 1, 2 and 5.
inline Json record() {
    Json r = testing::AppHarness::homeRecord();
    r["maximo_jug"] = "25";
    r["max_jug_plantilla"] = 2;
    r["config_equipos_corp"] = "1,2,5";
    return r;
}

// A shop row; numbers arrive as text or as JSON numbers alike.
inline Json row(Json id, const std::string& nombre, Json posicion, Json extra = {}) {
    Json r = {{"id", std::move(id)},
              {"nombre", nombre},
              {"equipo", "Norvia"},
              {"id_equipo", "1"},
              {"posicion", std::move(posicion)},
              {"ataque", "61"},
              {"defensa", 40},
              {"sueldo", "9000"},
              {"escudos", 18},
              {"precio", "2400000"},
              {"extracom", 0}};
    if (extra.is_object()) {
        r.update(extra);
    }
    return r;
}

inline Json catalogue(Json limited, Json gk, Json df, Json md, Json fw, Json extra = {}) {
    Json c = {{"salida", {{"error", 0}}},
              {"jugadores",
               {{"limited", std::move(limited)},
                {"porteros", std::move(gk)},
                {"defensas", std::move(df)},
                {"medios", std::move(md)},
                {"delanteros", std::move(fw)}}},
              {"mercado_change", 7265},
              {"mis_jug", "18"},
              {"plantilla", Json::array()}};
    if (extra.is_object()) {
        c.update(extra);
    }
    return c;
}

// One player in each section: a limited edition, a goalkeeper, a defender,
// a midfielder and a forward.
inline Json oneEach(Json extra = {}) {
    return catalogue(Json::array({row("14", "Xabier Etxeita", 2, {{"unidades", 3}})}),
                     Json::array({row("3", "Gorka Iraizoz", "1", {{"id_equipo", 2}})}),
                     Json::array({row(5, "Mikel Balenziaga", 2)}),
                     Json::array({row("8", "Ander Iturraspe", 3)}),
                     Json::array({row("11", "Aritz Aduriz", 4)}), std::move(extra));
}

class ShopTest : public market_test::MarketTest {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(texts(), record());
        h.server().clearRequests();
    }

    // From the home desk, as a person opens it, with the catalogue the desk fetches.
    void open(const Json& reply) {
        h.server().reply("mercado_iphone.php", reply);
        ASSERT_TRUE(h.tap("btnMercado"));
        shop = h.topScreen<Mercado2ViewController>();
        ASSERT_TRUE(shop);
        h.server().clearRequests();
    }
    // The cell of a row, scrolled into view.
    std::shared_ptr<TableCellMercado2> cell(int section, int r) {
        shop->tablaJugadores->scrollToRow({section, r}, platform::ui::TableViewScrollPosition::Top,
                                          false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellMercado2>(
            shop->tablaJugadores->cellForRow({section, r}));
    }
    int rows(int section) { return shop->tablaJugadores->numberOfRows(section); }
    std::string note(int section, int r) {
        auto c = cell(section, r);
        return c ? c->lblLimitedEdition->text() : "(no cell)";
    }
    // A row's crest (1) or money (2) button.
    void press(int section, int r, int which) {
        auto c = cell(section, r);
        ASSERT_TRUE(c);
        ASSERT_TRUE(tapView(which == 1 ? c->btnComprarEscudos : c->btnComprarDinero));
    }

    std::shared_ptr<Mercado2ViewController> shop;
};

} // namespace zarvo::market::shop_test
