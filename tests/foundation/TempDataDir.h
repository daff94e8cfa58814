/*
 * Gives tests a folder of their own and puts process-wide state back afterwards, through two scope
 * objects. TempDataDir resets the path, defaults and device singletons and captures the log, both
 * when it is made and when it goes; ScopedEnv does the same for environment variables. As that
 * state is shared by the whole process, TempDataDir objects must not overlap: the inner one would
 * take over the log and reset the paths of the outer one.
 */
#pragma once

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zarvo::testing {

// A fresh private folder per test: data in <root>/data (not made yet),
// caches and resources beside it; the singletons start over and log lines
// are captured.
class TempDataDir {
public:
    TempDataDir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string. If it
        // fails, root_ stays empty.
        std::string tmpl = (std::filesystem::temp_directory_path() / "zarvo-test-XXXXXX").string();
        if (char* made = ::mkdtemp(tmpl.data())) root_ = made;
        auto& paths = platform::foundation::AppPaths::shared();
        paths.resetForTesting();
        paths.setDataDir(data());
        platform::foundation::UserDefaults::resetForTesting();
        platform::foundation::Device::resetForTesting();
        // The sink holds this object's address, which is why the class can't be copied.
        platform::foundation::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~TempDataDir() {
        // Comes first, so that nothing logged during the rest of the cleanup reaches lines_.
        platform::foundation::resetLogSink();
        platform::foundation::UserDefaults::resetForTesting();
        platform::foundation::Device::resetForTesting();
        platform::foundation::AppPaths::shared().resetForTesting();
        std::error_code ec;
        // The error code form keeps a failed removal from throwing out of the destructor.
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "data"; }
    const std::vector<std::string>& lines() const { return lines_; }

    // Returns the mode of the entry itself, without following a link, and 0 if it can't be read.
    // The mask drops the file type bits and keeps permissions such as 0700.
    static unsigned modeOf(const std::filesystem::path& p) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return 0;
        return static_cast<unsigned>(st.st_mode & 07777);
    }

private:
    std::filesystem::path root_;
    std::vector<std::string> lines_;
};

// Sets or unsets environment variables for one scope and puts them back.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto& [name, old] : saved_) {
            if (old) ::setenv(name.c_str(), old->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    // nullptr unsets.
    void set(const std::string& name, const char* value) {
        // Only the first call for a name saves the old value. Setting it twice would otherwise
        // restore the test's own first value.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // The text is copied because the pointer from getenv may not survive the next setenv.
            // An empty optional means that the variable wasn't set.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name.c_str(), value, 1);
        else ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

} // namespace zarvo::testing
