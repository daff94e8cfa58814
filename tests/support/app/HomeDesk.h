// A player logged in by device on the home desk, with the texts of the inbox
// and the account screens: where those screens' tests and the frame
// benchmarks start.
#pragma once

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <string>

namespace zarvo::testing::home_desk {

using server::Json;

// Stands up a logged-in player on the home desk by answering the server's text request from a
// table and overlaying a small user record on the harness's home record. launchToDesk ties the
// pieces together: it installs the text handler, merges the record and launches, after which push
// puts the screen under test on the navigation stack. The handler has to be in place before the
// launch, since texts requested while starting up are answered by it. A test can pass its own
// record to change fields such as energy or language.
inline Json textsFor(const std::string& idioma) {
    if (idioma == "es") {
        return {{"comun",
                 {{"btn_aceptar", "Aceptar"},
                  {"atras", "Atrás"},
                  {"mensajes", "Mensajes"},
                  {"cab_cuenta", "Mi cuenta"}}},
                {"mi_cuenta",
                 {{"mi_cuenta_id", "Id. de usuario"},
                  {"entrenado", "Entrenador"},
                  {"idioma_juego", "Idioma"},
                  {"cambiar", "Cambiar"},
                  {"es", "Español"},
                  {"en", "Inglés"}}}};
    }
    // Reached for anything but "es", an empty or unknown language included. This table is the
    // fuller one: the "mensajes" section and the log out and delete texts exist here and not in
    // the Spanish table.
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"atras", "Back"},
              {"mensajes", "Messages"},
              {"tit_todos", "All"},
              {"cab_sistema", "System"},
              {"finanzas", "Money"},
              {"cab_partidos", "Matches"},
              {"btn_eliminar", "Delete"},
              {"error_conexion", "No connection"},
              {"cab_cuenta", "My account"},
              {"cerrar_ses", "Log out"},
              {"borrar_part", "Delete game"},
              {"seguro_logout", "Really?"}}},
            {"mensajes", {{"remitente", "From"}, {"fecha", "Date"}, {"ver_reto", "See match"}}},
            {"mi_cuenta",
             {{"mi_cuenta_id", "User id"},
              {"entrenado", "Coach"},
              {"idioma_juego", "Language"},
              {"cambiar", "Change"},
              {"logout_cuenta", "Leave this account"},
              {"borrar_cuenta", "Delete your club"},
              {"idioma_ko", "Choose a language"},
              {"es", "Spanish"},
              {"en", "English"}}}};
}

inline Json record(const std::string& idFb = "0", const std::string& userVq = "52") {
    return {{"user_vq", userVq},
            {"nombre", "Casimiro"},
            {"idioma", "en"},
            {"id_fb", idFb},
            {"energia", "8"},
            {"energia_maxima", "10"},
            {"countdown_energia", "100"}};
}

// Launched and logged in by device on the home desk.
inline void launchToDesk(AppHarness& h, const Json& rec = record()) {
    // The language is read from each request, so a later request with another "idioma" gets that
    // language's texts without a new handler.
    h.server().handle("textos_secciones_iphone.php", [](const server::RecordedRequest& r) {
        return server::Reply::json(
            Json{{"textos", Json::array({Json{{"textos", textsFor(r.field("idioma"))}}})}});
    });
    // Fields named in rec replace those of the home record and the others stay, so a test passes
    // just what it cares about.
    Json full = AppHarness::homeRecord();
    full.update(rec);
    h.launchToHome(AppHarness::Launch{}, full);
}

inline void push(AppHarness& h, const platform::ui::ViewControllerPtr& screen) {
    // Pushed without animation and then run until idle, so work the screen queues while appearing
    // is done before the test looks at it.
    h.app().navigationController()->push(screen, false);
    h.runUntilIdle();
}

} // namespace zarvo::testing::home_desk
