/*
 * Gives a test its own temporary data folder, a captured log, a manual clock driving the main run
 * loop and, if wanted, a local fixture server. Process-wide singletons are reset at both ends, so
 * state does not pass from one test to the next. Test time moves through advance(), which then
 * drains the loop, while the limit of runUntilIdle() is in real seconds.
 */
#include "support/Harness.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Connection.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SystemLanguage.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <system_error>

namespace zarvo::testing {

namespace fs = std::filesystem;
namespace fd = platform::foundation;

TempDir::TempDir() {
    // mkdtemp() overwrites the six X in this buffer. If it fails, path_ stays empty and the
    // destructor removes nothing.
    std::string templ = (fs::temp_directory_path() / "zarvo-test-XXXXXX").string();
    if (char* made = ::mkdtemp(templ.data())) {
        path_ = made;
    } else {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) {
        fs::remove_all(path_, ec);
    }
}

TempDataDir::TempDataDir() {
    fd::AppPaths::shared().resetForTesting();
    fd::AppPaths::shared().setDataDir(data());
    fd::UserDefaults::resetForTesting();
    fd::Device::resetForTesting();
    fd::SystemLanguage::resetForTesting();
    fd::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

TempDataDir::~TempDataDir() {
    // The sink captures `this`, so it must go before lines_ is destroyed.
    fd::resetLogSink();
    fd::UserDefaults::resetForTesting();
    fd::Device::resetForTesting();
    fd::SystemLanguage::resetForTesting();
    fd::AppPaths::shared().resetForTesting();
}

unsigned TempDataDir::modeOf(const fs::path& p) {
    struct stat st {};
    // lstat() describes a link itself, not its target. A missing path gives 0.
    if (::lstat(p.c_str(), &st) != 0) {
        return 0;
    }
    return static_cast<unsigned>(st.st_mode & 07777);
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options)
    : clock_(std::make_shared<fd::ManualClock>()), loop_(std::make_unique<fd::RunLoop>(clock_)) {
    fd::RunLoop::setMain(loop_.get());
    fd::NotificationCenter::resetForTesting();

    if (options.startServer) {
        server::FixtureOptions fo;
        fo.worldDir = options.worldDir;
        server_ = std::make_unique<server::FixtureServer>(fo);
        if (!server_->start()) {
            ADD_FAILURE() << "the fixture server did not start";
        }
        // Transfers the server holds wait for the test's release, not the clock.
        loop_->setHeldCheck([this] {
            // With two transfers open and one held, the loop keeps waiting; with both held, it
            // counts as idle.
            return fd::Connection::inFlightCount() <= server_->heldCount();
        });
    }
}

Harness::~Harness() {
    // The check uses server_, so it is removed before the server stops and the loop runs again.
    loop_->setHeldCheck(nullptr);
    if (server_) {
        server_->stop();
    }
    // Let transfers of this test wind down before the loop goes.
    loop_->runUntilIdle(2.0);
    fd::NotificationCenter::resetForTesting();
    fd::RunLoop::setMain(nullptr);
    // The data folder, its singletons and the log sink go with data_, last.
}

bool Harness::runUntilIdle(double realTimeLimit) {
    return loop_->runUntilIdle(realTimeLimit);
}

void Harness::advance(double seconds) {
    loop_->advance(seconds);
    loop_->runUntilIdle();
}

bool Harness::logContains(const std::string& text) const {
    for (const auto& l : logLines()) {
        if (l.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Harness::logText() const {
    std::string all;
    for (const auto& l : logLines()) {
        all += l;
        all += '\n';
    }
    return all;
}

} // namespace zarvo::testing
