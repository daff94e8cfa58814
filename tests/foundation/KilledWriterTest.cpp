// The stored data survives SIGKILL at any moment: a writer child is killed at
// random points, and what it leaves must be one whole write that the next
// start reads as it is.
#include "support/Harness.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fd = zarvo::platform::foundation;
namespace fs = std::filesystem;
using zarvo::testing::TempDataDir;

namespace {

constexpr int kKills = 200;

// Runs `work` in a child that reports each finished write as a number on a
// pipe, kills it with SIGKILL after `delay`, and returns the numbers it reported.
std::vector<long> runAndKill(const std::function<void(int reportFd)>& work,
                             std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(delay);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    std::vector<long> reported;
    long n = 0;
    while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
        reported.push_back(n);
    }
    ::close(fds[0]);
    return reported;
}

void report(int fd, long n) {
    (void)!::write(fd, &n, sizeof n);
}

// Big enough that a torn write would show, different for each write.
std::string payloadFor(long n) {
    return std::string(16384 + static_cast<std::size_t>(n % 997), static_cast<char>('a' + n % 26));
}

bool anyFileStartsWith(const fs::path& dir, const std::string& prefix) {
    for (const auto& name : fd::Files::listFolder(dir)) {
        if (name.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

bool anyFileEndsWith(const fs::path& dir, const std::string& suffix) {
    for (const auto& name : fd::Files::listFolder(dir)) {
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return true;
        }
    }
    return false;
}

class KilledWriter : public ::testing::Test {
protected:
    std::chrono::microseconds randomDelay() {
        return std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random_));
    }
    bool logged(const std::string& part) const {
        for (const auto& line : tmp.lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempDataDir tmp;
    unsigned seed_ = std::random_device{}();
    std::mt19937 random_{seed_};
};

TEST_F(KilledWriter, UserDefaultsHoldTheLastWholeWriteOrTheOneBefore) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    long stored = 0; // what the file holds; 0 before the first write
    for (int kill = 0; kill < kKills; ++kill) {
        const auto reported = runAndKill(
            [](int out) {
                auto& defaults = fd::UserDefaults::standard();
                for (long n = fd::int64Value(defaults.object("counter")) + 1;; ++n) {
                    defaults.set("counter", n);
                    defaults.set("payload", payloadFor(n));
                    if (defaults.synchronize()) {
                        report(out, n);
                    }
                }
            },
            randomDelay());
        const long last = reported.empty() ? stored : reported.back();

        // The next start.
        fd::UserDefaults::resetForTesting();
        auto& defaults = fd::UserDefaults::standard();
        const long found = fd::int64Value(defaults.object("counter"));
        ASSERT_TRUE(found == last || found == last + 1)
            << "kill " << kill << ": file holds " << found << ", last whole write " << last;
        if (found != 0) {
            ASSERT_EQ(defaults.string("payload"), payloadFor(found)) << "kill " << kill;
        }
        ASSERT_FALSE(logged("unreadable")) << "kill " << kill;
        ASSERT_FALSE(anyFileEndsWith(tmp.data(), ".unreadable")) << "kill " << kill;
        // A kill between the temporary file and its rename leaves nothing behind.
        ASSERT_FALSE(anyFileStartsWith(tmp.data(), ".defaults.json.tmp.")) << "kill " << kill;
        stored = found;
        fd::UserDefaults::resetForTesting();
    }
    EXPECT_GT(stored, 0) << "the writer never got a write done";
}

TEST_F(KilledWriter, TheDeviceIdentifierIsWholeOrNotThereYet) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    const fs::path base = tmp.root() / "devices";
    long made = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // Each write is the first run of a fresh data folder.
        const fs::path round = base / std::to_string(kill);
        const auto reported = runAndKill(
            [&round](int out) {
                for (long n = 0;; ++n) {
                    fd::AppPaths::shared().setDataDir(round / std::to_string(n));
                    fd::Device::resetForTesting();
                    if (!fd::Device::current().uniqueIdentifier().empty()) {
                        report(out, n);
                    }
                }
            },
            randomDelay());
        made += static_cast<long>(reported.size());

        for (const auto& name : fd::Files::listFolder(round)) {
            const fs::path folder = round / name;
            const fs::path file = folder / "device_id";
            const bool reportedDone = std::stol(name) <= (reported.empty() ? -1 : reported.back());
            if (!fd::Files::exists(file)) {
                ASSERT_FALSE(reportedDone) << folder;
                continue;
            }
            const std::string bytes = fd::Files::readAll(file).value_or("");
            // The next start keeps the stored identifier.
            fd::AppPaths::shared().setDataDir(folder);
            fd::Device::resetForTesting();
            ASSERT_EQ(fd::Device::current().uniqueIdentifier() + "\n", bytes) << folder;
            ASSERT_FALSE(logged("unreadable")) << folder;
        }
    }
    fd::AppPaths::shared().setDataDir(tmp.data());
    fd::Device::resetForTesting();
    EXPECT_GT(made, 0) << "the writer never made an identifier";
}

} // namespace
