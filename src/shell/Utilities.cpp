/*
 * Finds pictures by name in the resources, or else in a file cache filled from the server. placeOf
 * decides where a name leads; Utilities then downloads while its caller waits, and ImageFetches
 * through one Fetch object per download. Both store through writeCacheFile, which decodes the
 * bytes and encodes them again, so a reply that is no picture leaves no file. That a cache file
 * exists is the only sign of a cached picture: its age is not looked at.
 */
#include "shell/Utilities.h"

#include "common/SessionStore.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Connection.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"

#include <algorithm>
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

// Lowers the ASCII letters of the haystack only, so the needle must be given in lower case.
bool containsNoCase(const std::string& haystack, std::string_view needle) {
    std::string lower = haystack;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower.find(needle) != std::string::npos;
}

fd::Request imageRequest(const std::string& url) {
    fd::Request request;
    request.url = url;
    request.maxBytes = ui::Image::kMaxDownloadBytes;
    return request;
}

// Writes the picture of the bytes into the cache file, encoded as the URL
// names it; false when nothing was written.
bool writeCacheFile(const std::string& url, const fs::path& path, const std::string& bytes) {
    const auto image = ui::Image::fromData(bytes);
    if (!image) {
        return false;
    }
    // Stays empty when the URL names neither type, and then nothing is written although the
    // picture was decoded. The match may be anywhere in the URL, and PNG is tried first.
    std::optional<std::string> encoded;
    if (containsNoCase(url, ".png")) {
        encoded = image->encodePNG();
    } else if (containsNoCase(url, ".jpg") || containsNoCase(url, ".jpeg")) {
        encoded = image->encodeJPEG(1.0f);
    }
    // The write is atomic because lookups test only that the file exists: half a file would pass
    // for a cached picture.
    return encoded && fd::AppPaths::ensureDir(path.parent_path()) &&
           fd::Files::writeAtomically(path, *encoded);
}

// Where a lookup by name finds its picture: in the resources, or at a URL
// through a cache file. Neither when there is none.
struct NatyPlace {
    ui::ImagePtr resource;
    std::string url;
    std::string fileName;
};

NatyPlace placeOf(std::string_view name, std::string_view extension) {
    const std::string base = Utilities::baseName(name);
    // The test is on the stripped name, the one that the resource lookup, the URL and the cache
    // file are built from.
    if (!fd::Files::isSingleComponentName(base)) {
        return {};
    }
    const auto& bundle = fd::Bundle::main();
    if (bundle.pathForResource(base, "jpg")) {
        return {ui::Image::named(base + ".jpg"), "", ""};
    }
    if (bundle.pathForResource(base, "png")) {
        return {ui::Image::named(base + ".png"), "", ""};
    }
    const std::string folder = common::SessionStore::text("config_cdn_ruta_iphone");
    if (folder.empty()) {
        return {};
    }
    const std::string fileName = base + "." + std::string(extension);
    // The folder and the file name are joined as they are, so the stored folder must end in its
    // own slash.
    return {nullptr, folder + fileName, fileName};
}

} // namespace

std::string Utilities::baseName(std::string_view name) {
    std::string base(name);
    for (const std::string_view ext : {std::string_view(".png"), std::string_view(".jpg")}) {
        // Searches from the start after each removal, because taking one out can join up another:
        // "a.p.pngng" becomes "a.png" and then "a".
        for (auto at = base.find(ext); at != std::string::npos; at = base.find(ext)) {
            base.erase(at, ext.size());
        }
    }
    return base;
}

ui::ImagePtr Utilities::getImageNaty(std::string_view name, std::string_view extension) {
    const NatyPlace place = placeOf(name, extension);
    if (place.resource || place.url.empty()) {
        return place.resource;
    }
    return getCachedImage(place.url, place.fileName);
}

ui::ImagePtr Utilities::getCachedImage(const std::string& url, std::string_view fileName) {
    const auto path = cachePath(fileName);
    if (!path) {
        return nullptr;
    }
    if (!fd::Files::exists(*path)) {
        cacheImage(url, fileName);
    }
    // cacheImage reports nothing, so the file is looked for again. If it is still missing, the
    // download or the write failed, and the next lookup tries anew.
    if (!fd::Files::exists(*path)) {
        return nullptr;
    }
    return ui::Image::fromFile(*path);
}

// Waits for the whole download on the calling thread. ImageFetches is the way that does not wait.
void Utilities::cacheImage(const std::string& url, std::string_view fileName) {
    const auto path = cachePath(fileName);
    if (!path || fd::Files::exists(*path)) {
        return;
    }
    const auto result = fd::sendSynchronous(imageRequest(url));
    if (const auto* got = std::get_if<fd::SyncResult>(&result)) {
        writeCacheFile(url, *path, got->body);
    }
}

void Utilities::clearCache() {
    const fs::path dir = fd::AppPaths::shared().cachesDir();
    for (const auto& name : fd::Files::listFolder(dir)) {
        // With an error code, a file that cannot be examined or removed is passed over instead of
        // ending the clean-up with an exception.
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

// One download of an image by name into the cache.
class ImageFetches::Fetch final : private fd::ConnectionDelegate {
public:
    // Keeps a plain reference to the owner, which is sound because the owner's list holds the
    // fetch and so outlives it.
    Fetch(ImageFetches& owner, std::string url, fs::path path, Done done)
        : owner_(owner), url_(std::move(url)), path_(std::move(path)), done_(std::move(done)) {}

    bool start() {
        connection_ = fd::Connection::start(imageRequest(url_), lifetime_, *this);
        return connection_ != nullptr;
    }

private:
    // A new response starts the data afresh, so bytes that came before it do not end up in front
    // of the picture.
    void didReceiveResponse(const fd::Response&) override { data_.clear(); }
    void didReceiveData(std::string_view bytes) override { data_.append(bytes); }
    void didFinishLoading() override {
        ui::ImagePtr picture;
        // Another lookup may have cached it meanwhile; that file stands.
        if (fd::Files::exists(path_) || writeCacheFile(url_, path_, data_)) {
            picture = ui::Image::fromFile(path_);
        }
        end(std::move(picture));
    }
    void didFailWithError(const fd::Error& error) override {
        fd::logf("Image not fetched: %s", error.localizedDescription.c_str());
        end(nullptr);
    }
    void end(ui::ImagePtr picture) {
        // Moved out first, since the member goes with the fetch. By the time the callback runs,
        // the fetch is off the list, so the callback may start another lookup or call cancel().
        Done done = std::move(done_);
        // Destroys this fetch: nothing of it is touched after.
        owner_.finished(this);
        if (picture && done) {
            done(std::move(picture));
        }
    }

    ImageFetches& owner_;
    std::string url_;
    fs::path path_;
    Done done_;
    std::string data_;
    std::shared_ptr<fd::Connection> connection_;
    fd::Lifetime lifetime_;
};

// Defined here and not in the header, because destroying the list of fetches needs the full Fetch
// type.
ImageFetches::ImageFetches() = default;

ImageFetches::~ImageFetches() = default;

void ImageFetches::getImageNaty(std::string_view name, std::string_view extension, Done done) {
    const NatyPlace place = placeOf(name, extension);
    if (place.resource) {
        done(place.resource);
        return;
    }
    const auto path = place.url.empty() ? std::nullopt : cachePath(place.fileName);
    if (!path) {
        return;
    }
    if (fd::Files::exists(*path)) {
        if (auto cached = ui::Image::fromFile(*path)) {
            done(std::move(cached));
        }
        return;
    }
    // Lookups of the same name are not joined: each gets its own fetch, and the one that finishes
    // later uses the file of the first.
    auto fetch = std::make_unique<Fetch>(*this, place.url, *path, std::move(done));
    // Kept only once it has started. Otherwise the fetch is destroyed on return, and its callback
    // with it, without being run.
    if (fetch->start()) {
        fetches_.push_back(std::move(fetch));
    }
}

void ImageFetches::cancel() {
    fetches_.clear();
}

void ImageFetches::finished(Fetch* fetch) {
    const auto at = std::find_if(fetches_.begin(), fetches_.end(),
                                 [fetch](const auto& f) { return f.get() == fetch; });
    if (at != fetches_.end()) {
        fetches_.erase(at);
    }
}

} // namespace zarvo::shell
