#include "platform/foundation/AppPaths.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarvo::platform::foundation {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "zarvo";

fs::path homeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir);
    return fs::temp_directory_path();
}

// The XDG variable when set to an absolute path (relative ones are to be
// ignored), else the fallback below home.
fs::path xdgBase(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    if (v && *v == '/')
        return fs::path(v);
    return homeDir() / fallback;
}

// The folder holds the player's credential: others get no access. A folder
// of ours is tightened; one we cannot change is used, with a warning.
void keepPrivate(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || (st.st_mode & 077) == 0)
        return;
    if (st.st_uid == ::getuid() && ::chmod(dir.c_str(), 0700) == 0)
        return;
    logf("Folder open to others (mode %03o): %s", static_cast<unsigned>(st.st_mode & 0777),
         dir.c_str());
}

} // namespace

AppPaths& AppPaths::shared() {
    static AppPaths paths;
    return paths;
}

fs::path AppPaths::dataDir() const {
    if (data_)
        return *data_;
    return xdgBase("XDG_DATA_HOME", ".local/share") / kAppFolder;
}

fs::path AppPaths::cachesDir() const {
    if (caches_)
        return *caches_;
    if (data_)
        return *data_ / "caches";
    return xdgBase("XDG_CACHE_HOME", ".cache") / kAppFolder;
}

fs::path AppPaths::resourcesDir() const {
    if (resources_)
        return *resources_;
    return fs::path(ZARVO_RESOURCES_DIR);
}

void AppPaths::setDataDir(const fs::path& dir) {
    data_ = dir;
}
void AppPaths::setCachesDir(const fs::path& dir) {
    caches_ = dir;
}
void AppPaths::setResourcesDir(const fs::path& dir) {
    resources_ = dir;
}

void AppPaths::resetForTesting() {
    data_.reset();
    caches_.reset();
    resources_.reset();
}

bool AppPaths::ensureDir(const fs::path& dir) {
    if (dir.empty())
        return false;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        keepPrivate(dir);
        return true;
    }
    // Create from the outermost missing folder inwards, each private.
    std::vector<fs::path> missing;
    for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return fs::is_directory(dir, ec);
}

} // namespace zarvo::platform::foundation
