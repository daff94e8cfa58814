#pragma once

#include "platform/foundation/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace zarvo::platform::foundation {

// The app's resources and its information entries.
class Bundle {
public:
    static Bundle& main();

    std::filesystem::path resourcePath() const;

    // "<name>.<type>" (or just name when type is empty) at the top level of
    // the resources folder. Names that are not one path component, and files
    // whose resolved path leaves the folder, are not found.
    std::optional<std::filesystem::path> pathForResource(std::string_view name,
                                                         std::string_view type) const;

    // "CFBundleVersion", "CFBundleDisplayName", "CFBundleIdentifier"; nullptr
    // for other keys.
    const Value* infoValue(std::string_view key) const;

private:
    Value info_ = Value{{"CFBundleVersion", ZARVO_VERSION},
                        {"CFBundleDisplayName", "Zarvo"},
                        {"CFBundleIdentifier", "com.zarvo.client"}};
};

} // namespace zarvo::platform::foundation
