/*
 * Each variable's value from before its first change is kept in a map, and the destructor writes
 * these values back.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace zarvo::testing {

// Sets or unsets environment variables for one scope and puts them back.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto& [name, old] : saved_) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // nullptr unsets.
    void set(const std::string& name, const char* value) {
        // Only the first change saves: after "1" then "2" on an unset name, the destructor unsets
        // it, not restoring "1".
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    // Empty optional means the variable did not exist, unlike an empty string.
    std::map<std::string, std::optional<std::string>> saved_;
};

} // namespace zarvo::testing
