// Every screen's help and tips buttons, as a person taps them: the help page
// asked for is the screen's own section, the tips carousel opens on its tips
// section.
#include "club/BancoViewController.h"
#include "club/DirectivaViewController.h"
#include "club/EntradasViewController.h"
#include "club/FinanzasViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/Premios2ViewController.h"
#include "club/PremiosViewController.h"
#include "club/SociosFBViewController.h"
#include "club/SociosViewController.h"
#include "club/TrabajosViewController.h"
#include "common/AppContext.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "lineup/AlineacionViewController.h"
#include "lineup/ConvocatoriaViewController.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "market/Mercado2ViewController.h"
#include "market/MercadoViewController.h"
#include "market/NegociarViewController.h"
#include "market/OfertasDetalleViewController.h"
#include "market/OfertasRealizadasViewController.h"
#include "market/OfertasRecibidasViewController.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "matches/RankingViewController.h"
#include "platform/ui/NavigationController.h"
#include "shell/MensajesDetalleViewController.h"
#include "shell/MensajesViewController.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/CPBuscarJugadoresViewController.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "squad/EntrenamientoViewController.h"
#include "squad/FichaJugadorViewController.h"
#include "squad/PlantillaViewController.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;

// The canned reply and the request lookups share this one string; if they differed, the help
// request would go unanswered or not be found.
constexpr const char* kHelpScript = "help_iphone/ayuda_seccion.php";

// The rows fill these members in order, so a row that changes tips has to spell out info first,
// even when that is the usual "btnInfo".
struct Case {
    const char* screen;
    // A function and not a finished screen: it's called inside the loop once the harness has
    // launched, so the screen is built within that row's running app.
    std::function<ui::ViewControllerPtr()> make;
    // Written without the "ayuda_" in front and the language at the end; the test adds both before
    // it compares.
    const char* seccion;  // the help page's section
    // Separate from the tips button: AjusteAlineacion shows no button, yet its tips section is
    // still checked after the help opens.
    const char* consejos; // the tips section; null: the screen sets none
    const char* info = "btnInfo";
    const char* tips = "btnConsejos"; // null: no tips button is shown
};

// Each row launches the app, pushes its screen, opens and closes the help, then does the same with
// the tips. The help has to be closed before the tips button is tapped, and the tips carousel
// before the help button.
TEST(HelpSections, EachScreenOpensItsOwnHelpPageAndTips) {
    const Case cases[] = {
        {"Mensajes", [] { return shell::MensajesViewController::make(); }, "mensajes", "mensajes"},
        {"Plantilla", [] { return squad::PlantillaViewController::make(); }, "plantilla",
         "plantilla"},
        {"FichaJugador", [] { return squad::FichaJugadorViewController::make(); }, "ficha_jug",
         "plantilla"},
        {"Entrenamiento", [] { return squad::EntrenamientoViewController::make(); }, "ent_fisico",
         "ent_fisico"},
        {"ConfeccionarPlantilla", [] { return squad::ConfeccionarPlantillaViewController::make(); },
         "plantilla_conf", "plantilla_conf", "btnInfo21"},
        {"Convocatoria", [] { return lineup::ConvocatoriaViewController::make(); }, "convocatoria",
         nullptr, "btnInfo", nullptr},
        {"ModificarConvocatoria",
         [] { return lineup::ModificarConvocatoriaViewController::make(); }, "convocatoria2",
         nullptr, "btnInfo", nullptr},
        {"Alineacion", [] { return lineup::AlineacionViewController::make(); }, "ajuste_alineacion",
         "ajuste_alineacion"},
        {"AjusteAlineacion", [] { return lineup::AjusteAlineacionViewController::make(); },
         "ajuste_alineacion2", "ajuste_alineacion", "btnInfo", nullptr},
        {"AjusteBanquillo", [] { return lineup::AjusteBanquilloViewController::make(); },
         "ajuste_alineacion3", "ajuste_alineacion", "btnInfo", nullptr},
        {"Partidos", [] { return matches::PartidosViewController::make(); }, "partidos",
         "partidos"},
        {"LanzarReto", [] { return matches::LanzarRetoViewController::make(); }, "partidos2",
         "partidos"},
        {"FichaEquipo", [] { return matches::FichaEquipoViewController::make(); }, "ficha_equipo",
         "ficha_equipo", "btnInfo", nullptr},
        {"HcoPuntuaciones", [] { return matches::HcoPuntuacionesViewController::make(); },
         "puntuaciones", nullptr, "btnInfo", nullptr},
        {"Ranking", [] { return matches::RankingViewController::make(); }, "ranking", "ranking"},
        {"Directiva", [] { return club::DirectivaViewController::make(); }, "directiva",
         "directiva"},
        {"Instalaciones", [] { return club::InstalacionesViewController::make(); }, "instalaciones",
         "instalaciones"},
        {"Trabajos", [] { return club::TrabajosViewController::make(); }, "trabajos", "trabajos"},
        {"Banco", [] { return club::BancoViewController::make(); }, "banco", "banco"},
        {"Socios", [] { return club::SociosViewController::make(); }, "socios", "socios"},
        {"SociosFB", [] { return club::SociosFBViewController::make(); }, "socios", "socios"},
        {"Entradas", [] { return club::EntradasViewController::make(); }, "entradas", nullptr,
         "btnInfo", nullptr},
        {"Finanzas", [] { return club::FinanzasViewController::make(); }, "finanzas", nullptr,
         "btnInfo", nullptr},
        {"Premios", [] { return club::PremiosViewController::make(); }, "premios", "premios",
         "btnInfo", nullptr},
        // The squad-building screens take their help from the compact header.
        {"Premios2",
         [] {
             // The header is attached inside the factory, before the screen is made, because
             // common::app() has to be the app launched for this row. Its help button has its own
             // name, btnInfoPremios.
             common::app().attachCompactHeader();
             return club::Premios2ViewController::make();
         },
         "premios", nullptr, "btnInfoPremios", nullptr},
        {"Mercado", [] { return market::MercadoViewController::make(); }, "mercado", "mercado"},
        {"Mercado2", [] { return market::Mercado2ViewController::make(); }, "mercado", "mercado"},
        {"Negociar", [] { return market::NegociarViewController::make(); }, "mercado_fichaje",
         "mercado"},
        {"OfertasRealizadas", [] { return market::OfertasRealizadasViewController::make(); },
         "mer_ofer_rea", "mercado"},
        {"OfertasRecibidas", [] { return market::OfertasRecibidasViewController::make(); },
         "mer_ofer_rec", "mercado"},
        {"OfertasDetalle made",
         [] {
             // One class serves two lists of offers and picks its help section by a flag. Setting
             // it before the push means the screen already knows its kind when it loads; this flag
             // leads to "mer_ofer_rea_det".
             auto s = market::OfertasDetalleViewController::make();
             s->setCallRea(1);
             return s;
         },
         "mer_ofer_rea_det", "mercado"},
        {"OfertasDetalle received",
         [] {
             // The other flag of the same class, which leads to "mer_ofer_rec_det". Both kinds
             // share the "mercado" tips.
             auto s = market::OfertasDetalleViewController::make();
             s->setCallRec(1);
             return s;
         },
         "mer_ofer_rec_det", "mercado"},
    };
    for (const Case& c : cases) {
        // The screen's name goes into each failure message of the row. A failed ASSERT ends the
        // whole test, so the rows after it don't run.
        SCOPED_TRACE(c.screen);
        // A new harness per row keeps the last help request and the tips section of one screen
        // from satisfying the checks of the next.
        AppHarness h;
        h.launchToHome();
        // The screens that ask for their data at once get an empty answer.
        for (const char* script : {"plantilla_conf_iphone.php", "plantilla_conf_busc_iphone.php"}) {
            // Replies have to be in place before the push, since a screen that loads its data on
            // opening asks before the test gets control back.
            h.server().reply(script, Json{{"salida", {{"error", 0}}}});
        }
        h.server().reply(kHelpScript, server::Reply::bytes("<p>Help</p>", "text/html"));
        auto screen = c.make();
        h.app().navigationController()->push(screen, false);
        // Lets the opening requests finish, so that a carousel which opens by itself is already up
        // when the next check looks for it.
        h.runUntilIdle();
        // The first squad opens its tips by itself.
        if (h.isVisible("cerrarConsejos")) {
            // Left open, it would also make the later check of consejosView pass without the tips
            // button having done anything.
            ASSERT_TRUE(h.tap("cerrarConsejos"));
        }

        ASSERT_TRUE(h.tap(c.info));
        EXPECT_TRUE(h.isVisible("helpView"));
        const auto sent = h.lastRequestTo(kHelpScript);
        // Stops the row if no request went out, because the next line reads a field through sent.
        ASSERT_TRUE(sent);
        // For "mensajes" the field must be "ayuda_mensajes_en". The std::string comes first so
        // that the plus signs join text; two bare character pointers can't be added.
        EXPECT_EQ(sent->field("seccion"), std::string("ayuda_") + c.seccion + "_en");
        // Checked before the tips are opened, so the section must already be set by now. Rows with
        // null have no section to compare.
        if (c.consejos) {
            EXPECT_EQ(h.app().helpAndTips().secConsejos(), c.consejos);
        }
        ASSERT_TRUE(h.tap("cerrarAyuda"));
        h.runUntilIdle();
        EXPECT_FALSE(h.isVisible("helpView"));

        if (!c.tips) {
            // The name is written out because c.tips is null here. The row ends after this, as
            // there is no button for the rest to tap.
            EXPECT_FALSE(h.isVisible("btnConsejos"));
            continue;
        }
        ASSERT_TRUE(h.tap(c.tips));
        EXPECT_TRUE(h.isVisible("consejosView"));
        // There is no null check on this path, so a row that names a tips button must also name a
        // tips section.
        EXPECT_EQ(h.app().helpAndTips().secConsejos(), c.consejos);
        // Opening the tips must leave the help section alone. For FichaJugador the two differ: the
        // tips are on "plantilla" while the help stays on "ficha_jug".
        EXPECT_EQ(h.app().helpAndTips().seccion(), c.seccion);
        ASSERT_TRUE(h.tap("cerrarConsejos"));
    }
}

// Where a screen's help is never offered, a person finds no button to tap.
TEST(HelpSections, TheSecondDeskTheMessageTheMatchDayAndTheSearchShowNoHelpButton) {
    const struct {
        const char* screen;
        // Null marks the second desk, which isn't built by the test but opened by the first desk.
        std::function<ui::ViewControllerPtr()> make;
        // Button names differ between screens, so each row lists the ones to look for; the search
        // row has two info buttons to rule out as well as the tips.
        std::vector<const char*> hidden;
    } cases[] = {
        {"Root2", nullptr, {"btnInfo", "btnConsejos"}},
        {"MensajesDetalle",
         [] { return shell::MensajesDetalleViewController::make(); },
         {"btnInfo", "btnConsejos"}},
        {"Enfrentamiento",
         [] { return matches::EnfrentamientoViewController::make(); },
         {"btnInfo", "btnConsejos"}},
        {"CPBuscarJugadores",
         [] { return squad::CPBuscarJugadoresViewController::make(); },
         {"btnInfo22", "btnInfo21", "btnConsejos"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        AppHarness h;
        h.launchToHome();
        // Set for each row to keep the loop plain, and before the push for the same reason as in
        // the test above.
        h.server().reply("plantilla_conf_busc_iphone.php", Json{{"salida", {{"error", 0}}}});
        auto& desk = *h.app().rootController;
        if (c.make) {
            h.app().navigationController()->push(c.make(), false);
        } else {
            // The desk opens its second screen itself; btnEquipo is passed as the button that was
            // tapped.
            desk.secondRootView(*desk.btnEquipo);
        }
        h.runUntilIdle();
        // Proves that another screen has really opened. Without it, a push that did nothing would
        // leave the checks below looking at the home desk.
        ASSERT_NE(h.topScreen(), h.app().rootController);
        for (const char* name : c.hidden) {
            EXPECT_FALSE(h.isVisible(name)) << name;
        }
        // Opening the screen must not ask for the help page by itself either.
        EXPECT_EQ(h.requestsTo(kHelpScript).size(), 0u);
    }
}

} // namespace
} // namespace zarvo::common
