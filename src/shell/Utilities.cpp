#include "shell/Utilities.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"

#include <filesystem>
#include <system_error>

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace fs = std::filesystem;

void Utilities::clearCache() {
    const fs::path dir = fd::AppPaths::shared().cachesDir();
    for (const auto& name : fd::Files::listFolder(dir)) {
        std::error_code ec;
        const fs::path entry = dir / name;
        // Links and folders stay: the cache holds only plain image files.
        if (fs::is_regular_file(fs::symlink_status(entry, ec))) {
            fs::remove(entry, ec);
        }
    }
}

} // namespace zarvo::shell
