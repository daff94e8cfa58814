#include "shell/Utilities.h"

#include "common/SessionStore.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Connection.h"
#include "platform/foundation/Files.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace fs = std::filesystem;
namespace ui = platform::ui;

namespace {

// The cache file of a name; none for a name that is not one path component,
// which is then never fetched nor written.
std::optional<fs::path> cachePath(std::string_view fileName) {
    return fd::Files::childPath(fd::AppPaths::shared().cachesDir(), fileName);
}

bool containsNoCase(const std::string& haystack, std::string_view needle) {
    std::string lower = haystack;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower.find(needle) != std::string::npos;
}

} // namespace

std::string Utilities::baseName(std::string_view name) {
    std::string base(name);
    for (const std::string_view ext : {std::string_view(".png"), std::string_view(".jpg")}) {
        for (auto at = base.find(ext); at != std::string::npos; at = base.find(ext)) {
            base.erase(at, ext.size());
        }
    }
    return base;
}

ui::ImagePtr Utilities::getImageNaty(std::string_view name, std::string_view extension) {
    const std::string base = baseName(name);
    if (!fd::Files::isSingleComponentName(base)) {
        return nullptr;
    }
    const auto& bundle = fd::Bundle::main();
    if (bundle.pathForResource(base, "jpg")) {
        return ui::Image::named(base + ".jpg");
    }
    if (bundle.pathForResource(base, "png")) {
        return ui::Image::named(base + ".png");
    }
    const std::string folder = common::SessionStore::text("config_cdn_ruta_iphone");
    if (folder.empty()) {
        return nullptr;
    }
    const std::string fileName = base + "." + std::string(extension);
    return getCachedImage(folder + fileName, fileName);
}

ui::ImagePtr Utilities::getCachedImage(const std::string& url, std::string_view fileName) {
    const auto path = cachePath(fileName);
    if (!path) {
        return nullptr;
    }
    if (!fd::Files::exists(*path)) {
        cacheImage(url, fileName);
    }
    if (!fd::Files::exists(*path)) {
        return nullptr;
    }
    return ui::Image::fromFile(*path);
}

void Utilities::cacheImage(const std::string& url, std::string_view fileName) {
    const auto path = cachePath(fileName);
    if (!path || fd::Files::exists(*path)) {
        return;
    }
    fd::Request request;
    request.url = url;
    const auto result = fd::sendSynchronous(request);
    const auto* got = std::get_if<fd::SyncResult>(&result);
    if (!got) {
        return;
    }
    const auto image = ui::Image::fromData(got->body);
    if (!image) {
        return;
    }
    std::optional<std::string> bytes;
    if (containsNoCase(url, ".png")) {
        bytes = image->encodePNG();
    } else if (containsNoCase(url, ".jpg") || containsNoCase(url, ".jpeg")) {
        bytes = image->encodeJPEG(1.0f);
    }
    if (!bytes || !fd::AppPaths::ensureDir(path->parent_path())) {
        return;
    }
    fd::Files::writeAtomically(*path, *bytes);
}

void Utilities::clearCache() {
    const fs::path dir = fd::AppPaths::shared().cachesDir();
    for (const auto& name : fd::Files::listFolder(dir)) {
        std::error_code ec;
        const fs::path entry = dir / name;
        // Links, folders and anything else stay: the cache holds only the
        // plain image files it wrote.
        const std::string ext = entry.extension().string();
        if ((ext == ".jpg" || ext == ".png") &&
            fs::is_regular_file(fs::symlink_status(entry, ec))) {
            fs::remove(entry, ec);
        }
    }
}

} // namespace zarvo::shell
