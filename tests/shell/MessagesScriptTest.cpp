// A scripted run against the demo world: the inbox as the home desk opens it,
// a message read and back to the list, whose picture is kept.
#include "platform/automation/ScriptRunner.h"
#include "platform/foundation/Files.h"
#include "shell/MensajesViewController.h"
#include "tests/shell/MessagesSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace fs = std::filesystem;
using server::Json;
using testing::AppHarness;

TEST(MessagesScript, OpensTheInboxReadsAMessageAndComesBack) {
    AppHarness h(AppHarness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const auto world =
        fd::Files::readAll(fs::path(ZARVO_DEMO_WORLD_DIR) / "session_iphone.php.json");
    ASSERT_TRUE(world);
    fd::UserDefaults::standard().set("session", Json::parse(*world)["session"]);
    h.launchToLogin();
    h.app().rootController->dismissModal(false);
    h.app().showClubHeader();
    h.app().headerFillFromStoredRecord();
    h.runUntilIdle();

    // What the desk's messages button does: ask for the list and push the inbox.
    auto inbox = MensajesViewController::make();
    inbox->cambiarCategoria();
    h.app().navigationController()->push(inbox, true);

    const fs::path shot = fs::path(ZARVO_SOURCE_DIR) / "build" / "screens" / "MensajesScript.png";
    const fs::path reto = shot.parent_path() / "LanzarRetoFromMessage.png";
    fs::create_directories(shot.parent_path());
    platform::automation::ScriptRunner runner;
    runner.start("wait-for \"Bienvenido a Norvia\"\n"
                 "expect-text txtTituloPantalla \"Mensajes\"\n"
                 "tap-row tablaMensajes 0 2\n"
                 "wait-for lblDescripcion\n"
                 "expect-text lblAsunto \"Resultado del reto\"\n"
                 "expect btnVerPartido\n"
                 // The challenge's result in full, with the screens' title, back and home.
                 "tap btnVerPartido\n"
                 "wait-for btnHome\n"
                 "expect-text txtTituloPantalla \"Partidos\"\n"
                 "expect \"Atlético Demo\"\n"
                 "expect \"Rayo Pruebas\"\n"
                 "expect btnAtras\n"
                 "shot " +
                 reto.string() +
                 "\n"
                 "tap btnAtras\n"
                 "wait-for lblDescripcion\n"
                 "expect-text lblAsunto \"Resultado del reto\"\n"
                 "tap btnAtras\n"
                 "wait-for \"Bienvenido a Norvia\"\n"
                 "shot " +
                 shot.string() + "\n");
    for (int turn = 0; turn < 600 && !runner.finished(); ++turn) {
        h.advance(0.05);
    }
    ASSERT_TRUE(runner.finished());
    EXPECT_EQ(runner.exitCode(), 0) << runner.failure();
    EXPECT_EQ(h.topScreen(), inbox);
    EXPECT_EQ(h.requestsTo("mensajes_iphone.php").size(), 2u);
    EXPECT_EQ(h.lastRequestTo("mensajes_leer_iphone.php")->field("mensaje"), "303");
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(h.lastRequestTo("partidos_resultado_iphone.php")->field("partido"), "17");
    const testing::Picture result(reto);
    ASSERT_TRUE(result.ok()) << result.error();
    // Not a blank screen: the result fills the space between header and bar.
    EXPECT_GT(result.marked({0, 100, 320, 300}), 2000);
}

} // namespace
} // namespace zarvo::shell
