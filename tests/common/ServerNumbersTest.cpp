// Numbers past the int range from the server, through the screens that add,
// subtract or multiply them: each figure saturates and shows as it would,
// and nothing is undefined (the sanitizers stop the test otherwise).
#include "common/SessionStore.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "platform/automation/Actions.h"
#include "platform/foundation/Saturating.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/RootViewController.h"
#include "shell/ShakeWindow.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "squad/EntrenamientoViewController.h"
#include "squad/PlantillaViewController.h"
#include "squad/TableCellEntrenamiento.h"
#include "tests/squad/SquadSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;

// Feeds numbers beyond the int range through screens that add, subtract or multiply server values,
// and checks that the results stop at the limits. Each entry of kValues pairs the raw JSON number
// with the int it should be read as. The test puts that number into a record, launches a fresh
// AppHarness for each scenario and compares labels and SessionStore texts with the same saturating
// functions applied to the int. The expected figures therefore follow the order of operations as
// well as the limits.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// What the server sends, and what the integer reads make of it.
struct Hostile {
    // Kept as text and parsed as JSON, because these numbers do not fit an int literal.
    const char* text;
    int read;
};
// The second value is one below the smallest int, the nearest miss on that side. The third is the
// largest finite double, which must also be clamped before it becomes an int.
const Hostile kValues[] = {
    {"99999999999999999999999", kMax},
    {"-2147483649", kMin},
    {"1.7976931348623157e308", kMax},
};

std::string str(int n) {
    return std::to_string(n);
}

// Sixty seconds per minute, less one for the tick that starts the countdown. For 5 this is 299;
// for kMax the product stays at kMax and the result is kMax - 1; for kMin both steps stay at kMin.
int energyCountdownStart(int minutes) {
    return fd::saturatingSub(fd::saturatingMul(60, minutes), 1);
}

// A missing label yields a marker text with the outlet's name, so the comparison fails readably
// instead of dereferencing null.
std::string labelText(AppHarness& h, const char* outlet) {
    const auto label = h.findAny<ui::Label>(outlet);
    return label ? label->text() : "<no " + std::string(outlet) + ">";
}

TEST(ServerNumbers, SumsDifferencesAndProductsSaturateOnEveryScreen) {
    for (const Hostile& v : kValues) {
        SCOPED_TRACE(v.text);
        const Json n = Json::parse(v.text);
        // The expected sum of two fields that both carry the number: kMax or kMin, never a wrapped
        // value.
        const int both = fd::saturatingAdd(v.read, v.read);

        {
            SCOPED_TRACE("the badge and the countdown of the header fill");
            AppHarness h;
            Json r = AppHarness::homeRecord();
            r.update(Json{{"mensajes_sin_leer", n},
                          {"inst_sin_recoger", n},
                          {"energia", "0"},
                          {"energia_maxima", "10"},
                          {"countdown_energia", "0"},
                          {"config_energia_time", n}});
            h.launchToHome({}, r);
            // The badge adds the two unread counts. A negative sum shows as 0, which is what kMin
            // gives.
            EXPECT_EQ(ui::Application::shared().iconBadgeNumber(), both >= 1 ? both : 0);
            h.advance(1.0);
            h.runUntilIdle();
            if (v.read > 0) {
                // 60 x the period, saturated, a tick or two down.
                const int minutes = fd::saturatingMul(60, v.read) / 60;
                // Only the start of the label is compared, since the seconds depend on how many
                // ticks have passed.
                EXPECT_EQ(labelText(h, "lblTiempoEnergia").rfind(str(minutes) + ":", 0), 0u);
            }
        }
        {
            SCOPED_TRACE("the recharge at the countdown's end");
            AppHarness h;
            Json r = AppHarness::homeRecord();
            r.update(Json{{"energia", n},
                          {"energia_recarga", n},
                          {"energia_maxima", "10"},
                          {"config_energia_time", n},
                          {"countdown_energia", "1"}});
            h.launchToHome({}, r);
            // The countdown starts at 1, so three seconds carry it past its end and make the
            // recharge happen.
            h.advance(3.0);
            h.runUntilIdle();
            // Energy plus recharge is capped at the maximum of 10 but has no lower cap: kMax gives
            // 10 and kMin stays kMin.
            EXPECT_EQ(SessionStore::text("energia"), str(std::min(both, 10)));
            // A full store stops the countdown at 0. Otherwise it starts again from the period,
            // which for kMin is kMin.
            EXPECT_EQ(SessionStore::text("countdown_energia"),
                      both >= 10 ? "0" : str(energyCountdownStart(v.read)));
        }
        {
            SCOPED_TRACE("the energy a training spends");
            struct Row {
                Json energia, requiere, tiempo;
            };
            // The first row spends a number equal to the energy held, leaving 0. In the second, 10
            // is too little when kMax is required, while a requirement of kMin makes 10 - kMin
            // saturate to kMax.
            for (const Row& row : {Row{n, n, n}, Row{"10", n, "5"}}) {
                AppHarness h;
                Json texts = squad::squad_test::texts();
                texts["plantilla"]["entr_fisi"] = "Training";
                Json r = squad::squad_test::record();
                r.update(Json{{"energia", row.energia},
                              {"energia_ent_requiere", row.requiere},
                              {"config_energia_time", row.tiempo}});
                h.launchToHomeWithTexts(texts, r);
                const int e = fd::intValue(row.energia);
                const int req = fd::intValue(row.requiere);
                auto screen = squad::EntrenamientoViewController::make();
                screen->setDictPlantilla(squad::squad_test::fullSquad());
                screen->setCallEnt(1);
                screen->setCallPsico(0);
                h.app().navigationController()->push(screen, false);
                h.runUntilIdle();
                h.server().reply("entrenamiento_iphone.php",
                                 Json{{"salida", {{"estado", 1}, {"mensaje", "ok"}}}});
                auto cell = std::dynamic_pointer_cast<squad::TableCellEntrenamiento>(
                    screen->tablaJugadores->cellForRow({0, 0}));
                // Fatal, since the next step reads the cell's button.
                ASSERT_TRUE(cell);
                ASSERT_TRUE(platform::automation::tapView(h.window(), cell->btnEntrenar).ok);
                h.runUntilIdle();
                // Reached only by the second row with kMax. The stored energy must keep its
                // original text "10", and no confirmation is tapped.
                if (e < req) {
                    // Not enough energy: nothing is spent.
                    EXPECT_EQ(SessionStore::text("energia"), fd::textValue(row.energia));
                    continue;
                }
                ASSERT_TRUE(h.tap("btnAceptarEnt"));
                // The training is spent after the accept button is tapped, and the countdown then
                // restarts from the row's own period, 299 for "5".
                EXPECT_EQ(SessionStore::text("energia"), str(fd::saturatingSub(e, req)));
                EXPECT_EQ(SessionStore::text("countdown_energia"),
                          str(energyCountdownStart(fd::intValue(row.tiempo))));
            }
        }
        {
            SCOPED_TRACE("the squad's and the first squad's limits, the call-up's counts");
            AppHarness h;
            Json r = AppHarness::homeRecord();
            r.update(Json{{"maximo_jug", n}, {"max_jug_plantilla", n}});
            h.launchToHome({}, r);

            auto plantilla = squad::PlantillaViewController::make();
            plantilla->setDictPlantilla(squad::squad_test::fullSquad());
            h.app().navigationController()->push(plantilla, false);
            h.runUntilIdle();
            // The limit shown is the sum of maximo_jug and max_jug_plantilla, both set to the same
            // number here.
            EXPECT_EQ(plantilla->lblFichasMax->text(), str(both));
            h.app().navigationController()->popToRoot(false);
            h.runUntilIdle();

            // The reply is put in place before the screen is requested, because opening it fetches
            // the squad from this script.
            h.server().reply("plantilla_conf_iphone.php", squad::squad_test::fullSquad());
            h.app().rootController->confeccionarPlantillaView();
            h.runUntilIdle();
            auto first = h.topScreen<squad::ConfeccionarPlantillaViewController>();
            ASSERT_TRUE(first);
            EXPECT_EQ(first->lblFichasMax->text(), str(both));
            h.app().navigationController()->popToRoot(false);
            h.runUntilIdle();

            // Two called-up goalkeepers and three defenders, each flag the number.
            Json gk = Json::array(), df = Json::array();
            // The labels add up the convocado flags instead of counting players, so two keepers
            // with kMax each must show kMax, not 2.
            for (int i = 0; i < 2; ++i) {
                gk.push_back(squad::squad_test::player(1 + i, "Keeper", {{"convocado", n}}));
            }
            for (int i = 0; i < 3; ++i) {
                df.push_back(squad::squad_test::player(10 + i, "Back", {{"convocado", n}}));
            }
            auto editor = lineup::ModificarConvocatoriaViewController::make();
            editor->setDictConvocatoria(testing::positionLists(gk, df, nullptr, nullptr));
            h.app().navigationController()->push(editor, false);
            h.runUntilIdle();
            // Adds in the same sequence as three equal flags would, so the sum has already reached
            // the limit after the second one and must stay there.
            const int three = fd::saturatingAdd(both, v.read);
            EXPECT_EQ(editor->lblGK->text(), str(both));
            EXPECT_EQ(editor->lblDF->text(), str(three));
            // The total adds the keepers' and defenders' figures, which are both at the limit
            // already; the two null lists add nothing.
            EXPECT_EQ(editor->lblJugSel->text(), str(fd::saturatingAdd(both, three)));
        }
    }
}

} // namespace
} // namespace zarvo::common
