#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::shell {

// Image lookup by name: the app's resources first, else the server's image
// folder through the file cache of the app's own caches folder. No state;
// nothing is held in memory between lookups. Downloads are capped at
// ui::Image::kMaxDownloadBytes: a larger picture is none.
class Utilities {
public:
    // Every ".png" and ".jpg" is removed from the name; the resources are
    // searched as JPEG, then PNG; otherwise "<base>.<extension>" is fetched
    // from "config_cdn_ruta_iphone" through the cache. Null when there is no
    // such image, or when the name is not a single file name.
    platform::ui::ImagePtr getImageNaty(std::string_view name, std::string_view extension);
    // The image of the URL through the cache file of that name.
    platform::ui::ImagePtr getCachedImage(const std::string& url, std::string_view fileName);
    // Downloads the URL into the cache file unless it exists; written only as
    // PNG or JPEG, chosen by the URL.
    void cacheImage(const std::string& url, std::string_view fileName);
    // Empties the app's own caches folder: its regular files, nothing else.
    void clearCache();

    // The name with every ".png" and ".jpg" removed, wherever they stand.
    static std::string baseName(std::string_view name);
};

// getImageNaty for a caller that must not hold the main thread on a slow
// image server: a picture of the resources or of the cache is handed over at
// once, a download once it has arrived and been cached, none when there is no
// picture. Destroying the object, or cancel(), drops the downloads in flight
// and their callbacks.
class ImageFetches {
public:
    using Done = std::function<void(platform::ui::ImagePtr)>;

    ImageFetches();
    ~ImageFetches();
    ImageFetches(const ImageFetches&) = delete;
    ImageFetches& operator=(const ImageFetches&) = delete;

    void getImageNaty(std::string_view name, std::string_view extension, Done done);
    void cancel();
    bool inFlight() const { return !fetches_.empty(); }

private:
    class Fetch;
    void finished(Fetch* fetch);

    std::vector<std::unique_ptr<Fetch>> fetches_;
};

} // namespace zarvo::shell
