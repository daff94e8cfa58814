// A defaults file of any bytes: read, or set aside and started afresh; either
// way the next write is durable and reads back.
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fd = zarvo::platform::foundation;
namespace fs = std::filesystem;

namespace {

// Makes one temporary directory per process, on the first call, and points AppPaths into it before
// any defaults are read.
fs::path dataDir() {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "zarvo-fuzz-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own buffer, and
        // made points into that buffer.
        const char* made = ::mkdtemp(tmpl.data());
        if (!made)
            std::abort();
        fd::AppPaths::shared().setDataDir(fs::path(made) / "data");
        fd::setLogSink([](const std::string&) {});
        std::atexit([] {
            // The error_code overload keeps a failed removal from throwing during exit.
            std::error_code ec;
            fs::remove_all(fd::AppPaths::shared().dataDir().parent_path(), ec);
        });
        return fs::path(made) / "data";
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = dataDir();
    std::error_code ec;
    // Clears what the previous input left, so that the defaults file holds this input's bytes
    // alone.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const fs::path file = dir / "defaults.json";
    if (!fd::Files::writeAtomically(
            file, std::string_view(reinterpret_cast<const char*>(data), size), 0600))
        std::abort();

    // The reset follows the write, so that standard() starts from the new file and not from the
    // last input's state.
    fd::UserDefaults::resetForTesting();
    auto& defaults = fd::UserDefaults::standard();
    (void)defaults.string("session");
    (void)defaults.integer("aparece_zuk");
    (void)defaults.array("textosApp");
    defaults.set("fuzz", "kept");
    if (!defaults.synchronize())
        std::abort();

    // Drops the values in memory; "kept" can now come only from the disk.
    fd::UserDefaults::resetForTesting();
    if (fd::UserDefaults::standard().string("fuzz") != "kept")
        std::abort();
    fd::UserDefaults::resetForTesting();
    return 0;
}
