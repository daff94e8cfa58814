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

// A fresh private folder per test: data in <root>/data (not made yet), caches
// and resources beside it. The app's paths point there, user defaults and the
// device start over, and log lines are captured, all undone on destruction.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& root() const { return root_.path(); }
    std::filesystem::path data() const { return root() / "data"; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }

    // Permission bits of the path itself (links not followed); 0 when missing.
    static unsigned modeOf(const std::filesystem::path& p);

private:
    TempDir root_;
    std::vector<std::string> lines_;
};

// Everything a test of the client stands on: a manual clock driving the one
// run loop, a fresh data folder (user defaults, device id, caches), a fixture
// server on loopback and the captured log.
class Harness {
public:
    struct Options {
        bool startServer = true;
        std::string worldDir; // empty: programmed replies only
        // AppHarness: the run loop draws frames as the desktop would, each
        // partial frame checked against a full repaint (a miss fails the test).
        bool checkFrames = true;
    };
    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    server::FixtureServer& server() { return *server_; }
    platform::foundation::ManualClock& clock() { return *clock_; }
    platform::foundation::RunLoop& loop() { return *loop_; }
    const std::filesystem::path& dataDir() const { return data_.root(); }

    // Turns while anything is ready or a connection is in flight (bounded in
    // real time); a request the server holds counts as settled until released.
    bool runUntilIdle(double realTimeLimit = 10.0);
    // Moves the manual clock, firing what falls due in order, then settles.
    void advance(double seconds);

    const std::vector<std::string>& logLines() const { return data_.lines(); }
    bool logContains(const std::string& text) const;
    std::string logText() const;
    void clearLog() { data_.clearLines(); }

private:
    TempDataDir data_;
    std::shared_ptr<platform::foundation::ManualClock> clock_;
    std::unique_ptr<platform::foundation::RunLoop> loop_;
    std::unique_ptr<server::FixtureServer> server_;
};

} // namespace zarvo::testing
