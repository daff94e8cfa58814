#pragma once

#include <filesystem>
#include <optional>

namespace zarvo::platform::foundation {

// Where the app keeps its things: the data folder (user defaults, device
// identifier), its own caches folder and the installed resources.
class AppPaths {
public:
    static AppPaths& shared();

    // $XDG_DATA_HOME/zarvo (else ~/.local/share/zarvo) unless set.
    std::filesystem::path dataDir() const;
    // $XDG_CACHE_HOME/zarvo (else ~/.cache/zarvo); <data>/caches once the data
    // folder was set and the caches were not.
    std::filesystem::path cachesDir() const;
    // The installed resources/ folder unless set.
    std::filesystem::path resourcesDir() const;

    void setDataDir(const std::filesystem::path& dir);
    void setCachesDir(const std::filesystem::path& dir);
    void setResourcesDir(const std::filesystem::path& dir);

    // Back to the defaults, read again from the environment.
    void resetForTesting();

    // Creates the folder and any missing parents with mode 0700; true when it
    // exists as a folder afterwards. An existing folder open to others is
    // tightened to 0700 when it is ours, else used with a logged warning.
    static bool ensureDir(const std::filesystem::path& dir);

private:
    std::optional<std::filesystem::path> data_;
    std::optional<std::filesystem::path> caches_;
    std::optional<std::filesystem::path> resources_;
};

} // namespace zarvo::platform::foundation
