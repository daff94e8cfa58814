#pragma once

#include "platform/foundation/Value.h"

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::foundation {

// A key-value store of Values kept in <data folder>/defaults.json. Reads and
// writes act on memory at once; synchronize makes them durable (atomic write,
// mode 0600). "AppleLanguages" is read-only and never stored.
class UserDefaults {
public:
    static UserDefaults& standard();
    // Drops the instance; the next standard() loads again from the current
    // data folder.
    static void resetForTesting();
    // For an orderly exit: synchronizes the instance if one was made and
    // changed since it was loaded or last saved.
    static bool synchronizeIfLoaded();

    // nullptr when absent. The pointer stays valid for the life of the store.
    const Value* object(std::string_view key) const;
    // Copies; empty when absent or of another kind.
    std::string string(std::string_view key) const;
    Value array(std::string_view key) const;
    Value dictionary(std::string_view key) const;
    // Through intValue: "1" and 1 both read 1.
    int integer(std::string_view key) const;

    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    bool synchronize();

    // The --language override, taken verbatim; empty goes back to the
    // environment.
    void setPreferredLanguages(std::vector<std::string> codes);
    // Language codes from LANGUAGE (its colon list), else LC_ALL, LC_MESSAGES,
    // LANG, each cut at the first "_", "." or "@"; "C", "POSIX" or nothing
    // gives "en".
    static std::vector<std::string> languagesFromEnvironment();

    std::filesystem::path filePath() const { return file_; }

private:
    UserDefaults() = default;
    void load();
    bool setAside();

    std::filesystem::path file_;
    Value values_ = Value::object();
    std::vector<std::string> languageOverride_;
    // Every list handed out stays where it is: callers keep the pointer.
    mutable std::list<Value> languages_;
    bool changed_ = false;
    // False when a damaged file could not be set aside: it is never overwritten.
    bool writable_ = true;
};

} // namespace zarvo::platform::foundation
