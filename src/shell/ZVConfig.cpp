/*
 * Finds the configuration property list, checks it for start-up and reads single keys from it. A
 * path given to setConfigPath goes before the bundle's file for both the check and the reads,
 * since both ask configPath. Only that path is kept between calls, so a changed file shows at the
 * next read.
 */
#include "shell/ZVConfig.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Value.h"

namespace zarvo::shell {

namespace fd = platform::foundation;

namespace {
std::optional<std::filesystem::path>& overridePath() {
    // Made at the first call, so the path can be set at any time, even while other globals are
    // still being set up.
    static std::optional<std::filesystem::path> path;
    return path;
}
} // namespace

void ZVConfig::setConfigPath(std::optional<std::filesystem::path> path) {
    // Passing nothing drops the override and brings the bundle's file back.
    overridePath() = std::move(path);
}

std::optional<std::filesystem::path> ZVConfig::configPath() {
    if (overridePath()) {
        return overridePath();
    }
    auto found = fd::Bundle::main().pathForResource("zv_config_vq", "plist");
    if (!found) {
        return std::nullopt;
    }
    return std::filesystem::path(*found);
}

std::optional<std::string> ZVConfig::problem() {
    // The fallback gives the message a path to name even when the lookup found no file.
    const std::filesystem::path path =
        configPath().value_or(fd::AppPaths::shared().resourcesDir() / "zv_config_vq.plist");
    const auto says = [&path](const char* what) {
        return "configuration " + path.string() + ": " + what;
    };
    if (!fd::Files::exists(path)) {
        return says("no such file");
    }
    const auto bytes = fd::Files::readAll(path);
    if (!bytes) {
        return says("cannot be read");
    }
    const auto plist = fd::parsePropertyList(*bytes);
    if (!plist) {
        return says("not a property list");
    }
    if (!plist->is_object()) {
        return says("not a dictionary");
    }
    if (fd::textValue(fd::find(*plist, "url_game")).empty()) {
        return says("has no url_game");
    }
    return std::nullopt;
}

std::optional<std::string> ZVConfig::returnValueFromKey(const std::string& key) const {
    const auto path = configPath();
    if (!path) {
        return std::nullopt;
    }
    const auto plist = fd::readPropertyList(*path);
    if (!plist) {
        return std::nullopt;
    }
    const fd::Value* value = fd::find(*plist, key);
    // A null value counts as a missing key, so a caller's value_or default serves for both.
    if (!value || value->is_null()) {
        return std::nullopt;
    }
    return fd::textValue(value);
}

} // namespace zarvo::shell
