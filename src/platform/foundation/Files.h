#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zarvo::platform::foundation {

class Files {
public:
    static bool exists(const std::filesystem::path& path);
    // Names of the entries of a folder, sorted; empty when it cannot be read.
    static std::vector<std::string> listFolder(const std::filesystem::path& dir);
    // True when a file (or empty folder, or link) was removed.
    static bool removeFile(const std::filesystem::path& path);
    // Removes everything inside the folder, never following links out of it;
    // the folder itself stays. True when it is empty afterwards.
    static bool clearFolder(const std::filesystem::path& dir);
    static std::optional<std::string> readAll(const std::filesystem::path& path);
    // Temporary file in the same folder, written, flushed, given the mode and
    // renamed over the target: readers see the old file or the new one, never
    // a torn one. The folder must exist.
    static bool writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                                mode_t mode = 0600);

    // The calls of the atomic write, replaceable so that a test can watch
    // their order; each replacement must call through to the real one.
    struct WriteCalls {
        std::function<int(int fd)> fsync;
        std::function<int(const char* from, const char* to)> rename;
    };
    // Empty members go back to the system's calls.
    static void setWriteCallsForTesting(WriteCalls calls);

    // The one check by which a name from outside (a reply, a person) may
    // become a file name: not empty, no "..", no "/", "\", NUL or other
    // control character, not ".".
    static bool isSingleComponentName(std::string_view name);
    // dir / name when the name passes the check above.
    static std::optional<std::filesystem::path> childPath(const std::filesystem::path& dir,
                                                          std::string_view name);
};

} // namespace zarvo::platform::foundation
