// zarvo-fixture-server: serves the demo world on loopback for running the client.
#include "server/FirstSquad.h"
#include "server/FixtureServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <pthread.h>

namespace {

// Errors keep the default stream, stderr; --help passes std::cout because there the text is the
// result asked for.
void usage(std::ostream& out = std::cerr) {
    out << "usage: zarvo-fixture-server [--port N] [--world DIR] [--account NAME]\n";
}

// An account of the world's "cuentas" folder: a plain name, nothing that climbs out.
bool plainName(const std::string& name) {
    // The name becomes a file name once main adds ".json", so dots and slashes are refused along
    // with capitals: "equipo_2" passes, "../x" does not.
    if (name.empty() || name.size() > 32)
        return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

// At most five digits and nothing else reach std::stoi, so it cannot throw: "99999" converts and
// then fails the range check. The port is written before that check, so a caller must not use it
// after false.
bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    port = std::stoi(text);
    return port <= 65535;
}

} // namespace

int main(int argc, char** argv) {
    zarvo::server::FixtureOptions options;
    // The folder set at build time is the default; --world replaces it.
    options.worldDir = ZARVO_DEMO_WORLD_DIR;
    std::string account;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        }
        // An option that comes last has no value and falls to the else branch. Whatever follows an
        // option is taken as its value, so "--port --world" fails as a bad port.
        if ((arg == "--port" || arg == "--world" || arg == "--account") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--account") {
                if (!plainName(value)) {
                    std::cerr << "zarvo-fixture-server: --account names a file of the world's "
                                 "\"cuentas\" folder: lower-case letters, digits and _, not \""
                              << value << "\"\n";
                    return 2;
                }
                account = value;
            } else if (arg == "--world") {
                if (value.empty()) {
                    usage();
                    return 2;
                }
                options.worldDir = value;
            } else if (!parsePort(value, options.port)) {
                std::cerr << "zarvo-fixture-server: --port must be a number from 0 to 65535, not \""
                          << value << "\"\n";
                usage();
                return 2;
            }
        } else {
            // Tells a known option without its value from an unknown one, since both end up here.
            const bool known = arg == "--port" || arg == "--world" || arg == "--account";
            std::cerr << "zarvo-fixture-server: "
                      << (known ? arg + " needs a value" : "unknown option \"" + arg + "\"")
                      << "\n";
            usage();
            return 2;
        }
    }

    std::error_code ec;
    // With the error_code overload a path that cannot be examined gives false instead of throwing,
    // so it gets the same message as a plain file.
    if (!std::filesystem::is_directory(options.worldDir, ec)) {
        std::cerr << "zarvo-fixture-server: --world is not a folder: \"" << options.worldDir
                  << "\"\n";
        return 2;
    }
    // A server left running must not grow with every request it answers.
    options.recordRequests = false;

    // The signals are taken by sigwait below, on this thread only; block them
    // before the server's threads exist so that they inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    zarvo::server::FixtureServer server(options);
    // Set before start() so that the first request is logged too. It runs on the server's thread
    // and captures nothing, so it shares no state with main.
    server.setRequestLogger([](const zarvo::server::RecordedRequest& r) {
        std::fprintf(stderr, "%s %s\n", r.method.c_str(), r.script.c_str());
    });
    // The account is put in place before the server listens, so no client can be answered without
    // it. "--account ana" reads cuentas/ana.json under the world folder.
    if (!account.empty() &&
        !zarvo::server::serveFirstSquadAccount(server, std::filesystem::path(options.worldDir) /
                                                           "cuentas" / (account + ".json"))) {
        std::cerr << "zarvo-fixture-server: no account \"" << account << "\" in the world\n";
        return 2;
    }
    // Exit status 1 is kept for a failed start; bad arguments and a missing account give 2.
    if (!server.start()) {
        std::cerr << "zarvo-fixture-server: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    // With port 0 this line is where the chosen port can be read; std::endl flushes it at once
    // even when stdout is a pipe.
    std::cout << "Serving " << server.baseUrl() << std::endl;

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives. As the signal is taken here and not in a handler,
    // stop() runs as ordinary code.
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
