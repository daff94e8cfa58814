#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "server/FixtureServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::testing {

// A fresh folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Everything a test of the client stands on: a manual clock driving the one
// run loop, a fresh data folder (user defaults, device id, caches), a fixture
// server on loopback and the captured log.
class Harness {
public:
    struct Options {
        bool startServer = true;
        std::string worldDir; // empty: programmed replies only
    };
    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    server::FixtureServer& server() { return *server_; }
    platform::foundation::ManualClock& clock() { return *clock_; }
    platform::foundation::RunLoop& loop() { return *loop_; }
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }

    // Turns while anything is ready or a connection is in flight (bounded in real time).
    bool runUntilIdle(double realTimeLimit = 10.0);
    // Moves the manual clock, firing what falls due in order, then settles.
    void advance(double seconds);

    const std::vector<std::string>& logLines() const { return *log_; }
    bool logContains(const std::string& text) const;
    std::string logText() const;
    void clearLog() { log_->clear(); }

private:
    TempDir dataDir_;
    std::shared_ptr<platform::foundation::ManualClock> clock_;
    std::unique_ptr<platform::foundation::RunLoop> loop_;
    std::unique_ptr<server::FixtureServer> server_;
    std::shared_ptr<std::vector<std::string>> log_;
};

} // namespace zarvo::testing
