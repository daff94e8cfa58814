// Start-up: the client launched headless until it shows the maintenance view
// (its bootstrap post answered with "0"), next to `curl` posting the same
// bootstrap form to the same server. Both run in turn in every iteration, so
// the ratio holds while the machine's speed drifts.
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using zarvo::testing::Harness;
using zarvo::testing::TempDir;

// Where make bench puts the release client: beside this program.
fs::path clientProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "zarvo";
}

// The shipped configuration with "url_game" pointed at the server.
void writeConfig(const fs::path& path, const std::string& host) {
    std::ifstream in(fs::path(ZARVO_RESOURCES_DIR) / "zv_config_vq.plist");
    std::stringstream text;
    text << in.rdbuf();
    std::string plist = text.str();
    const std::string shipped = "<string>127.0.0.1:8080</string>";
    if (const auto at = plist.find(shipped); at != std::string::npos)
        plist.replace(at, shipped.size(), "<string>" + host + "</string>");
    std::ofstream(path) << plist;
}

// Wall time of one run of the program, or a negative number when it failed.
double timedRun(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_LaunchToMaintenance(benchmark::State& state) {
    Harness h;
    h.server().reply("url_iphone.php", zarvo::server::Json{{"salida", "0"}});
    TempDir work;
    const fs::path config = work.path() / "config.plist";
    writeConfig(config, h.server().host());
    const fs::path script = work.path() / "maintenance.zvs";
    std::ofstream(script) << "wait-for lblClosed 10\n";

    const std::vector<std::string> client = {
        clientProgram().string(),        "--config",   config.string(), "--data-dir",
        (work.path() / "data").string(), "--headless", "--script",      script.string()};
    // The same form the client posts: its version and a device identifier.
    const std::vector<std::string> curl = {
        "curl",
        "-s",
        "-o",
        "/dev/null",
        "-f",
        "--data-binary",
        "version=2.5&deviceuid=0123456789abcdef0123456789abcdef01234567",
        "http://" + h.server().host() + "/url_iphone.php"};

    double clientSeconds = 0, curlSeconds = 0;
    for (auto _ : state) {
        const double c = timedRun(client);
        const double y = timedRun(curl);
        if (c < 0 || y < 0) {
            state.SkipWithError(c < 0 ? "the client did not reach the maintenance view"
                                      : "curl failed");
            return;
        }
        clientSeconds += c;
        curlSeconds += y;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["client_ms"] = 1000 * clientSeconds / n;
    state.counters["curl_ms"] = 1000 * curlSeconds / n;
    state.counters["ratio"] = curlSeconds > 0 ? clientSeconds / curlSeconds : 0;
}
BENCHMARK(BM_LaunchToMaintenance)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
