#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zarvo::shell {

// Reads one key of the configuration property list, anew on every call:
// "zv_config_vq.plist" among the resources, or the file given with --config.
class ZVConfig {
public:
    // The value of the key as text, or nothing when the key or the file is missing.
    std::optional<std::string> returnValueFromKey(const std::string& key) const;

    // Why the file cannot serve start-up ("configuration <path>: not a property
    // list", "... has no url_game"), or nothing when it can.
    static std::optional<std::string> problem();

    static void setConfigPath(std::optional<std::filesystem::path> path);
    static std::optional<std::filesystem::path> configPath();
};

} // namespace zarvo::shell
