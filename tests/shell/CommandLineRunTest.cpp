// The client program run the way `make run` and scripted runs use it: headless,
// against the fixture server, with a script and a screenshot.
#include "platform/foundation/Files.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace zarvo::shell {
namespace {

namespace fs = std::filesystem;
using testing::Harness;

struct ClientRun {
    int status = -1;
    std::string err;
};

// Runs the client with the arguments, stderr into a file; the exit status back.
ClientRun runClient(const fs::path& dir, std::vector<std::string> args) {
    const fs::path errFile = dir / "stderr.txt";
    std::vector<std::string> argv{ZARVO_CLIENT_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ClientRun run;
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.err = platform::foundation::Files::readAll(errFile).value_or("");
    return run;
}

class CommandLineRun : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string plist =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>url_game</key><string>" +
            h.server().host() + "</string></dict></plist>\n";
        ASSERT_TRUE(platform::foundation::Files::writeAtomically(config(), plist, 0600));
    }
    fs::path config() const { return h.dataDir() / "config.plist"; }
    fs::path writeScript(const std::string& text) const {
        const fs::path p = h.dataDir() / "steps.zvs";
        std::ofstream(p) << text;
        return p;
    }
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
    args.insert(args.end(),
                {"--script", writeScript("wait-for imgLoading 15\nexpect lblVersion\n").string(),
                 "--screenshot", shot.string()});

    const ClientRun run = runClient(h.dataDir(), args);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(h.server().countTo("url_iphone.php"), 1u);
    ASSERT_EQ(h.server().countTo("textos_secciones_iphone.php"), 1u);
    EXPECT_EQ(h.server().lastTo("textos_secciones_iphone.php")->field("idioma"), "es");
    // What the program logged went through the redactor.
    EXPECT_EQ(run.err.find(h.server().lastTo("url_iphone.php")->field("deviceuid")),
              std::string::npos);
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

TEST_F(CommandLineRun, AnUnknownOptionIsAUsageError) {
    const ClientRun run = runClient(h.dataDir(), {"--no-such-option"});

    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
}

} // namespace
} // namespace zarvo::shell
