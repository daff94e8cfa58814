/*
 * Finds the app's resource files by name and reads its fixed information entries. A lookup takes
 * plain names only, then resolves links in both the folder and the file, so a file counts when its
 * real place is directly inside the resources folder.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"

#include <string>
#include <system_error>

namespace zarvo::platform::foundation {

namespace fs = std::filesystem;

Bundle& Bundle::main() {
    static Bundle bundle;
    return bundle;
}

fs::path Bundle::resourcePath() const {
    return AppPaths::shared().resourcesDir();
}

std::optional<fs::path> Bundle::pathForResource(std::string_view name,
                                                std::string_view type) const {
    if (!Files::isSingleComponentName(name))
        return std::nullopt;
    std::string file(name);
    if (!type.empty()) {
        if (!Files::isSingleComponentName(type))
            return std::nullopt;
        file += '.';
        file += type;
    }
    if (!Files::isSingleComponentName(file))
        return std::nullopt;

    std::error_code ec;
    // The folder is resolved too; reached through a link itself, it would otherwise differ from
    // the resolved file's parent.
    fs::path folder = fs::canonical(resourcePath(), ec);
    if (ec)
        return std::nullopt;
    fs::path candidate = folder / file;
    fs::path resolved = fs::canonical(candidate, ec);
    if (ec)
        return std::nullopt;
    // A link may point anywhere: only what really sits at the top level counts.
    if (resolved.parent_path() != folder)
        return std::nullopt;
    if (!fs::is_regular_file(resolved, ec))
        return std::nullopt;
    // The unresolved path is returned, so a link within the folder keeps its own name and
    // extension.
    return candidate;
}

const Value* Bundle::infoValue(std::string_view key) const {
    return find(info_, key);
}

} // namespace zarvo::platform::foundation
