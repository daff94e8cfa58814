// The tests of the bank, the members and friends, the ticket prices and the
// finances: a player on the home desk with their texts, the second desk's
// club panel one tap away.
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
#include <vector>

namespace zarvo::club::office_test {

using server::Json;

inline Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"cab_banco", "Bank"},
              {"entradas", "Tickets"},
              {"socios", "Members"},
              {"consigue_mas", "Get more"},
              {"nivel", "Level"},
              {"ranking", "Ranking"}}},
            {"banco",
             {{"dinero_banco", "In the bank"},
              {"dinero_disp", "Available"},
              {"ing_dinero", "Deposit money"},
              {"comision_10", "The bank keeps 10%."},
              {"sacar_dinero", "Withdraw money"},
              {"sin_comision", "No fee."},
              {"cant", "Amount"},
              {"ingres", "Deposit"},
              {"ret_dine", "Withdraw"}}},
            {"socios",
             {{"tit_socios", "members"},
              {"socios_total", "Club members"},
              {"socios_bt", "Recruit"},
              {"socios_fb", "Friends who play"},
              {"socios_otros", "Other members"}}},
            {"instalaciones",
             {{"tit_pantalla", "Tickets"},
              {"precio_ent_prox", "Next match-day"},
              {"gest_para", "Prices for"},
              {"aforo_total", "Capacity"},
              {"espectadores", "spectators"}}},
            {"finanzas",
             {{"titulo_pantalla", "Finances"},
              {"temp_compl", "Whole season"},
              {"ingresos", "Income"},
              {"gastos", "Expenses"}}},
            {"directiva", {{"tit_pantalla", "Board"}}}};
}

class OfficeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(texts(), record());
        h.server().clearRequests();
    }
    virtual Json record() { return testing::AppHarness::homeRecord(); }

    // From the home desk through the second desk's club panel, as a person goes.
    void open(const std::string& button) {
        ASSERT_TRUE(h.tap("btnClub"));
        ASSERT_TRUE(h.tap(button));
    }
    platform::ui::NavigationController& nav() { return *h.app().navigationController(); }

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
        const auto result = platform::automation::tapView(h.window(), view);
        h.runUntilIdle();
        return result.ok;
    }
    std::size_t sent(const std::string& script) { return h.requestsTo(script).size(); }
    std::string field(const std::string& script, const std::string& name) {
        auto req = h.lastRequestTo(script);
        return req ? req->field(name) : "(none)";
    }
    // The fields after "misesion", in order.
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

    testing::AppHarness h;
};

// The picture a view shows, "" when it is hidden or shows none.
inline std::string shown(const platform::ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

} // namespace zarvo::club::office_test
