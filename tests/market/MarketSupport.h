// The market's tests: a player on the home desk with the market's texts, the
// second desk's club panel one tap away.
#pragma once

#include "platform/automation/Actions.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zarvo::market::market_test {

using server::Json;

// Puts a player on the home desk with fixed market texts and gives the tests short ways to tap,
// read the screen and look into the requests sent. The fixture launches the app with these texts
// and then forgets the requests made so far, so counts start with the test's own taps. The readers
// return a marker such as "(not shown)" when they find nothing, so a missing view or request
// appears as a failed comparison. Expectations quote these words, so a change here reaches the
// tests that read them.
inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"btn_eliminar", "Withdraw"},
              {"atras", "Back"},
              {"fichar", "Sign players"},
              {"posicion", "Position"},
              {"equipo", "Team"},
              {"negociar", "Negotiate"},
              {"sueldo", "Wage"},
              {"clausula", "Clause"},
              {"rechazar", "Reject"},
              {"ataque", "Attack"},
              {"defensa", "Defence"},
              {"ptos", "pts"}}},
            {"mercado",
             {{"representante", "Agent"},
              {"fuer_pais", "Abroad"},
              {"otros_jug", "Other managers"},
              {"ver_ofertas", "See offers"},
              {"negociacion_por", "Talks about"},
              {"mi_cliente", "My client"},
              {"solicita", "asks for"},
              {"fichar", "Sign"},
              {"enhorabuena_i", "Well done"},
              {"ha_fichado", "has signed"},
              {"traspaso_definitivo", "The transfer is final."},
              {"tu_oferta", "Your offer"},
              {"nego_otros", "Negotiate"},
              {"plantilla_de", "Squad of"},
              {"ptos_partido", "Match"},
              {"ptos_totales", "Total"},
              {"contrato", "Contract"},
              {"actual", "Now"},
              {"propuesta", "Proposal"},
              {"realizar_oferta", "Make offer"},
              {"pagar_clausula", "Pay clause"},
              {"comenta", "Write a comment"},
              {"tope_oferta", "That is the most you can offer."},
              {"ofer_realiza", "Offers made"},
              {"ofer_recibidas", "Offers received"},
              {"filtro_actualizadas", "Updated"},
              {"filtro_pendientes", "Pending"},
              {"filtro_rechazadas", "Rejected"},
              {"filtro_todas", "All"},
              {"jugador", "Player"},
              {"oferta", "Offer"},
              {"fecha", "Date"},
              {"tit_ofertas", "Offer"},
              {"seg_neg", "Keep negotiating"},
              {"clausula_actual", "Clause"},
              {"jug_tramite", "Player"},
              {"usu_rec_ofer", "Manager"},
              {"tu_ofer_club", "Your fee"},
              {"tu_ofer_jug", "Your wage"},
              {"usu_ofer_rec", "Buyer"},
              {"ofer_club", "Fee"},
              {"ofer_jug", "Wage"},
              {"eliminar_oferta", "Withdraw the offer for "},
              {"aceptar_oferta", "Accept the offer for "},
              {"rechazar_oferta", "Reject the offer for "}}}};
}

// GoogleTest builds a new fixture object for each test, so each one gets its own harness.
class MarketTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(texts(), testing::AppHarness::homeRecord());
        // This must follow the launch: the requests made on the way to the desk would otherwise
        // add to sent() and break exact counts.
        h.server().clearRequests();
    }

    // The second desk's club panel, as a person opens it from the home desk.
    void toClubPanel() { ASSERT_TRUE(h.tap("btnClub")); }

    // The marker also comes back when the name belongs to a view that is not a Label, such as a
    // button.
    std::string labelText(const std::string& name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Label>(h.find(name));
        return label ? label->text() : "(not shown)";
    }
    std::string alertMessage() {
        auto alert = h.topAlert();
        return alert ? alert->message() : "(no alert)";
    }
    // A tap on this very view (a row's button), then settle.
    bool tapView(const platform::ui::ViewPtr& view) {
        // Rows repeat the same button, so a name could not say which one is meant; the view itself
        // can. The app is run until idle before the outcome is returned, so the caller can check
        // the effects at once.
        const auto result = platform::automation::tapView(h.window(), view);
        h.runUntilIdle();
        return result.ok;
    }
    // Counts from the last clearRequests(), which a test may call again between rounds.
    std::size_t sent(const std::string& script) { return h.requestsTo(script).size(); }
    // Reads the latest request to the script; "(none)" means that there was no such request.
    std::string field(const std::string& script, const std::string& name) {
        auto req = h.lastRequestTo(script);
        return req ? req->field(name) : "(none)";
    }

    testing::AppHarness h;
};

// The picture a view shows, "" when it is hidden or shows none.
inline std::string shown(const platform::ui::ViewPtr& v) {
    // A null view gives "" as well. Just the view's own hidden flag is asked, so a picture inside
    // a hidden parent still counts as shown.
    return v && !v->hidden() ? v->visibleImageName() : "";
}

} // namespace zarvo::market::market_test
