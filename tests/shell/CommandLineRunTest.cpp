// The client program run the way `make run` and scripted runs use it: headless,
// against the fixture server, with a script and a screenshot.
#include "platform/foundation/Files.h"
#include "server/FirstSquad.h"
#include "shell/ShakeWindow.h"
#include "support/Harness.h"
#include "support/Picture.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Runs the built client, and in the last tests the fixture server program, as real child
// processes, and judges them by exit status, stderr, the files they leave and the requests the
// harness's server recorded. A test writes a configuration holding the server's address and
// usually a script into the harness's data folder, starts the program there, waits for its end and
// only then questions the server. The server must therefore be up, and set up with special
// answers, before the child starts. Runs in one folder share a stderr.txt that is truncated at
// each start, so they go one after another. The demo tests tell a story in script commands and
// then check that the requests match it.
extern char** environ;

namespace zarvo::shell {
namespace {

namespace fs = std::filesystem;
using testing::Harness;

// What is left of a finished child. A status of -1 covers a failed start, a failed wait and death
// by a signal, so a test that expects 0, 1, 2 or 128 plus a signal can't mistake a crash for a
// proper exit.
struct ClientRun {
    int status = -1;
    // The child's whole stderr. It is empty when the file can't be read, so a search for an
    // expected message then fails instead of throwing.
    std::string err;
    double seconds = 0; // from the given start to exit
};

// Seconds on the steady clock. The absolute value means nothing, only the difference of two calls
// does; a change of the machine's date during a run doesn't bend the measured time.
double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts the client with the arguments, stderr into <dir>/stderr.txt.
pid_t spawnClient(const fs::path& dir, std::vector<std::string> args,
                  const char* program = ZARVO_CLIENT_BINARY) {
    // The program's path is both what gets started and its own argument zero. The strings are
    // complete in this vector before a pointer into them is taken, because a later growth would
    // move them and leave the pointers dangling.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) {
        cargv.push_back(a.data());
    }
    // posix_spawn finds the end of the argument list by this null pointer; the list carries no
    // count.
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC drops the log of an earlier run in the same folder, so a loop that starts several
    // clients reads just the latest one's messages.
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard output is thrown away: the tests read stderr alone. The mode is 0 because nothing
    // is created here.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The client runs without the sanitizer's end-of-run leak scan: stopping every thread as
    // the program ends now and then crashes the scan itself ("Tracer caught signal 11") on a
    // loaded machine. The same code's leaks are checked by the headless test programs.
    std::vector<std::string> env;
    // Copies this process's environment entry by entry, leaving out an existing ASAN_OPTIONS; 13
    // is the length of "ASAN_OPTIONS=" with its equals sign. Two entries of one name would leave
    // it open which one the child obeys. Other variables pass through, which is how LD_DEBUG set
    // by runLoggingLoads reaches the client.
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) {
            env.emplace_back(*e);
        }
    }
    // Replaces the caller's sanitizer options as a whole, so anything else set in ASAN_OPTIONS
    // doesn't reach the child either.
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> cenv;
    // Pointers are taken only now, after the last entry went in, for the same reason as with the
    // arguments.
    for (auto& e : env) {
        cenv.push_back(e.data());
    }
    cenv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number and doesn't search PATH, so the program must be given as
    // a path. A failure becomes pid -1, which waitForClient knows not to wait for.
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) != 0) {
        pid = -1;
    }
    // Reached after a failed start as well, so the file actions are released on both ways out.
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Blocks until the child has ended, then gathers its result. There is no time limit here; the
// scripts bound their own waits, as in "wait-for btnClose 15". `started` must come from
// realSeconds, as the two are subtracted.
ClientRun waitForClient(pid_t pid, const fs::path& dir, double started) {
    ClientRun run;
    int status = 0;
    // The check on pid comes first for a reason: waitpid with -1 means any child, so a failed
    // start could otherwise collect some other process.
    if (pid > 0 && waitpid(pid, &status, 0) == pid) {
        // WEXITSTATUS has a meaning only after a normal exit. A child killed by a signal keeps -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Taken before the log is read, so reading a long log doesn't count as running time.
    run.seconds = realSeconds() - started;
    // The log is read after the child is gone, when nothing more can be added to it by that
    // process.
    run.err = platform::foundation::Files::readAll(dir / "stderr.txt").value_or("");
    return run;
}

// Runs the client (or another program) to its end.
ClientRun runClient(const fs::path& dir, std::vector<std::string> args,
                    const char* program = ZARVO_CLIENT_BINARY) {
    // Measured before the spawn, so the seconds include the start of the process.
    const double started = realSeconds();
    return waitForClient(spawnClient(dir, std::move(args), program), dir, started);
}

// Takes connections and never answers: the kernel accepts them into the
// backlog, nobody reads.
class SilentServer {
public:
    // Asks for port 0, which makes the kernel choose a free port, and reads the chosen one back
    // with getsockname. If a step fails, the remaining ones are skipped and port() stays 0; the
    // test that uses the class checks for that before it goes on.
    SilentServer() {
        // SOCK_CLOEXEC keeps the listening socket out of the spawned client, which would otherwise
        // inherit a copy of it.
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The order is fixed: the address is bound, then listened on, then asked for. listen is
        // enough for clients to connect, since the kernel finishes the handshake without an accept
        // call; the backlog of 16 leaves ample room for one client at a time.
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
            listen(fd_, 16) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
            port_ = ntohs(addr.sin_port);
        }
    }
    ~SilentServer() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    // The object owns its descriptor and closes it at the end. A copy would close the same number
    // a second time, perhaps after it was given to something else.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A property list with the two keys the client needs to start. The host goes in without XML
// escaping, so it must hold no "&" or "<"; an address with a port never does. The test of bad
// configurations cuts this text at a fixed length, so a change to the opening tags shifts what
// that case covers.
std::string configFor(const std::string& host) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>url_game</key><string>" +
           host + "</string><key>app_id_fb</key><string>100000000000001</string></dict></plist>\n";
}

// A scripted run of the client against the demo world `world`, as `make run`
// starts it: its configuration and the script (saved as `name`) in the
// world's data folder, the extra arguments after the script.
ClientRun runDemoScript(Harness& world, const std::string& name, const std::string& script,
                        const std::vector<std::string>& extra = {}) {
    // Overwritten on each call, with the address of this world's own server. It lies beside the
    // script, while the client's data goes to the "run" folder below.
    const fs::path config = world.dataDir() / "config.plist";
    // EXPECT and not ASSERT, because this function returns a value and gtest's ASSERT macros work
    // only in functions that return void.
    EXPECT_TRUE(platform::foundation::Files::writeAtomically(
        config, configFor(world.server().host()), 0600));
    const fs::path file = world.dataDir() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the client opens the script.
    std::ofstream(file) << script;
    // Spanish is fixed here because the scripts compare texts such as "Directiva" and "Plantilla"
    // word for word.
    std::vector<std::string> args{
        "--headless", "--config", config.string(), "--data-dir", (world.dataDir() / "run").string(),
        "--language", "es",       "--script",      file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // The log goes to the world's data folder itself and not to "run", which is the folder the
    // client is given.
    return runClient(world.dataDir(), args);
}

// Where a scripted run leaves a picture for a person to look at: in
// build/screens/, the folder made and an older picture gone.
fs::path screenPicture(const std::string& file) {
    // Below the source tree and not in the harness's data folder, so that the picture stays
    // findable under a fixed name. Two tests must not use the same file name, since the second
    // would delete the first one's picture.
    const fs::path shot = fs::path(ZARVO_SOURCE_DIR) / "build" / "screens" / file;
    fs::create_directories(shot.parent_path());
    // With the old picture removed, a later exists check proves that this run wrote one. Removing
    // a file that isn't there is no error.
    fs::remove(shot);
    return shot;
}

// For tests that set up their own answers or arguments. gtest builds a new object for each test,
// so each has its own harness, data folder and server record, and request counts start from
// nothing.
class CommandLineRun : public ::testing::Test {
protected:
    // Writes a valid configuration. An ASSERT that fails here keeps the test body from running.
    // Tests that need a different configuration overwrite the same file afterwards.
    void SetUp() override {
        ASSERT_TRUE(platform::foundation::Files::writeAtomically(
            config(), configFor(h.server().host()), 0600));
    }
    fs::path config() const { return h.dataDir() / "config.plist"; }
    // There is one script file per test: a second call replaces the first one's text. The
    // temporary stream is closed before the path is returned, so the file is complete when the
    // client reads it.
    fs::path writeScript(const std::string& text) const {
        const fs::path p = h.dataDir() / "steps.zvs";
        std::ofstream(p) << text;
        return p;
    }
    // The arguments shared by the fixture's tests, as a fresh copy that callers extend. The order
    // matters: the signal test replaces element 4, the value after --data-dir, by its index.
    std::vector<std::string> base() const {
        return {"--headless",
                "--config",
                config().string(),
                "--data-dir",
                (h.dataDir() / "run").string(),
                "--language",
                "es"};
    }

    Harness h;
};

TEST_F(CommandLineRun, APassingScriptReachesTheLoginAndWritesTheScreenshot) {
    const fs::path shot = h.dataDir() / "end.png";
    auto args = base();
    // The script waits for the first picture and then expects the version label. The screenshot is
    // asked for as an option and not as a script step, so it is made by the run itself.
    args.insert(args.end(),
                {"--script", writeScript("wait-for imgLoading 15\nexpect lblVersion\n").string(),
                 "--screenshot", shot.string()});

    const ClientRun run = runClient(h.dataDir(), args);

    // EXPECT lets the later checks run too, and the client's log is printed along with a wrong
    // status.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(h.server().countTo("url_iphone.php"), 1u);
    // ASSERT, because the next check follows the result of lastTo, which has a request to show
    // only if one arrived.
    ASSERT_EQ(h.server().countTo("textos_secciones_iphone.php"), 1u);
    EXPECT_EQ(h.server().lastTo("textos_secciones_iphone.php")->field("idioma"), "es");
    // What the program logged went through the redactor.
    EXPECT_EQ(run.err.find(h.server().lastTo("url_iphone.php")->field("deviceuid")),
              std::string::npos);
}

// The script waits three seconds before it reads the header, so a countdown still showing "02:00"
// would mean it stands still. While the notice is open the desk's action button must be hidden;
// after btnClose the points, the unread count and the energy must be there.
TEST(CommandLineDemo, TheDemoWorldLogsInByDeviceAndShowsTheHomeDesk) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    // Asked for before the run, because screenPicture also deletes the picture of an earlier one.
    const fs::path shot = screenPicture("StartUpToHome.png");

    // The header filled from the login's record with its countdown running;
    // closing the desk's notice asks the server for the header again.
    const ClientRun run = runDemoScript(
        world, "home.zvs",
        "wait-for btnClose 15\nwait 3\nexpect-not "
        "Login\nexpect-not btnAccion\nexpect cabecera\n"
        "expect-text lblPresupuesto \"1.200.000 €\"\n"
        "expect lblTiempoEnergia\nexpect-not \"02:00\"\n"
        "tap btnClose\nwait 1\nexpect-not DescatalogedView\nexpect btnAccion\n"
        "expect-text lblPuntosJornada \"37 ptos\"\n"
        "expect-text lblMsgSinLeer \"2\"\nexpect-text lblEnergia_user \"7\"\n",
        {"--screenshot", shot.string()});

    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(fs::exists(shot));
    // The desk's action button, in the accent colour, stands below the header.
    const testing::Picture pic(shot);
    // Pixels are counted only in a picture that could be read; otherwise a broken file would show
    // up as a wrong colour.
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Looks at a strip one pixel wide at x 20, from y 82 to the bottom of the 480 rows, which is
    // 398 pixels. The colour is given as ranges, so slight differences in drawing don't matter.
    const int accent = pic.count({20, 82, 1, 480 - 82}, [](testing::Rgb c) {
        return c.r < 10 && c.g > 110 && c.g < 135 && c.b > 240;
    });
    // At least 30 pixels of that strip must have the accent colour, so a thin line or a few stray
    // pixels don't pass for a button.
    EXPECT_GE(accent, 30) << "no action button on the home desk";
    auto login = world.server().lastTo("index_iphone.php");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->field("idioma"), "es");
    // The login carries no social user, which shows that the device alone was used to log in.
    EXPECT_TRUE(login->field("user_fb").empty());
}

// Replaces the fixture's configuration by one that has url_game but no app_id_fb. The address is
// valid, so the end can't come from a failed connection.
TEST_F(CommandLineRun, WithoutTheSocialAppIdTheClientEndsWithOne) {
    ASSERT_TRUE(platform::foundation::Files::writeAtomically(
        config(),
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>url_game</key><string>" +
            h.server().host() + "</string></dict></plist>\n",
        0600));
    // No script is given, so nothing but the client's own check brings the run to its end.
    const ClientRun run = runClient(h.dataDir(), base());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("missing app id!"), std::string::npos) << run.err;
    // The run stops before a login request goes out.
    EXPECT_EQ(h.server().countTo("index_iphone.php"), 0u);
}

// ---- The two desks in a scripted run
// The inbox as a person opens it from the home desk: a message read, back to the list.
TEST(CommandLineDemo, TheInboxOpensFromTheHomeDeskAndAMessageIsRead) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path shot = screenPicture("MensajesFromDesk.png");

    // tap-row takes the section and then the row, both counted from zero, so "0 2" is the third
    // message. The welcome message serves as the sign of the list: waiting for it after btnAtras
    // proves the way back.
    const ClientRun run =
        runDemoScript(world, "inbox.zvs",
                      "wait-for btnClose 15\nexpect-not Login\ntap btnClose\nwait 1\n"
                      "tap btnMensajes\nwait-for \"Bienvenido a Norvia\" 3\n"
                      "tap-row tablaMensajes 0 2\nwait-for lblDescripcion 3\n"
                      "expect-text lblAsunto \"Resultado del reto\"\n"
                      "tap btnAtras\nwait-for \"Bienvenido a Norvia\" 3\n"
                      "shot " +
                          shot.string() + "\n");

    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(world.server().lastTo("mensajes_leer_iphone.php"));
    // Ties the tapped row to what was asked of the server: the third row is the message with id
    // 303.
    EXPECT_EQ(world.server().lastTo("mensajes_leer_iphone.php")->field("mensaje"), "303");
    EXPECT_TRUE(fs::exists(shot));
}

TEST(CommandLineDemo, TheSecondDeskOpensFromTheHomeDeskAndComesBack) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});

    // After a desk is opened the script also expects the other desk's view to be absent, so a desk
    // left standing below the new one is noticed. The squad page is left with one btnAtras to the
    // second desk, and another leads to the home desk.
    const ClientRun run =
        runDemoScript(world, "desks.zvs",
                      "wait-for btnClose 15\nexpect-not Login\ntap btnClose\nwait 1\n"
                      "tap btnEquipo\nwait-for equipoView 3\nexpect-not clubView\n"
                      "tap btnPlantilla\nwait-for tablaJugadores 3\n"
                      "expect-text txtTituloPantalla \"Plantilla\"\n"
                      "tap btnAtras\nwait-for equipoView 3\n"
                      "tap btnAtras\nwait-for btnClub 3\n"
                      "tap btnClub\nwait-for clubView 3\nexpect-not equipoView\n"
                      "tap btnHome\nwait-for btnAccion 3\nexpect-not clubView\n");

    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(world.server().lastTo("plantilla_iphone.php"));
    // The squad request must carry a session, so the run was logged in and didn't just show an
    // empty page.
    EXPECT_FALSE(world.server().lastTo("plantilla_iphone.php")->field("misesion").empty());
}
// ----

// ---- The board shop in a scripted run
// Energy bought from the home desk's menu shows in the header; an extra place
// bought from the squad shows in the squad's maximum when it comes back.
TEST(CommandLineDemo, TheBoardShopSellsFromTheHomeDeskAndTheSquad) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path shot = screenPicture("DirectivaScript.png");

    // The numbers form the proof. Energy goes from 7 to 10 on the board and still reads 10 back on
    // the home desk; the squad's maximum goes from 25 to 26 after the extra place. The two seconds
    // after an alert is closed give the header time to take over its new values.
    const ClientRun run = runDemoScript(
        world, "board.zvs",
        "wait-for btnClose 15\ntap btnClose\nwait 1\n"
        "expect-text lblEnergia_user \"7\"\n"
        "tap btnDirectiva\nwait-for tablaDirectiva 5\n"
        "expect-text txtTituloPantalla \"Directiva\"\nexpect \"Energía a tope\"\n"
        "shot " +
            shot.string() +
            "\n"
            "tap \"5\"\nwait-for \"¡Compra hecha! Energía a tope.\" 5\nalert-tap 0\nwait 2\n"
            "expect-text lblEnergia_user \"10\"\nexpect-text lblEscudos \"20\"\n"
            "tap btnAtras\nwait-for btnAccion 5\nexpect-text lblEnergia_user \"10\"\n"
            "tap btnEquipo\nwait-for equipoView 5\ntap btnPlantilla\nwait-for tablaJugadores 5\n"
            "expect-text lblFichasMax \"25\"\n"
            "tap btnFichasDisp\nwait-for \"Ficha adicional\" 5\nwait 1\n"
            "tap \"15\"\nwait-for \"¡Compra hecha! Ficha adicional.\" 5\nalert-tap 0\nwait 2\n"
            "tap btnAtras\nwait-for tablaJugadores 5\nexpect-text lblFichasMax \"26\"\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(shot));
    // The board's page answers more than purchases, so the requests are filtered by envio, which
    // is "1" on a purchase.
    const auto purchases = world.server().requestsTo("junta_directiva_iphone.php");
    std::vector<std::string> zonas;
    for (const auto& r : purchases) {
        if (r.field("envio") == "1") {
            zonas.push_back(r.field("zona"));
        }
    }
    // Comparing the whole list checks three things at once: two purchases were sent, none twice,
    // and the energy (zone 2) came before the extra place (zone 14).
    EXPECT_EQ(zonas, (std::vector<std::string>{"2", "14"}));
    // Leaving after the extra place fetched the squad again for it.
    EXPECT_EQ(world.server().countTo("plantilla_iphone.php"), 2u);
}
// ----

// ---- The squad, a card and a training in a scripted run
TEST(CommandLineDemo, TheSquadOpensACardAndTrainsAPlayer) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path squadShot = screenPicture("SquadScript.png");
    const fs::path cardShot = screenPicture("CardScript.png");

    // Section 2, row 0 of the squad is Eneko Olano. His card shows 55%, the training reports "+
    // 12", and after accepting the card must read 67%, so the card took over the result of the
    // training.
    const ClientRun run =
        runDemoScript(world, "squad.zvs",
                      "wait-for btnClose 15\nexpect-not Login\ntap btnClose\nwait 1\n"
                      "tap btnEquipo\nwait-for equipoView 3\n"
                      "tap btnPlantilla\nwait-for tablaJugadores 3\n"
                      "expect-text lblFichas \"20\"\nexpect-text lblFichasMax \"25\"\n"
                      "expect \"Ander Lasa\"\n"
                      "shot " +
                          squadShot.string() +
                          "\n"
                          "tap-row tablaJugadores 2 0\nwait-for tablaOperaciones 3\n"
                          "expect \"Eneko Olano\"\nexpect \"55%\"\n"
                          "shot " +
                          cardShot.string() +
                          "\n"
                          "tap btnEntrenar\nwait-for EntrenamientoView 5\n"
                          "expect \"+ 12\"\n"
                          "tap btnAceptar\nwait 1\nexpect-not EntrenamientoView\n"
                          "expect \"67%\"\n"
                          "tap btnAtras\nwait-for tablaJugadores 3\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(squadShot));
    EXPECT_TRUE(fs::exists(cardShot));
    const auto trained = world.server().lastTo("entrenamiento_iphone.php");
    // The result of lastTo is tested before its fields are read; with no such request there would
    // be nothing to follow.
    ASSERT_TRUE(trained);
    EXPECT_EQ(trained->field("jugador"), "9");
    // The squad was fetched to open it and once more by the time the script is back on the list,
    // so the list isn't left with the values from before the training.
    EXPECT_EQ(world.server().countTo("plantilla_iphone.php"), 2u);
}
// ----

// ---- Training and the psychologist in a scripted run
TEST(CommandLineDemo, TheSecondDeskTrainsAPlayerAndOpensThePsychologist) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path shot = screenPicture("TrainingScript.png");

    // Here the training is started from the list and not from a card. The player's 64% must be
    // gone and 100% shown once btnAceptarEnt is tapped, without leaving the page.
    const ClientRun run =
        runDemoScript(world, "training.zvs",
                      "wait-for btnClose 15\n"
                      "tap btnClose\ntap btnEquipo\nwait-for btnEnt 15\n"
                      "tap btnEnt\nwait-for tablaJugadores 15\n"
                      "expect-text txtTituloPantalla \"Entrenar\"\n"
                      "expect \"Ander Lasa\"\nexpect \"64%\"\n"
                      "tap btnEntrenar\nwait-for EntrenamientoView 15\n"
                      "expect-text lblEfCo \"100%\"\nexpect \"- 2\"\n"
                      "shot " +
                          shot.string() +
                          "\n"
                          "tap btnAceptarEnt\nexpect-not EntrenamientoView\n"
                          "expect \"100%\"\nexpect-not \"64%\"\n"
                          "tap btnAtras\nwait-for btnPsico 15\n"
                          "tap btnPsico\nwait-for tablaJugadores 15\n"
                          "expect-text txtTituloPantalla \"Psicólogo\"\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(shot));
    const auto trained = world.server().lastTo("entrenamiento_iphone.php");
    ASSERT_TRUE(trained);
    EXPECT_EQ(trained->field("jugador"), "1");
    // Two fetches in the whole run, although the script opens the training list, trains a player
    // on it and then opens the psychologist's list.
    EXPECT_EQ(world.server().countTo("plantilla2_iphone.php"), 2u);
}
// ----

// ---- A new manager builds and confirms a first squad in a scripted run
TEST(CommandLineDemo, ANewManagerBuildsAndConfirmsAFirstSquad) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    // Changes the world's answers to those of a new manager's account. It has to happen before the
    // client starts, or the login would already have been answered for the other account; hence
    // the ASSERT.
    ASSERT_TRUE(server::serveFirstSquadAccount(world.server(), fs::path(ZARVO_DEMO_WORLD_DIR) /
                                                                   "cuentas" / "nuevo.json"));
    const fs::path deskShot = screenPicture("FirstSquadDeskScript.png");
    const fs::path squadShot = screenPicture("ConfeccionarScript.png");
    const fs::path searchShot = screenPicture("CPBuscarJugadoresScript.png");

    // The desk offers the squad building beside the line-up; the tips
    // open once; a goalkeeper is signed through the search, the wizard fills
    // the squad to 16 keeping him, one player is removed, the squad is
    // confirmed and the desk takes over with the club header.
    const ClientRun run = runDemoScript(
        world, "first-squad.zvs",
        "wait-for btnClose 15\ntap btnClose\nwait-for btnConfeccionar 15\n"
        "expect btnAccion\n"
        "shot " +
            deskShot.string() +
            "\n"
            "tap btnConfeccionar\nwait-for cerrarConsejos 15\nwait-gone imgTransicion 15\n"
            "tap cerrarConsejos\n"
            "wait-for txtNojugadores1 15\nexpect-text lblFichas \"0\"\n"
            "expect-text lblFichasMax \"17\"\n"
            "expect-text lblPresupuesto2 \"250.000.000€\"\n"
            "tap btnBuscarJugador\nwait-for \"Iñaki Arrieta\" 15\n"
            "wait-gone imgTransicion 15\nshot " +
            searchShot.string() +
            "\n"
            "tap-row tablaJugadores 0 0\n"
            "sheet-tap \"Aceptar\"\nwait-gone imgTransicion 15\nwait-gone \"Iñaki Arrieta\" 15\n"
            "expect-text lblPresupuesto2 \"242.750.000€\"\n"
            "tap btnAtras\nwait-for \"Iñaki Arrieta\" 15\n"
            "wait-gone imgTransicion 15\nexpect-text lblFichas \"1\"\n"
            "tap btnWizard\nwait-for viewWizard 15\nexpect \"(15 - 17)\"\n"
            "switch switchMantener on\n"
            "type txtFieldNumJugadores 16\ntap btnAceptar\n"
            "wait-for \"16\" 15\nexpect-text lblGK \"2\"\n"
            "shot " +
            squadShot.string() +
            "\n"
            "tap-row tablaJugadores 0 0\nsheet-tap \"Quitar\"\n"
            "wait-for \"15\" 15\nexpect-text lblGK \"1\"\n"
            "tap btnSiguiente\nwait-for FB_PubliView 15\n"
            "expect \"¡Tu plantilla está lista!\"\n"
            "tap btnSkip2\nwait-for cerrarConsejos 15\ntap cerrarConsejos\n"
            "wait-for btnAccion 15\nexpect-not btnConfeccionar\n"
            "expect cabecera\nexpect-not cabeceraNoData\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(deskShot));
    EXPECT_TRUE(fs::exists(searchShot));
    EXPECT_TRUE(fs::exists(squadShot));
    // The script's numbers fit together: signing the goalkeeper takes the budget from 250.000.000
    // to 242.750.000, so he costs 7.250.000. The wizard fills the squad to 16, and removing one
    // leaves 15, the lowest count of "(15 - 17)", with which the squad can still be confirmed. The
    // goalkeepers go from 2 to 1.
    const auto removed = world.server().lastTo("plantilla_conf_iphone.php");
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->field("del"), "1");
    const auto wizard = world.server().lastTo("plantilla_conf_wizard_iphone.php");
    ASSERT_TRUE(wizard);
    // The number typed into the wizard and the switch that keeps the signed player both reach the
    // server, as "16" and "1".
    EXPECT_EQ(wizard->field("jugadores"), "16");
    EXPECT_EQ(wizard->field("mantener"), "1");
    const auto signing = world.server().lastTo("plantilla_conf_contratar_iphone.php");
    ASSERT_TRUE(signing);
    EXPECT_EQ(signing->field("id_jugador"), "101");
    // Exactly one confirmation, so a single tap on btnSiguiente doesn't send the squad twice.
    EXPECT_EQ(world.server().countTo("plantilla_conf_confirmar_iphone.php"), 1u);
}
// ----

// ---- The squad-building board, crest store and prizes in a scripted run
TEST(CommandLineDemo, ANewManagerBuysAtTheBoardVisitsTheCrestStoreAndSeesThePrizes) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    ASSERT_TRUE(server::serveFirstSquadAccount(world.server(), fs::path(ZARVO_DEMO_WORLD_DIR) /
                                                                   "cuentas" / "nuevo.json"));
    const fs::path boardShot = screenPicture("Directiva2Script.png");
    const fs::path storeShot = screenPicture("Escudos2Script.png");
    const fs::path prizesShot = screenPicture("Premios2Script.png");

    // From the squad building: the board, its crest store (which knows no
    // product yet), a purchase that takes the player back with 5 crests and
    // a million more, then the prizes.
    const ClientRun run = runDemoScript(
        world, "squad-building-club.zvs",
        "wait-for btnClose 15\ntap btnClose\nwait-for btnConfeccionar 15\n"
        "tap btnConfeccionar\nwait-for cerrarConsejos 15\nwait-gone imgTransicion 15\n"
        "tap cerrarConsejos\nwait-for txtNojugadores1 15\n"
        "tap btnDirectiva2\nwait-for \"Un millón más\" 15\nwait-gone imgTransicion 15\n"
        "expect-text lblEscudos \"10\"\nexpect-not btnPremios2\nshot " +
            boardShot.string() +
            "\n"
            "tap btnComprarEscudos\nwait-for \"0.79€\" 15\nwait-gone imgTransicion 15\n"
            "shot " +
            storeShot.string() +
            "\n"
            "tap btnBuy\nwait-for \"AppStore Message\" 5\nalert-tap 0\n"
            "tap btnAtras\nwait-for btnComprarEscudos 15\n"
            "tap \"5\"\nwait-for \"¡Compra hecha! Un millón más.\" 15\nalert-tap 0\n"
            "wait-for btnPremios2 15\nwait-gone imgTransicion 15\nwait 1\n"
            "expect-text lblEscudos2 \"5\"\nexpect-text lblPresupuesto2 \"251.000.000€\"\n"
            "tap btnPremios2\nwait-for \"Campeón de la liga\" 15\nwait-gone imgTransicion 15\n"
            "expect-text txtTituloPantalla \"Premios\"\nshot " +
            prizesShot.string() +
            "\n"
            "tap btnAtras\nwait-for btnPremios2 15\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(boardShot));
    EXPECT_TRUE(fs::exists(storeShot));
    EXPECT_TRUE(fs::exists(prizesShot));
    // The store was asked for its products once, when it was opened.
    EXPECT_EQ(world.server().countTo("escudos_iphone.php"), 1u);
    // No product is known, so no purchase is announced.
    EXPECT_EQ(world.server().countTo("pagos_envio_iphone.php"), 0u);
    // The last request to the board's page is the purchase itself: envio marks it, and zone 3 is
    // the extra million.
    const auto bought = world.server().lastTo("junta_directiva_iphone.php");
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->field("envio"), "1");
    EXPECT_EQ(bought->field("zona"), "3");
    EXPECT_EQ(world.server().countTo("premios_iphone.php"), 1u);
}
// ----

// The tips that open over the first-squad building hold the demo world's
// texts; closed, they give the compact header back, here and on the search.
TEST(CommandLineDemo, TheFirstSquadTipsHoldTheirTextsAndGiveTheHeaderBack) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    ASSERT_TRUE(server::serveFirstSquadAccount(world.server(), fs::path(ZARVO_DEMO_WORLD_DIR) /
                                                                   "cuentas" / "nuevo.json"));
    const fs::path tipsShot = screenPicture("FirstSquadTipsScript.png");
    // cabeceraNoData is the sign for the compact header. It must be absent while the tips are open
    // and present once they are closed, then again on the search and after the return from it, so
    // a header lost on one of those page changes is caught.
    const ClientRun run = runDemoScript(
        world, "first-squad-tips.zvs",
        "wait-for btnClose 15\ntap btnClose\nwait-for btnConfeccionar 15\n"
        "tap btnConfeccionar\nwait-for cerrarConsejos 15\n"
        "expect-text labelConsejos \"Consejos\"\n"
        "expect \"Ficha entre 15 y 17 jugadores con tu presupuesto: al menos dos porteros.\"\n"
        "expect-not cabeceraNoData\nshot " +
            tipsShot.string() +
            "\n"
            "tap cerrarConsejos\nexpect-not consejosView\n"
            "expect cabeceraNoData\nexpect btnDirectiva2\nexpect-text lblPresupuesto2 "
            "\"250.000.000€\"\n"
            "tap btnBuscarJugador\nwait-for \"Iñaki Arrieta\" 15\n"
            "expect cabeceraNoData\nexpect btnDirectiva2\n"
            "tap btnAtras\nwait-for txtNojugadores1 15\nexpect cabeceraNoData\n"
            "expect btnDirectiva2\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(tipsShot));
}

// ---- The call-up, then the line-up, set from the home desk in a scripted run
TEST(CommandLineDemo, TheCallUpAndThenTheLineUpAreSetFromTheHomeDesk) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path callUpShot = screenPicture("ConvocatoriaScript.png");
    const fs::path benchShot = screenPicture("AjusteBanquilloScript.png");
    const fs::path lineUpShot = screenPicture("AlineacionScript.png");

    // The call-up: Gorka Sarasola (defender 6) is not called up; tick him and
    // accept. Back home, the desk offers the line-up. The eleven stay those the
    // server ticked (Oier Mendia off and on again); Aimar Oroz, seventh of the
    // substitutes, is dragged to the first place.
    const ClientRun run =
        runDemoScript(world, "callup-lineup.zvs",
                      "wait-for btnClose 15\n"
                      "tap btnClose\n"
                      "wait-for \"Haz tu convocatoria\" 15\ntap btnAccion\n"
                      "wait-for btnModConvocatoria 15\nexpect \"Ander Lasa\"\n"
                      "expect-text txtTituloPantalla \"Convocatoria\"\n"
                      "tap btnModConvocatoria\nwait-for btnAceptarConvocatoria 15\n"
                      "expect-text lblJugSel \"17\"\n"
                      "tap-row tablaJugadores 1 5\nexpect-text lblJugSel \"18\"\n"
                      "expect-text lblDF \"6\"\n"
                      "tap btnAceptarConvocatoria\nwait-for btnModConvocatoria 15\n"
                      "expect-not btnAceptarConvocatoria\nexpect \"Ander Lasa\"\n"
                      "shot " +
                          callUpShot.string() +
                          "\n"
                          "tap btnHome\nwait-for \"Haz tu alineación\" 15\ntap btnAccion\n"
                          "wait-for btnModAlineacion 15\n"
                          "expect-text txtTituloPantalla \"Alineación\"\n"
                          "expect \"Ander Lasa\"\nexpect-text lblMediaAtaque \"64 ataque\"\n"
                          "tap btnModAlineacion\nwait-for lblSelec11 15\n"
                          "expect-text lblME \"4\"\n"
                          "tap-row tablaJugadores 2 3\nexpect-text lblME \"3\"\n"
                          "tap-row tablaJugadores 2 3\nexpect-text lblME \"4\"\n"
                          "tap btnAceptarAlineacion\nwait-for txtSelecBanq 15\n"
                          "expect \"Unai Goñi\"\n"
                          "move-row tablaJugadores 0 6 0 0\nwait 1\n"
                          "expect \"Aimar Oroz\"\n"
                          "shot " +
                          benchShot.string() +
                          "\n"
                          "tap btnAceptarAlineacion\nwait-for btnModAlineacion 15\n"
                          "expect-not txtSelecBanq\n"
                          "expect-text lblMediaAtaque \"65 ataque\"\n"
                          "expect \"Ander Lasa\"\nexpect \"Ekain Urrutia\"\n"
                          "shot " +
                          lineUpShot.string() + "\n");

    // The script checks the counts after each change: one tick takes the call-up from 17 to 18
    // players. Taking a midfielder out and in again moves lblME from 4 to 3 and back, so the
    // eleven is sent unchanged. The attack average of 64 must be 65 after the bench has been
    // reordered and accepted.
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& shot : {callUpShot, benchShot, lineUpShot}) {
        EXPECT_TRUE(fs::exists(shot)) << shot;
    }
    const auto called = world.server().lastTo("convocatoria_mod_iphone.php");
    ASSERT_TRUE(called);
    // The list is compared as text, so ids, order and the lack of spaces must fit. It holds 18
    // ids, the same number the script read in lblJugSel.
    EXPECT_EQ(called->field("convocados"),
              R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","14","16","17",)"
              R"("18","19"])");
    // The page for changing the call-up is fetched only when btnModConvocatoria is tapped, once in
    // this run.
    EXPECT_EQ(world.server().countTo("convocatoria_plantilla_iphone.php"), 1u);
    // The call-up, and after the accept the refreshed one.
    EXPECT_EQ(world.server().countTo("convocatoria_iphone.php"), 2u);
    EXPECT_EQ(world.server().countTo("alineacion_iphone.php"), 1u);
    EXPECT_EQ(world.server().countTo("alineacion_jug_iphone.php"), 1u);
    const auto eleven = world.server().lastTo("alineacion_mod2_iphone.php");
    ASSERT_TRUE(eleven);
    // Eleven ids, unchanged by the player who was switched off and on again.
    EXPECT_EQ(eleven->field("titulares"), R"(["1","3","4","5","6","9","10","11","12","16","17"])");
    const auto bench = world.server().lastTo("alineacion_mod_iphone.php");
    ASSERT_TRUE(bench);
    // Shows the dragged row. Without the move the order would be 2, 7, 8, 13, 14, 15, 18, 19, 20;
    // row 6, counted from zero, is player 18, and putting him at row 0 gives the list below with
    // the others in their old order.
    EXPECT_EQ(bench->field("suplentes"), R"(["18","2","7","8","13","14","15","19","20"])");
}
// ----

// ---- The transfer market in a scripted run
TEST(CommandLineDemo, TheMarketIsSearchedAnOfferMadeAndAnOfferReceivedAnswered) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path searchShot = screenPicture("MercadoScript.png");
    const fs::path talksShot = screenPicture("NegociarScript.png");
    const fs::path offerShot = screenPicture("OfertasDetalleScript.png");

    // The forwards on the market; the owners of Unai Beristain; a year more and
    // 200.000 under the clause, with a comment. Then the offers received: Aimar
    // Oroz's, answered with a comment, and back to the list.
    const ClientRun run = runDemoScript(
        world, "market.zvs",
        "wait-for btnClose 15\ntap btnClose\n"
        "tap btnClub\nwait-for btnFichar 15\ntap btnFichar\n"
        "wait-for \"Iñigo Salaberria\" 15\nexpect-text lblPosicion \"Porteros\"\n"
        "expect \"Peio Zabala\"\n"
        "segment scFiltro 0\npick myPickerView 0 4\ntap \"Done\"\n"
        "wait-for \"Unai Beristain\" 15\nexpect-not \"Peio Zabala\"\n"
        "expect-text lblPosicion \"Delanteros\"\nshot " +
            searchShot.string() +
            "\n"
            "tap btnNeg2Cell\nwait-for \"laia_gol\" 15\n"
            "tap btnNegociar\nwait-for NegociacionViewP1 15\n"
            "expect-text lblContrato \"1 año\"\ntap btnContratoMas\n"
            "expect-text lblContratoMod \"+1 años\"\n"
            "tap btnRealizarOfertaP1\nwait-gone imgTransicion 15\nalert-tap 0\n"
            "expect NegociacionViewP2\n"
            "expect-text lblClausula \"25.400.000€\"\n"
            "tap btnClausulaMenos\nexpect-text lblClausulaMod \"-100.000€\"\n"
            "type txt_comentariosPost \"Te lo cuido bien\"\nreturn txt_comentariosPost\n"
            "shot " +
            talksShot.string() +
            "\n"
            "tap btnRealizarOfertaP2\nwait-gone imgTransicion 15\nalert-tap 0\n"
            "expect-not NegociacionViewP2\n"
            "wait-for \"Unai Beristain\" 15\n"
            "tap btnAtras\nwait-for btnOferRecibidas 15\ntap btnOferRecibidas\n"
            "wait-for \"Eneko Olano\" 15\nexpect \"Aimar Oroz\"\n"
            "tap-row tablaOfertas 0 1\nwait-for btnAceptarOfer 15\n"
            "expect-text lblJugador \"Aimar Oroz\"\nexpect btnRechazarOfer\n"
            "expect-not btnEliminar\nshot " +
            offerShot.string() +
            "\n"
            "tap btnSeguir\nwait-for txt_comentOferRec 15\n"
            "type txt_comentOferRec \"Por diez millones es tuyo\"\nreturn txt_comentOferRec\n"
            "tap btnEnviarOferRec\nwait-gone imgTransicion 15\nalert-tap 0\n"
            "expect-not NegociacionView\n"
            "wait-for \"Eneko Olano\" 15\nexpect-not btnSeguir\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(searchShot));
    EXPECT_TRUE(fs::exists(talksShot));
    EXPECT_TRUE(fs::exists(offerShot));
    auto& server = world.server();
    ASSERT_TRUE(server.lastTo("mercado_iphone.php"));
    // Row 4 of the picker, "Delanteros", is sent as position 4. This is the last search, so the
    // goalkeepers' list shown first doesn't count here.
    EXPECT_EQ(server.lastTo("mercado_iphone.php")->field("posicion"), "4");
    ASSERT_TRUE(server.lastTo("mercado_fichaje_iphone.php"));
    EXPECT_EQ(server.lastTo("mercado_fichaje_iphone.php")->field("jugador"), "71");
    ASSERT_TRUE(server.lastTo("mercado_negocio_club_iphone.php"));
    // One year on the contract and one more from btnContratoMas are sent as the sum, "2", and not
    // as the change.
    EXPECT_EQ(server.lastTo("mercado_negocio_club_iphone.php")->field("in_contrato"), "2");
    const auto offer = server.lastTo("mercado_enviar_oferta_iphone.php");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->field("identificador"), "e7101");
    // The clause of 25.400.000 less the 100.000 of one tap on btnClausulaMenos. The server gets
    // both the resulting sum and, in in_clausula_a, the signed difference, as plain digits without
    // the dots shown on screen.
    EXPECT_EQ(offer->field("in_clausula"), "25300000");
    EXPECT_EQ(offer->field("in_clausula_a"), "-100000");
    EXPECT_EQ(offer->field("comentarios"), "Te lo cuido bien");
    const auto answer = server.lastTo("mercado_negociar_oferta_iphone.php");
    ASSERT_TRUE(answer);
    // The answer names the offer by identificador and, separately, by id_com; both must be those
    // of Aimar Oroz's offer, which is row 1 of the list.
    EXPECT_EQ(answer->field("identificador"), "602");
    EXPECT_EQ(answer->field("id_com"), "3602");
    EXPECT_EQ(answer->field("comentarios"), "Por diez millones es tuyo");
    // Fetched when the offers received are opened and again after the answer, so the list doesn't
    // keep its state from before.
    EXPECT_EQ(server.countTo("mercado_ofer_rec_iphone.php"), 2u);
    EXPECT_EQ(server.lastTo("mercado_ofer_rec_iphone.php")->field("estado"), "-1");
}
// ----

// ---- A player bought in the player shop in a scripted run
TEST(CommandLineDemo, APlayerIsBoughtInTheShopSellingOneOfTheSquad) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path shopShot = screenPicture("Mercado2Script.png");
    const fs::path saleShot = screenPicture("Mercado2CompraScript.png");

    // Gorka Iraizoz for 2.400.000 with Unai Lekue sold for 2.600.000: money
    // back. Then a limited edition for crests the manager lacks.
    const ClientRun run = runDemoScript(
        world, "shop.zvs",
        "wait-for btnClose 15\ntap btnClose\n"
        "tap btnMercado\nwait-for \"Xabier Etxeita\" 15\nexpect \"3 Unidades restantes\"\n"
        "expect-text lblFichas \"18\"\nexpect-text lblFichasMax \"25\"\nexpect lblCuentaAtras\n"
        "shot " +
            shopShot.string() +
            "\n"
            "tap-row tablaJugadores 1 0\ntap btnComprarDinero\nwait-for PopupView 5\n"
            "expect-text lblPopupNomJug \"Gorka Iraizoz\"\n"
            "tap btnPopupDesplegable1\npick myPickerView 0 3\ntap \"Done\"\n"
            "expect-text lblPopupPrecioFinal \"200.000 €*\"\nshot " +
            saleShot.string() +
            "\n"
            "tap btnPopupAceptar\nwait-for FB_PubliView 15\n"
            "expect-text txtPubli1 \"¡Nuevo fichaje!\"\ntap btnSkip2\nwait-gone FB_PubliView 5\n"
            "expect-text lblFichas \"19\"\n"
            "tap btnComprarEscudos\nsheet-tap \"Aceptar\"\nwait-for AlertView 15\n"
            "tap btnAlertAceptar\nwait-for DescatalogedView 5\n");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(shopShot));
    EXPECT_TRUE(fs::exists(saleShot));
    // The same page serves the catalogue and the purchases, so the three requests are told apart
    // by their fields and their order.
    const auto purchases = world.server().requestsTo("mercado_iphone.php");
    ASSERT_EQ(purchases.size(), 3u);
    EXPECT_FALSE(purchases[0].hasField("jugador")) << "the desk's catalogue";
    EXPECT_EQ(purchases[1].field("jugador"), "1");
    // The button decides the type: btnComprarDinero sends "2" and, in the request after it,
    // btnComprarEscudos sends "3".
    EXPECT_EQ(purchases[1].field("tipo"), "2");
    EXPECT_EQ(purchases[1].field("venta1"), "20");
    // Only one player was offered in exchange, so the second sale goes out as "0". In money,
    // 2.400.000 to pay less 2.600.000 for the sale leaves the 200.000 that the popup shows.
    EXPECT_EQ(purchases[1].field("venta2"), "0");
    EXPECT_EQ(purchases[2].field("jugador"), "14");
    EXPECT_EQ(purchases[2].field("tipo"), "3");
}
// ----

// ---- The drawing library, opened only when first needed
// The libraries a run loaded, as the dynamic loader itself logs them
// (LD_DEBUG=files in the client's environment): each line that loads one
// names its file, then who needed or opened it.
ClientRun runLoggingLoads(const std::function<ClientRun()>& run) {
    // Set in this process, because spawnClient copies the environment at the moment it starts the
    // child. `run` must therefore start the client inside the call. The loader writes its log to
    // stderr, so it ends up in the result's err among the client's own messages.
    setenv("LD_DEBUG", "files", 1);
    ClientRun result = run();
    // Taken out again, so that children started later don't fill their logs with loader lines.
    unsetenv("LD_DEBUG");
    return result;
}

// Counts the lines that report a load of the library, which is looked for as a part of the file
// name: "libSDL2_ttf" also finds a name with a version behind it. A library opened twice by
// separate loads gives two lines and counts as 2.
int timesLoaded(const std::string& loaderLog, const std::string& library) {
    int n = 0;
    std::istringstream lines(loaderLog);
    for (std::string line; std::getline(lines, line);) {
        // Only the text from "file=" to the next " [" is searched for the name. In
        // "file=libssl.so.3 [0];  needed by libcurl.so.4 [0]" that is "file=libssl.so.3", so the
        // line counts for libssl and not for libcurl, which merely asked for it.
        const auto file = line.find("file=");
        const auto end = line.find(" [", file);
        // The log mixes loader lines with the client's own, and those without this form are passed
        // over. With no "file=", the second search starts at npos and finds nothing either.
        if (file == std::string::npos || end == std::string::npos) {
            continue;
        }
        // A "relocation dependency" line notes a library already loaded.
        if (line.substr(file, end - file).find(library) != std::string::npos &&
            (line.find("needed by", end) != std::string::npos ||
             line.find("dynamically loaded by", end) != std::string::npos) &&
            line.find("relocation dependency", end) == std::string::npos) {
            ++n;
        }
    }
    return n;
}

// Parts of file names for timesLoaded. The plain SDL library is written with its "-2.0.so",
// because "libSDL2" alone would also match the ttf and image libraries.
const char* const kDrawingLibraries[] = {"libzarvo-render.so", "libSDL2-2.0.so", "libSDL2_ttf",
                                         "libSDL2_image", "liblitehtml"};

// Matched as a whole by the scripts and by the harness's isVisible, so it must be the same as the
// client's Spanish text to the letter.
const char* const kMaintenance =
    "Cerrado por mantenimiento, estamos trabajando para seguir mejorando el juego. En breve "
    "volveremos a estar operativos.";

// The pixels where two pictures differ, alpha included.
int differingPixels(const testing::Picture& a, const testing::Picture& b) {
    int n = 0;
    // Runs to the larger height and width of the two, so no part of the bigger picture is passed
    // over when the sizes differ.
    for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
            n += a.at(x, y) == b.at(x, y) && a.alphaAt(x, y) == b.alphaAt(x, y) ? 0 : 1;
        }
    }
    return n;
}

TEST(CommandLineDemo, AHeadlessRunToTheHomeDeskLoadsNoDrawingLibrary) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});

    // A script without a shot step and a run without --screenshot: the run reads and checks the
    // desk's texts but has no reason to draw.
    const ClientRun run = runLoggingLoads([&] {
        return runDemoScript(world, "to-home.zvs",
                             "wait-for btnClose 15\n"
                             "expect-text lblPresupuesto \"1.200.000 €\"\n");
    });

    ASSERT_EQ(run.status, 0) << run.err;
    // The control for the checks below. The client does load libcurl, so a count of 0 here means
    // that the log wasn't captured, and then the zeros for the drawing libraries would prove
    // nothing.
    ASSERT_GT(timesLoaded(run.err, "libcurl"), 0) << "no loader log:\n" << run.err;
    for (const char* library : kDrawingLibraries) {
        EXPECT_EQ(timesLoaded(run.err, library), 0) << library;
    }
}

TEST_F(CommandLineRun, AScreenshotOpensTheDrawingLibraryOnceAndDrawsAsTheLinkedRenderer) {
    // This answer to the first request leads the client to the maintenance message, a still page
    // that can be compared pixel by pixel.
    h.server().reply("url_iphone.php", server::Reply::json(server::Json{{"salida", "0"}}));
    const fs::path shot = h.dataDir() / "maintenance.png";
    auto args = base();
    // The script's shot and the run's own screenshot go to one file. The picture that is compared
    // later is the one written last.
    args.insert(args.end(), {"--script",
                             writeScript("wait-for \"" + std::string(kMaintenance) +
                                         "\" 15\nshot " + shot.string() + "\n")
                                 .string(),
                             "--screenshot", shot.string()});

    const ClientRun run = runLoggingLoads([&] { return runClient(h.dataDir(), args); });

    ASSERT_EQ(run.status, 0) << run.err;
    // Two pictures (the script's and the run's) and one opening.
    EXPECT_EQ(timesLoaded(run.err, "libzarvo-render.so"), 1) << run.err;
    // A library that the drawing library itself needs: loaded once along with it, not again for
    // the second picture.
    EXPECT_EQ(timesLoaded(run.err, "libSDL2_ttf"), 1);

    // The same view drawn by the renderer linked into this test.
    testing::AppHarness app;
    // The harness has a server of its own, so the maintenance answer has to be given here as well,
    // and before launch, when the client asks for it.
    app.server().reply("url_iphone.php", server::Reply::json(server::Json{{"salida", "0"}}));
    testing::AppHarness::Launch spanish;
    // The same language as in base(); with another one the texts, and so the pixels, would differ.
    spanish.language = "es";
    app.launch(spanish);
    app.advance(1.0);
    // Makes sure that the page is really up before it is drawn. Otherwise the comparison could
    // fail for showing two different pages and not for a difference in drawing.
    ASSERT_TRUE(app.isVisible("\"" + std::string(kMaintenance) + "\""));
    const testing::Picture written(shot), drawnHere(app.screenshot("linked.png"));
    ASSERT_TRUE(written.ok()) << written.error();
    ASSERT_TRUE(drawnHere.ok()) << drawnHere.error();
    // The sizes are checked apart from the pixels, so a picture of the wrong size is reported as
    // such.
    EXPECT_EQ(written.width(), 320);
    EXPECT_EQ(written.height(), 480);
    EXPECT_EQ(differingPixels(written, drawnHere), 0)
        << "the program's picture differs from the linked renderer's";
}

// Without the library beside the program the run says why and goes on
// without pictures: the script still passes, only the screenshot fails.
TEST_F(CommandLineRun, AMissingDrawingLibraryIsNamedAndOnlyTheScreenshotFails) {
    h.server().reply("url_iphone.php", server::Reply::json(server::Json{{"salida", "0"}}));
    // A folder of its own, in which the program has no drawing library beside it.
    const fs::path alone = h.dataDir() / "alone" / "zarvo";
    fs::create_directories(alone.parent_path());
    // A link where it can be (the program is large under the sanitizers).
    std::error_code linked;
    // A hard link is the program itself under a second path, where a symbolic link could be
    // followed back to the folder that does hold the library. The form with an error code doesn't
    // throw: a link across file systems fails, and the copy takes its place.
    fs::create_hard_link(ZARVO_CLIENT_BINARY, alone, linked);
    if (linked) {
        fs::copy_file(ZARVO_CLIENT_BINARY, alone);
    }
    const fs::path shot = h.dataDir() / "none.png";
    auto args = base();
    args.insert(args.end(),
                {"--script",
                 writeScript("wait-for \"" + std::string(kMaintenance) + "\" 15\n").string(),
                 "--screenshot", shot.string()});

    // The path is handed over as the program to start; `alone` lives until the test ends, so the
    // pointer stays good for the call.
    const ClientRun run = runClient(h.dataDir(), args, alone.c_str());

    // The script's step passes, yet the status is 1: a screenshot that was asked for and not made
    // fails the run.
    EXPECT_EQ(run.status, 1) << run.err;
    // The message must hold the full path that was tried, in the program's own folder, which also
    // shows that no library from elsewhere was taken.
    EXPECT_NE(run.err.find("drawing: cannot load " +
                           (alone.parent_path() / "libzarvo-render.so").string()),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Could not write the screenshot"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(shot));
}
// ----

// ---- A challenge launched from the home desk, then from a rival's card, in a scripted run
TEST(CommandLineDemo, AChallengeIsPlayedFromTheRivalsListAndFromARivalsCard) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path rivalsShot = screenPicture("PartidosScript.png");
    const fs::path resultShot = screenPicture("LanzarRetoScript.png");
    const fs::path homeShot = screenPicture("LanzarRetoPitch1Script.png");
    const fs::path awayShot = screenPicture("LanzarRetoPitch2Script.png");

    // The first rival is challenged from the list: its result panel, then
    // the score, and both teams' pitches behind the tabs. Back brings the
    // list again; a shake reloads it. The second rival's card challenges it.
    const ClientRun run = runDemoScript(
        world, "challenge.zvs",
        "wait-for btnClose 15\ntap btnClose\n"
        "tap btnPartidos\nwait-for tablaPartidos 15\nexpect \"Rayo Pruebas\"\n"
        "expect-text lblEF \"78%\"\nshot " +
            rivalsShot.string() +
            "\n"
            "tap btnPartido\nwait-for FBPublicarView 15\nexpect \"¡Victoria!\"\n"
            "tap btnSkip2\nwait-gone FBPublicarView 15\n"
            "expect-text lblGoles \"3-1\"\nexpect \"¡Has ganado!\"\nshot " +
            resultShot.string() +
            "\n"
            "scroll scrollGeneral 0 200\nwait 1\nexpect \"Markel Azpiri\"\nshot " +
            homeShot.string() +
            "\n"
            "tap btnVerE2\nwait 1\nexpect-text lblFisico \"71%\"\nshot " +
            awayShot.string() +
            "\n"
            "tap btnAtras\nwait-for tablaPartidos 15\nshake\nwait 1\n"
            "scroll tablaPartidos 0 135\nwait 1\ntap btnFicha\nwait-for tablaFE 15\n"
            "expect \"Deportivo Ensayo\"\ntap btnJugar\nwait-for FBPublicarView 15\n"
            "tap btnSkip2\nexpect \"Deportivo Ensayo\"\n"
            "tap btnAtras\nwait-for tablaFE 15\nexpect \"Deportivo Ensayo\"\n");

    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& shot : {rivalsShot, resultShot, homeShot, awayShot}) {
        EXPECT_TRUE(fs::exists(shot)) << shot;
    }
    // Two challenges, one from the list and one from a card. The first names rival 2002 and the
    // second 2003, each with that rival's own juego_rival, so a value left over from the first
    // match would be noticed.
    const auto challenges = world.server().requestsTo("partidos_lanzar_reto_iphone.php");
    ASSERT_EQ(challenges.size(), 2u);
    EXPECT_EQ(challenges[0].field("id_usuario1"), "1001");
    EXPECT_EQ(challenges[0].field("id_usuario2"), "2002");
    EXPECT_EQ(challenges[0].field("juego_rival"), "2");
    EXPECT_EQ(challenges[1].field("id_usuario2"), "2003");
    EXPECT_EQ(challenges[1].field("juego_rival"), "22");
    // The desk's list, the way back's and the shake's.
    const auto lists = world.server().requestsTo("partidos_iphone.php");
    ASSERT_EQ(lists.size(), 3u);
    // Only the reload by shaking is checked for cambia_juego; it is the last of the three list
    // requests.
    EXPECT_EQ(lists[2].field("cambia_juego"), "1");
    // The card, then the card again on the way back from its match.
    const auto cards = world.server().requestsTo("ficha_equipo_iphone.php");
    ASSERT_EQ(cards.size(), 2u);
    // The way back from the match asks for the same rival's card again, 2003, and not for the one
    // challenged first.
    EXPECT_EQ(cards[1].field("id_usuario_ficha"), "2003");
}
// ----

// ---- The match-day result, the score history and the rankings in a scripted run
// From the second desk: the last match-day, a step back and its receipts; the
// score history's November with a played match-day opened; the rankings, the
// friends kind, the next page and a manager's card.
TEST(CommandLineDemo, TheResultsTheHistoryAndTheRankingsOpenFromTheSecondDesk) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path resultShot = screenPicture("EnfrentamientoScript.png");
    const fs::path historyShot = screenPicture("HcoPuntuacionesScript.png");
    const fs::path rankingShot = screenPicture("RankingScript.png");

    // The pages are recognised by their points: 37 for the last match-day, 42 for the one before,
    // 24 for the one opened from the history. Scrolling svTablas by 960 is three times the
    // picture's width of 320, which brings November into view.
    const ClientRun run = runDemoScript(
        world, "results.zvs",
        "wait-for btnClose 15\ntap btnClose\n"
        "tap btnEquipo\nwait-for equipoView 3\n"
        "tap btnUltJornada\nwait-for mainView 15\nexpect \"37 puntos\"\nshot " +
            resultShot.string() +
            "\n"
            "tap btnJornadaMenos\nwait-for \"42 puntos\" 15\nexpect btnJornadaMas\n"
            "tap btnMasReca\nwait-for tablaRecaudaciones 3\ntap btnMenosReca\nwait 1\n"
            "tap btnAtras\nwait-for equipoView 3\n"
            "tap btnCalendario\nwait-for svTablas 15\nexpect-text lblPtsTotales \"134 Pts.\"\n"
            "scroll svTablas 960 0\nwait 1\nexpect \"Noviembre\"\nshot " +
            historyShot.string() +
            "\n"
            "tap-row tablaDatos2 0 0\nwait-for mainView 15\nexpect \"24 puntos\"\n"
            "tap btnAtras\nwait-for svTablas 15\nexpect \"Noviembre\"\n"
            "tap btnAtras\nwait-for equipoView 3\ntap btnAtras\nwait-for btnClub 3\n"
            "tap btnClub\nwait-for clubView 3\n"
            "tap btnRanking\nwait-for tablaJugadores 15\nexpect \"Txuri Urdin FC\"\nshot " +
            rankingShot.string() +
            "\n"
            "segment scRanking 1\nwait-for \"Ane Etxeberria\" 15\n"
            "segment scRanking 0\nwait-for \"Txuri Urdin FC\" 15\n"
            "tap btnNext\nwait-for \"Zarvo Club\" 15\n"
            "tap btnBack\nwait-for \"Txuri Urdin FC\" 15\n"
            "tap-row tablaJugadores 0 0\nwait-for tablaFE 15\n");

    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& shot : {resultShot, historyShot, rankingShot}) {
        EXPECT_TRUE(fs::exists(shot)) << shot;
    }
    const auto matchDays = world.server().requestsTo("enfrentamiento_iphone.php");
    ASSERT_EQ(matchDays.size(), 3u);
    // Opened from the desk, the request names no match-day and leaves the choice to the server.
    EXPECT_FALSE(matchDays[0].hasField("jornada"));
    // One step back with btnJornadaMenos asks for match-day 11, and the row tapped in the history
    // asks for 10, so both ways of choosing reach the same page.
    EXPECT_EQ(matchDays[1].field("jornada"), "11");
    EXPECT_EQ(matchDays[2].field("jornada"), "10");
    const auto rankings = world.server().requestsTo("ranking_iphone.php");
    // One request for the opening and one for each of the four changes: friends, back to the
    // general kind, next page, previous page.
    ASSERT_EQ(rankings.size(), 5u);
    EXPECT_EQ(rankings[1].field("am"), "1");
    // The friends' ranking carries an amigos field; only its presence is checked, not what it
    // holds.
    EXPECT_TRUE(rankings[1].hasField("amigos"));
    EXPECT_EQ(rankings[2].field("pais"), "0");
    EXPECT_EQ(rankings[3].field("pagina"), "2");
    EXPECT_EQ(rankings[4].field("pagina"), "1");
    ASSERT_TRUE(world.server().lastTo("ficha_equipo_iphone.php"));
    // Row 0 of the first page is manager 2002. He is tapped after paging forward and back, so the
    // row must belong to the page shown and not to the second one.
    EXPECT_EQ(world.server().lastTo("ficha_equipo_iphone.php")->field("id_usuario_ficha"), "2002");
}
// ----

// ---- A facility's takings collected and a job done, in a scripted run
TEST(CommandLineDemo, AFacilityIsCollectedAndAJobDone) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path facilitiesShot = screenPicture("InstalacionesScript.png");
    const fs::path catalogueShot = screenPicture("InstalacionesItemsScript.png");
    const fs::path resultShot = screenPicture("TrabajoFinScript.png");

    // The stadium shop's takings collected; the catalogue of the free plot
    // looked at and closed. Then the first job of the own rank, its result
    // accepted and the rank's jobs fetched again.
    const ClientRun run = runDemoScript(
        world, "facilities-jobs.zvs",
        "wait-for btnClose 15\ntap btnClose\n"
        "tap btnInstalaciones\nwait-for \"Tienda del estadio\" 15\n"
        "expect-text btnRecoger \"Recoger 12.000€\"\ntap btnRecoger\nwait-gone btnRecoger 15\n"
        "expect \"Aparcamiento\"\nshot " +
            facilitiesShot.string() +
            "\n"
            "scroll tablaInst 0 271\nwait 1\ntap btnConstruir\nwait-for viewItems 15\nexpect \"Quiosco\"\nshot " +
            catalogueShot.string() +
            "\n"
            "tap btnCancelar\nwait-gone viewItems 15\ntap btnAtras\n"
            "wait-for btnTrabajos 15\ntap btnTrabajos\nwait-for \"Ojear a los juveniles\" 15\n"
            "tap btnDoJob\nwait-for AnimacionView 15\nwait-for TrabajoFinView 15\n"
            "wait-for \"+1.500\" 15\nexpect \"+40\"\nshot " +
            resultShot.string() +
            "\n"
            "tap btnFinAceptar\nwait-gone TrabajoFinView 15\n"
            "wait-for \"Ojear a los juveniles\" 15\n");

    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& shot : {facilitiesShot, catalogueShot, resultShot}) {
        EXPECT_TRUE(fs::exists(shot)) << shot;
    }
    auto& server = world.server();
    const auto facilities = server.requestsTo("instalaciones_iphone.php");
    // Two requests: the opening and the collection. Looking at the catalogue of the free plot and
    // closing it sends nothing to this page.
    ASSERT_EQ(facilities.size(), 2u);
    EXPECT_EQ(facilities[0].field("id_categoria"), "1");
    EXPECT_EQ(facilities[1].field("id_categoria"), "1");
    // The collection goes to the same page as the list, marked by the facility's id, and keeps the
    // category that was open.
    EXPECT_EQ(facilities[1].field("id_instalacion_recoger"), "11");
    const auto job = server.lastTo("trabajos_realizar_iphone.php");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->field("trabajo"), "T201");
    // The desk's list, then the own rank's again after the result.
    const auto lists = server.requestsTo("trabajos_iphone.php");
    ASSERT_EQ(lists.size(), 2u);
    // The first list leaves the rank to the server; the one after the result names it, so the
    // manager stays on the rank he was looking at.
    EXPECT_FALSE(lists[0].hasField("id_nivel"));
    EXPECT_EQ(lists[1].field("id_nivel"), "2");
}
// ----
TEST(CommandLineDemo, TheBankMembersTicketsAndFinancesOpenFromTheSecondDesk) {
    Harness world(Harness::Options{true, ZARVO_DEMO_WORLD_DIR});
    const fs::path bankShot = screenPicture("BancoScript.png");
    const fs::path friendsShot = screenPicture("SociosFBScript.png");
    const fs::path ticketsShot = screenPicture("EntradasScript.png");
    const fs::path financesShot = screenPicture("FinanzasScript.png");

    // 1.000 deposited, then more withdrawn than the bank holds, which offers
    // the board shop; the friends who play; two euros more for the main
    // stand; the finances of the third match-day, opened by name.
    const ClientRun run = runDemoScript(
        world, "office.zvs",
        "wait-for btnClose 15\ntap btnClose\n"
        "tap btnClub\nwait-for btnBanco 15\ntap btnBanco\nwait-for btnRealizar1 15\n"
        "expect-text lblDineroBanco \"250.000€\"\n"
        "type txtFieldIn 1000\ntap btnRealizar1\nwait-for AlertView 15\n"
        "expect-text txtDesc1 \"Ingreso realizado. El banco se ha quedado su comisión.\"\n"
        "wait 1\nexpect-text lblPresupuesto \"1.199.000 €\"\ntap btnAlertCerrrar\n"
        "expect-text lblDineroBanco \"250.900€\"\nshot " +
            bankShot.string() +
            "\n"
            "type txtFieldOut 5000000\ntap btnRealizar2\nwait-for btnAlertAceptar 15\n"
            "tap btnAlertAceptar\nwait-for tablaDirectiva 15\ntap btnAtras\n"
            "wait-for btnAlertCerrrar 15\ntap btnAlertCerrrar\ntap btnAtras\n"
            "wait-for btnSocios 15\ntap btnSocios\nwait-for btnCaptaSocios 15\n"
            "expect \"340 Socios\"\ntap-row tablaSocios 0 0\nwait-for \"Ane Goikoetxea\" 15\n"
            "expect-text lblRanking \"7º\"\nwait 1\nshot " +
            friendsShot.string() +
            "\n"
            "tap btnAtras\nwait-for btnCaptaSocios 15\ntap btnAtras\n"
            "wait-for btnEntradas 15\ntap btnEntradas\nwait-for \"Tribuna\" 15\n"
            "tap btnMas\nwait-for ModEntradasView 15\ntap btnPrecioMas\ntap btnPrecioMas\n"
            "expect-text lblPrecioInc \"+2€\"\nshot " +
            ticketsShot.string() +
            "\n"
            "tap btnAceptarMod\nwait-gone imgTransicion 15\nexpect-not ModEntradasView\ntap btnAtras\n"
            "wait-for btnEntradas 15\nopen FinanzasViewController\nwait-for tablaDatos 15\n"
            "expect-text lblBalance \"294.660€\"\nsegment scIngGas 1\nwait-for \"-310000€\" 15\n"
            "tap btnTemporada\npick myPickerView 0 3\ntap \"Done\"\n"
            "wait-for \"Jornada 3 · 14/09\" 15\nshot " +
            financesShot.string() + "\n");

    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& shot : {bankShot, friendsShot, ticketsShot, financesShot}) {
        EXPECT_TRUE(fs::exists(shot)) << shot;
    }
    auto& server = world.server();
    // The opening, the deposit and the withdrawal. The deposit of 1.000 takes the budget to
    // 1.199.000 but the bank only from 250.000 to 250.900, as 100 stay with the bank. The
    // withdrawal of 5.000.000 is sent to the server although it exceeds that, and the answer leads
    // to the board shop.
    const auto operations = server.requestsTo("banco_iphone.php");
    ASSERT_EQ(operations.size(), 3u);
    EXPECT_EQ(operations[1].field("ingreso"), "1");
    EXPECT_EQ(operations[1].field("mete"), "1000");
    EXPECT_EQ(operations[2].field("retirar"), "5000000");
    EXPECT_EQ(server.countTo("socios_fb_iphone.php"), 1u);
    const auto price = server.lastTo("estadio_iphone.php");
    ASSERT_TRUE(price);
    // The new price is sent, not the change: two taps show "+2€" and the server gets 32, up from
    // 30.
    EXPECT_EQ(price->field("precioMod"), "32");
    EXPECT_EQ(price->field("entrada"), "1");
    const auto finances = server.requestsTo("finanzas_iphone.php");
    ASSERT_EQ(finances.size(), 3u);
    // Changing between income and expenses asks again with match-day 0; only the choice in the
    // picker sends a number, the 3 of its row.
    EXPECT_EQ(finances[1].field("jornada_sel"), "0");
    EXPECT_EQ(finances[2].field("jornada_sel"), "3");
}

TEST_F(CommandLineRun, AFailingStepEndsWithOneAndNamesTheLine) {
    auto args = base();
    args.push_back("--script");
    args.push_back(
        writeScript("wait-for imgLoading 15\nexpect \"Texto que no existe\"\n").string());

    const ClientRun run = runClient(h.dataDir(), args);

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Script failed at line 2"), std::string::npos) << run.err;
}

TEST_F(CommandLineRun, UsageErrorsSayWhyAndStartNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // One option the client doesn't know and one known option whose file isn't there. Both are
    // refused as usage errors, with status 2.
    const std::vector<Case> cases = {
        {{"--no-such-option"}, "unknown option --no-such-option"},
        {{"--config", (h.dataDir() / "absent.plist").string()}, "--config: no such file"},
    };
    for (const auto& c : cases) {
        const ClientRun run = runClient(h.dataDir(), c.args);

        EXPECT_EQ(run.status, 2) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // Neither reason contains "--data-dir", so finding it shows that the list of options was
        // printed too.
        EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
    }
    EXPECT_EQ(h.server().countTo("url_iphone.php"), 0u);
}

// A configuration that cannot serve start-up still gives the no-connection
// message, and one log line says what is wrong with which file.
TEST_F(CommandLineRun, ABadConfigurationIsNamedInTheLog) {
    struct Case {
        std::string name;
        std::string bytes; // empty: the path is a folder
        std::string problem;
    };
    // Five ways to fail, with the words the log must hold: a dictionary without the key, a list
    // cut off, a list whose root is an array, bytes that are no list, and a folder in place of a
    // file. The cut after 60 characters falls right behind the opening plist tag, so no dictionary
    // has begun. The garbage is given with its length, 10, because a plain C string would end at
    // its first zero byte.
    const std::vector<Case> cases = {
        {"no-key.plist",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>app_id_fb</key>"
         "<string>1</string></dict></plist>",
         "has no url_game"},
        {"truncated.plist", configFor(h.server().host()).substr(0, 60), "not a property list"},
        {"array.plist",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array>"
         "</plist>",
         "not a dictionary"},
        {"garbage.plist", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a property list"},
        {"folder.plist", "", "cannot be read"},
    };
    // Written once for the five cases. The message is English, which is why the runs below ask for
    // "en" and don't use base().
    const fs::path script =
        writeScript("wait-for \"Please, check your Internet connection.\" 15\n");
    for (const auto& c : cases) {
        const fs::path file = h.dataDir() / c.name;
        // Empty bytes stand for the folder case, so a case with an empty file can't be written in
        // this table.
        if (c.bytes.empty()) {
            fs::create_directory(file);
        } else {
            std::ofstream(file, std::ios::binary) << c.bytes;
        }
        const ClientRun run =
            runClient(h.dataDir(), {"--headless", "--config", file.string(), "--data-dir",
                                    (h.dataDir() / "run").string(), "--language", "en", "--script",
                                    script.string()});

        // The status is 0 because the script waits for the no-connection message and finds it: a
        // bad configuration doesn't end the run by itself.
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        // File and problem are looked for as one text, so they must stand together on the same
        // line.
        const std::string line = "configuration " + file.string() + ": " + c.problem;
        EXPECT_NE(run.err.find(line), std::string::npos) << c.name << "\n" << run.err;
    }
    EXPECT_EQ(h.server().countTo("url_iphone.php"), 0u);
}

// A signal ends the client while its bootstrap request is held by a server
// that never answers: promptly, through the termination path, and never as a
// passed script.
TEST_F(CommandLineRun, ASignalEndsABlockedRunPromptlyAndNeverAsAPass) {
    SilentServer silent;
    // A port of 0 means the socket couldn't be set up; the client would then fail to connect at
    // once and never be held.
    ASSERT_NE(silent.port(), 0);
    // Points the client to the silent server in place of the harness's, which would answer.
    ASSERT_TRUE(
        platform::foundation::Files::writeAtomically(config(), configFor(silent.host()), 0600));
    // The 30 seconds are far longer than the test takes, so the script doesn't run out before the
    // signal comes.
    const fs::path script = writeScript("wait-for lblVersion 30\n");
    for (const int signal : {SIGINT, SIGTERM}) {
        // A data folder for each signal, so the second round doesn't look at files that the first
        // one left or removed.
        const fs::path data = h.dataDir() / ("run-" + std::to_string(signal));
        // A planted file that stands for a cached picture. If it is gone afterwards, the client
        // cleared its cache on the way out.
        const fs::path cached = data / "caches" / "escudo.png";
        fs::create_directories(cached.parent_path());
        std::ofstream(cached) << "png";
        auto args = base();
        // Element 4 of base() is the value after --data-dir.
        args[4] = data.string();
        args.insert(args.end(), {"--script", script.string()});

        const pid_t pid = spawnClient(h.dataDir(), args);
        ASSERT_GT(pid, 0);
        // Gives the client time to start, install its signal handling and send the request. A
        // signal that came earlier would end it before it is blocked.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Counted from the signal: the held request would keep it for 60 s, while
        // the sanitizers' exit work on a loaded machine takes part of a second.
        const double signalled = realSeconds();
        kill(pid, signal);
        const ClientRun run = waitForClient(pid, h.dataDir(), signalled);

        // The shell's convention: 130 for SIGINT and 143 for SIGTERM. The client has to exit with
        // this number itself, since a child killed directly by the signal would give -1 here.
        EXPECT_EQ(run.status, 128 + signal) << run.err;
        // The seconds run from the signal and not from the start, so the one-second sleep isn't
        // part of them.
        EXPECT_LT(run.seconds, 2.0) << run.err;
        // The termination path ran: the image cache emptied; nothing had
        // changed in the defaults, so no file was written for them.
        EXPECT_FALSE(fs::exists(cached));
        EXPECT_FALSE(fs::exists(data / "defaults.json"));
    }
}

TEST_F(CommandLineRun, TheFixtureServerSaysWhatIsWrongWithItsPort) {
    // No number at all, one above the range and one below it. The refused text is repeated in
    // quotes in the message, so "-1" must be taken as the port's value and not as another option.
    for (const std::string port : {"abc", "70000", "-1"}) {
        // The same runner starts the fixture server's program. It would serve on and never end if
        // it accepted the port, so the test rests on the refusal.
        const ClientRun run = runClient(h.dataDir(), {"--port", port}, ZARVO_FIXTURE_BINARY);

        EXPECT_EQ(run.status, 2) << port;
        EXPECT_NE(run.err.find("--port must be a number from 0 to 65535, not \"" + port + "\""),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(CommandLineRun, TheFixtureServerNamesTheOptionItCannotTake) {
    // A misspelt option, a value standing alone, and an option that lacks its value. The second is
    // called an unknown option as well, so a bare port number isn't silently taken or ignored.
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--prot", "8080"}, "unknown option \"--prot\""},
        {{"8080"}, "unknown option \"8080\""},
        {{"--world"}, "--world needs a value"},
    };
    for (const auto& c : cases) {
        const ClientRun run = runClient(h.dataDir(), c.args, ZARVO_FIXTURE_BINARY);

        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // The reason alone isn't enough: the usage text must follow it in the same log.
        EXPECT_NE(run.err.find("usage: zarvo-fixture-server"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace zarvo::shell

