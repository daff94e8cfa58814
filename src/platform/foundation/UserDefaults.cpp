/*
 * Keeps settings as one JSON object in memory, loaded from disk when standard() first makes the
 * single instance. Edits touch only memory and mark it changed; synchronize writes the whole
 * object back and clears the mark. A damaged file is moved aside before a save can replace it, and
 * if that fails saving is switched off for the life of the instance. The language list takes a
 * path of its own: it is worked out at each read from the override or the environment.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <utility>

namespace zarvo::platform::foundation {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLanguagesKey = "AppleLanguages";

std::unique_ptr<UserDefaults>& instance() {
    static std::unique_ptr<UserDefaults> defaults;
    return defaults;
}

std::string languageCode(std::string_view entry) {
    // Without one of these characters find_first_of gives npos and the whole entry is kept.
    // "es_ES.UTF-8" becomes "es"; "C.UTF-8" becomes "C" and so "en".
    std::string_view code = entry.substr(0, entry.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX")
        return "en";
    return std::string(code);
}

std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

// Moves the file to a name ending in ".unreadable" that is not taken yet;
// an earlier damaged file is never replaced.
std::optional<fs::path> moveAside(const fs::path& file) {
    for (int n = 1; n <= 100; ++n) {
        // For defaults.json the names tried are defaults.json.unreadable,
        // defaults.json-2.unreadable and so on up to number 100.
        std::string suffix = n == 1 ? ".unreadable" : "-" + std::to_string(n) + ".unreadable";
        fs::path target = file;
        target += suffix;
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::nullopt;
        // The file system cannot refuse to replace: check first instead.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        if (::rename(file.c_str(), target.c_str()) == 0)
            return target;
        return std::nullopt;
    }
    return std::nullopt;
}

// Files::writeAtomically's temporary files of the defaults that a process
// killed before its rename left behind; one can hold a whole session record.
void sweepTemporaryFiles(const fs::path& file) {
    const std::string prefix = "." + file.filename().string() + ".tmp.";
    for (const auto& name : Files::listFolder(file.parent_path())) {
        std::error_code ec;
        const fs::path entry = file.parent_path() / name;
        // rfind from position 0 matches a prefix only. symlink_status does not follow links, so a
        // link with such a name is left alone.
        if (name.rfind(prefix, 0) == 0 && fs::is_regular_file(fs::symlink_status(entry, ec)) &&
            fs::remove(entry, ec)) {
            logf("User defaults: stale temporary file removed: %s", entry.c_str());
        }
    }
}

} // namespace

UserDefaults& UserDefaults::standard() {
    auto& d = instance();
    if (!d) {
        d.reset(new UserDefaults());
        d->load();
    }
    return *d;
}

void UserDefaults::resetForTesting() {
    instance().reset();
}

bool UserDefaults::synchronizeIfLoaded() {
    auto& d = instance();
    // No instance or no change counts as success, and standard() is not called, so an exit does
    // not load the defaults just to save them.
    return d && d->changed_ ? d->synchronize() : true;
}

void UserDefaults::load() {
    file_ = AppPaths::shared().dataDir() / "defaults.json";
    sweepTemporaryFiles(file_);
    std::error_code ec;
    // A missing file is a normal first start: the store stays empty and writable. A dangling link
    // counts as present, as symlink_status looks at the link itself.
    if (!fs::exists(fs::symlink_status(file_, ec)))
        return;
    std::optional<std::string> bytes = Files::readAll(file_);
    std::optional<Value> parsed = bytes ? parseJson(*bytes) : std::nullopt;
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
        // A list found in the file would otherwise be written back at the next save, though
        // object() does not read it from here.
        values_.erase(std::string(kLanguagesKey));
        return;
    }
    logf("User defaults unreadable, set aside: %s", file_.c_str());
    // The values are empty at this point, so saving is allowed only once the damaged file has left
    // this path; otherwise the next save would replace it.
    writable_ = setAside();
}

bool UserDefaults::setAside() {
    if (moveAside(file_))
        return true;
    logf("User defaults could not be set aside, they will not be saved: %s", file_.c_str());
    return false;
}

const Value* UserDefaults::object(std::string_view key) const {
    if (key == kLanguagesKey) {
        std::vector<std::string> codes =
            languageOverride_.empty() ? languagesFromEnvironment() : languageOverride_;
        Value list = Value::array();
        for (auto& c : codes)
            list.push_back(std::move(c));
        // A list is added only when it differs from the last one, so repeated reads with unchanged
        // languages return the same node and the std::list does not grow.
        if (languages_.empty() || languages_.back() != list)
            languages_.push_back(std::move(list));
        return &languages_.back();
    }
    return find(values_, key);
}

std::string UserDefaults::string(std::string_view key) const {
    const Value* v = object(key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

Value UserDefaults::array(std::string_view key) const {
    const Value* v = object(key);
    return v && v->is_array() ? *v : Value::array();
}

Value UserDefaults::dictionary(std::string_view key) const {
    const Value* v = object(key);
    return v && v->is_object() ? *v : Value::object();
}

int UserDefaults::integer(std::string_view key) const {
    return intValue(object(key));
}

void UserDefaults::set(std::string_view key, Value value) {
    if (key == kLanguagesKey)
        return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

void UserDefaults::remove(std::string_view key) {
    if (key == kLanguagesKey)
        return;
    if (values_.erase(std::string(key)) > 0)
        changed_ = true;
}

bool UserDefaults::synchronize() {
    if (!writable_)
        return false;
    if (!AppPaths::ensureDir(file_.parent_path())) {
        logf("User defaults not saved, no folder: %s", file_.parent_path().c_str());
        return false;
    }
    if (!Files::writeAtomically(file_, writeJson(values_), 0600)) {
        logf("User defaults not saved: %s", file_.c_str());
        return false;
    }
    // Reached only after a successful write; after a failure the mark stays, and
    // synchronizeIfLoaded tries again.
    changed_ = false;
    return true;
}

void UserDefaults::setPreferredLanguages(std::vector<std::string> codes) {
    languageOverride_ = std::move(codes);
}

std::vector<std::string> UserDefaults::languagesFromEnvironment() {
    std::vector<std::string> codes;
    std::string_view list = env("LANGUAGE");
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        std::string_view entry = list.substr(0, colon);
        // The last entry is handled apart because npos + 1 wraps to 0, which would give the same
        // list again and keep the loop running.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry.empty())
            continue;
        std::string code = languageCode(entry);
        bool seen = false;
        // Regional variants fall together once cut, and the first one keeps its place:
        // "es_MX:en_US:es_ES" gives "es", "en".
        for (const auto& c : codes)
            seen = seen || c == code;
        if (!seen)
            codes.push_back(std::move(code));
    }
    if (!codes.empty())
        return codes;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view v = env(var);
        if (!v.empty())
            return {languageCode(v)};
    }
    return {"en"};
}

} // namespace zarvo::platform::foundation
