// Every screen that carries the shared banner, with its own numbers: where
// the banner stands and how tall the table or the content view gets, with an
// ad loaded and without one.
#include "club/BancoViewController.h"
#include "club/Directiva2ViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/Premios2ViewController.h"
#include "club/SociosFBViewController.h"
#include "club/SociosViewController.h"
#include "club/TrabajosViewController.h"
#include "common/Banner.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "market/Mercado2ViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/MensajesDetalleViewController.h"
#include "shell/MensajesViewController.h"
#include "shell/MiCuentaViewController.h"
#include "shell/Root2ViewController.h"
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

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using server::Json;
using testing::AppHarness;

// Takes each screen through three states of the shared banner: before an ad has loaded, after one
// loads, and after a failure takes it away again. Each case launches a fresh app with a session
// record that allows the banner, pushes the screen, and reads the banner, content view and table
// through its BannerHost side. One check, fed with the case's numbers, serves all three states, so
// the last one also proves that the layout returns to where it began.
TEST(BannerScreens, EachScreenPlacesTheBannerAndGivesWayByItsOwnNumbers) {
    struct Case {
        const char* screen;
        std::function<ui::ViewControllerPtr()> make;
        float offset;      // the banner's distance from the bottom edge
        // This is the height without an ad, so the loaded height is derived: 302 here means 252
        // once the 50-point banner is in.
        float tableHeight; // the table's height without an ad; 0: only the content view moves
    };
    // The numbers are written out here instead of being read from the screens, so a changed offset
    // or table height in a screen fails its row until both agree.
    const Case cases[] = {
        {"Mensajes", [] { return shell::MensajesViewController::make(); }, 44, 302},
        {"MensajesDetalle", [] { return shell::MensajesDetalleViewController::make(); }, 44, 0},
        {"MiCuenta", [] { return shell::MiCuentaViewController::make(); }, 44, 0},
        {"Root2", [] { return shell::Root2ViewController::make(); }, 44, 0},
        {"Plantilla", [] { return squad::PlantillaViewController::make(); }, 44, 290},
        {"FichaJugador", [] { return squad::FichaJugadorViewController::make(); }, 44, 342},
        {"Entrenamiento", [] { return squad::EntrenamientoViewController::make(); }, 44, 290},
        {"ConfeccionarPlantilla", [] { return squad::ConfeccionarPlantillaViewController::make(); },
         44, 271},
        {"CPBuscarJugadores", [] { return squad::CPBuscarJugadoresViewController::make(); }, 108,
         250},
        {"AjusteAlineacion", [] { return lineup::AjusteAlineacionViewController::make(); }, 89,
         248},
        {"AjusteBanquillo", [] { return lineup::AjusteBanquilloViewController::make(); }, 89, 248},
        {"Mercado2", [] { return market::Mercado2ViewController::make(); }, 44, 244},
        {"Instalaciones", [] { return club::InstalacionesViewController::make(); }, 44, 301},
        {"Trabajos", [] { return club::TrabajosViewController::make(); }, 44, 279},
        {"Banco", [] { return club::BancoViewController::make(); }, 44, 0},
        {"Socios", [] { return club::SociosViewController::make(); }, 44, 0},
        {"SociosFB", [] { return club::SociosFBViewController::make(); }, 44, 346},
        {"Directiva2", [] { return club::Directiva2ViewController::make(); }, 44, 270},
        {"Premios2", [] { return club::Premios2ViewController::make(); }, 44, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new harness per case keeps the banner's state and the pushed screens of one case out
        // of the next.
        AppHarness h;
        Json record = AppHarness::homeRecord();
        // Both keys go in before launchToHome, which takes the record; the banner rule reads them
        // when the screen attaches its banner.
        record["config_iad_abierto"] = "1";
        record["config_iad_min_version"] = "4.0";
        h.launchToHome(AppHarness::Launch{}, record);
        // The screens that ask for their data at once get an empty answer.
        for (const char* script : {"plantilla_conf_iphone.php", "plantilla_conf_busc_iphone.php"}) {
            // These have to be in place before the push below, since that is when such a screen
            // sends its request. They are set for all the cases, whether or not the screen asks.
            h.server().reply(script, Json{{"salida", {{"error", 0}}}});
        }
        auto screen = c.make();
        // A cast across to the other base class: it gives null if the screen is not a BannerHost,
        // and the assertion then ends the whole test, not just this case.
        auto* host = dynamic_cast<BannerHost*>(screen.get());
        ASSERT_TRUE(host);
        h.app().navigationController()->push(screen, false);
        h.runUntilIdle();
        // A banner under the tips counts as not shown: the first squad's tips go first.
        if (h.isVisible("cerrarConsejos")) {
            ASSERT_TRUE(h.tap("cerrarConsejos"));
        }

        const auto banner = host->iADBannerView;
        ASSERT_TRUE(banner) << "the banner rule allows it";
        // The banner sits beside the content view in the screen's own view, so shrinking the
        // content does not move it.
        EXPECT_EQ(banner->superview(), screen->view());
        ASSERT_TRUE(host->contentView);
        const ui::Rect bounds = screen->view()->bounds();
        auto check = [&](bool loaded) {
            SCOPED_TRACE(loaded ? "an ad loaded" : "no ad");
            const float h50 = 50;
            // With bounds 460 high and an offset of 44, the loaded centre is 460 - 25 - 44 = 391.
            // Without an ad it is 460 + 25 + 44 = 529, which puts the banner's top edge at 504,
            // wholly below the screen.
            EXPECT_FLOAT_EQ(banner->center().y, loaded ? bounds.maxY() - h50 / 2 - c.offset
                                                       : bounds.maxY() + h50 / 2 + c.offset);
            // The content gives up the banner's height alone; the offset plays no part here.
            EXPECT_FLOAT_EQ(host->contentView->frame().height(),
                            loaded ? bounds.height() - h50 : bounds.height());
            if (c.tableHeight > 0) {
                ASSERT_TRUE(host->bannerTable);
                EXPECT_FLOAT_EQ(host->bannerTable->frame().height(),
                                loaded ? c.tableHeight - h50 : c.tableHeight);
            } else {
                // A height of 0 marks a screen that gives its host no table, so a table turning up
                // there is an error in the row or in the screen.
                EXPECT_FALSE(host->bannerTable);
            }
        };
        check(false);
        banner->simulateLoad();
        // Moves the clock through the 0.2-second slide, so the check reads the final frames.
        h.advance(0.2);
        check(true);
        banner->simulateFailure();
        h.advance(0.2);
        check(false);
    }
}

} // namespace
} // namespace zarvo::common
