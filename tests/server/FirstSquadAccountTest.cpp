// The demo world's new manager: the server keeps the first squad it is building.
#include "server/FirstSquad.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>

namespace zarvo::server {
namespace {

// GoogleTest builds a fresh fixture for each test, so every test has its own server and the
// signings of one do not reach the next. The client is declared after the server and is therefore
// destroyed first.
class FirstSquadAccount : public ::testing::Test {
protected:
    void SetUp() override {
        // The account is installed before the server starts. A failed assertion here keeps the
        // test body from running with a null client.
        ASSERT_TRUE(serveFirstSquadAccount(server, std::filesystem::path(ZARVO_DEMO_WORLD_DIR) /
                                                       "cuentas" / "nuevo.json"));
        ASSERT_TRUE(server.start());
        client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
        client->set_read_timeout(10, 0);
    }
    Json post(const std::string& script, const std::string& body = "&misesion=x") {
        // No response gives a null Json, and a body that does not parse gives a discarded value
        // instead of an exception.
        auto res = client->Post(("/game/" + script).c_str(), body,
                                "application/x-www-form-urlencoded charset=utf-8");
        return res ? Json::parse(res->body, nullptr, false) : Json();
    }
    // The defaults search without a cost bracket and with locked players included. A coste of 10
    // goes with prices up to 10000000, as the first test checks.
    Json search(int posicion, int coste = 0, int bloqueados = 1) {
        return post("plantilla_conf_busc_iphone.php",
                    "&misesion=x&busqueda=1&posicion=" + std::to_string(posicion) +
                        "&equipo=0&coste=" + std::to_string(coste) +
                        "&bloqueados=" + std::to_string(bloqueados));
    }
    // Expects a player as search() returned it, with its id held as text; a numeric id would throw
    // here.
    Json sign(const Json& player) {
        return post("plantilla_conf_contratar_iphone.php",
                    "&busqueda=1&misesion=x&posicion=0&equipo=0&coste=0&bloqueados=1&id_jugador=" +
                        player["id"].get<std::string>() + "&contratar=1");
    }
    // The reply must hold a session list with at least one record. "(none)" marks a record without
    // the key, so it cannot be mistaken for an amount.
    static std::string disponible(const Json& reply) {
        return reply["session"][0].value("disponible", "(none)");
    }

    FixtureServer server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(FirstSquadAccount, StartsWithNoSquadAndMoneyToSpend) {
    const Json login = post("index_iphone.php", "&deviceuid=x");
    EXPECT_EQ(login["session"][0]["jugando"], "1");
    EXPECT_EQ(disponible(login), "250000000");
    const Json lists = post("plantilla_conf_iphone.php");
    // A line without players comes as null, not as an empty list.
    for (const char* key : {"porteros", "defensas", "medios", "delanteros"}) {
        EXPECT_TRUE(lists[key].is_null()) << key;
    }
    // Filters: the goalkeepers; a cost bracket; locked players left out.
    EXPECT_EQ(search(1)["jugadores"].size(), 3u);
    const Json cheap = search(0, 10);
    ASSERT_FALSE(cheap["jugadores"].empty());
    for (const auto& p : cheap["jugadores"]) {
        EXPECT_LE(std::stoll(p["clausula"].get<std::string>()), 10000000);
    }
    // The two extra results are the locked players, which bloqueados=0 leaves out.
    EXPECT_EQ(search(0, 0, 1)["jugadores"].size(), search(0, 0, 0)["jugadores"].size() + 2);
}

TEST_F(FirstSquadAccount, SigningTakesThePriceAndRefusesTheSamePlayerTwice) {
    const Json keeper = search(1)["jugadores"][0];
    const Json signed_ = sign(keeper);
    EXPECT_EQ(signed_["error"], 0);
    const long long price = std::stoll(keeper["clausula"].get<std::string>());
    // The amount left is exact: a price of 10000000 would leave "240000000".
    EXPECT_EQ(disponible(signed_), std::to_string(250000000 - price));
    // A signed player drops out of the search, so three goalkeepers become two.
    EXPECT_EQ(search(1)["jugadores"].size(), 2u);
    EXPECT_EQ(sign(keeper)["error"], 1);
    EXPECT_EQ(post("plantilla_conf_iphone.php")["porteros"].size(), 1u);

    // Removing gives the money back.
    const Json after = post("plantilla_conf_iphone.php",
                            "&misesion=x&del=1&jug=" + keeper["id"].get<std::string>());
    EXPECT_TRUE(after["porteros"].is_null());
    EXPECT_EQ(disponible(after), "250000000");
}

TEST_F(FirstSquadAccount, TheWizardFillsWithinItsLimitsAndTheConfirmationNeedsFifteen) {
    EXPECT_EQ(post("plantilla_conf_confirmar_iphone.php")["error"], 1);
    EXPECT_EQ(post("plantilla_conf_wizard_iphone.php",
                   "&misesion=x&mantener=0&presupuesto=0&jugadores=20")["salida"]["error"],
              1);
    // Too little money for 15 players: as many as it can, and an error.
    EXPECT_EQ(post("plantilla_conf_wizard_iphone.php",
                   "&misesion=x&mantener=0&presupuesto=20&jugadores=15")["salida"]["error"],
              1);
    // With presupuesto=0 the wizard can fill sixteen places, so zero is not an empty purse. The
    // players left by the failed run before do not add to these sixteen.
    EXPECT_EQ(post("plantilla_conf_wizard_iphone.php",
                   "&misesion=x&mantener=0&presupuesto=0&jugadores=16")["salida"]["error"],
              0);
    const Json lists = post("plantilla_conf_iphone.php");
    // size() of a null list is 0, so a line without players does not upset the sum.
    EXPECT_EQ(lists["porteros"].size() + lists["defensas"].size() + lists["medios"].size() +
                  lists["delanteros"].size(),
              16u);
    const Json done = post("plantilla_conf_confirmar_iphone.php");
    EXPECT_EQ(done["error"], 0);
    // Confirming removes the key itself, here and in the later session reply; an amount of zero
    // would fail.
    EXPECT_FALSE(done["session"][0].contains("disponible"));
    EXPECT_FALSE(post("session_iphone.php")["session"][0].contains("disponible"));
}

} // namespace
} // namespace zarvo::server
