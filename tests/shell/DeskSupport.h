#pragma once

// The two desks' tests: a player on the home desk, the replies the desks
// hand on, and the pictures for a person to look at.
#include "common/SessionStore.h"
#include "platform/foundation/UserDefaults.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zarvo::shell::desks {

using server::Json;
using testing::AppHarness;

inline Json deskRecord() {
    return Json{{"user_vq", "812"},
                {"id_fb", "0"},
                {"idioma", "en"},
                {"nombre", "Atlético Demo"},
                {"jugando", "1"},
                {"config_iphone_abierto", "1"},
                {"config_iad_abierto", "0"},
                {"presupuesto", "1.200.000"},
                {"energia", "8"},
                {"energia_maxima", "10"},
                {"experiencia", "120"},
                {"siguiente_nivel", "200"},
                {"nivel", "2"},
                {"escudos", "25"},
                {"socios", "340"},
                {"convo_realizada", "0"}};
}

// The record stored, the login gone, the home desk on top and, unless told
// otherwise, its new-version notice closed as a person would.
inline void launchToDesk(AppHarness& h, const Json& record = deskRecord(),
                         bool closeNotice = true) {
    platform::foundation::UserDefaults::standard().set("session", Json::array({record}));
    h.server().reply("session_iphone.php", Json{{"session", Json::array({record})}});
    h.launchToLogin();
    h.app().rootController->dismissModal(false);
    h.runUntilIdle();
    if (closeNotice) {
        ASSERT_TRUE(h.tap("btnClose"));
    }
    h.server().clearRequests();
}

// What every desk request carries first: the stored session array.
inline void expectSession(const server::RecordedRequest& got) {
    EXPECT_EQ(got.form.front().first, "misesion");
    EXPECT_EQ(got.field("misesion"), common::SessionStore::misesion());
}

// A reply the tests tell apart from any other.
inline Json marked(const std::string& mark, Json salida = Json{{"error", 0}}) {
    salida["marca"] = mark;
    return Json{{"salida", salida}};
}

} // namespace zarvo::shell::desks
