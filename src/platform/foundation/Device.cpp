/*
 * Hands out one lazily built device object and gives the installation a random identifier that
 * survives restarts. The identifier is looked for in memory first, then in the data folder, and is
 * generated only when neither holds a well-formed one. A generated value is kept in memory and
 * written to disk, so later calls touch neither the file nor the random source. Host name and
 * vibration state are independent of that path.
 */
#include "platform/foundation/Device.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/random.h>
#include <unistd.h>

namespace zarvo::platform::foundation {

namespace {

constexpr std::size_t kIdBytes = 20;

std::unique_ptr<Device>& instance() {
    static std::unique_ptr<Device> device;
    return device;
}

bool isIdentifier(std::string_view s) {
    if (s.size() != 2 * kIdBytes)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Fills all n bytes or returns false. Both sources may deliver fewer bytes than asked for, so each
// loop continues from what has already arrived.
bool randomBytes(unsigned char* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = ::getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    if (got == n)
        return true;
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The fallback starts again at byte zero, overwriting any partial result from getrandom.
    got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, out + got, n - got);
        if (r <= 0) {
            if (r < 0 && errno == EINTR)
                continue;
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    return got == n;
}

std::optional<std::string> newIdentifier() {
    std::array<unsigned char, kIdBytes> bytes{};
    if (!randomBytes(bytes.data(), bytes.size()))
        return std::nullopt;
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: byte 0x3f becomes "3f", so 20 bytes give the 40 characters isIdentifier
        // demands.
        id.push_back(digits[b >> 4]);
        id.push_back(digits[b & 0x0f]);
    }
    return id;
}

} // namespace

Device& Device::current() {
    auto& d = instance();
    if (!d)
        d.reset(new Device());
    return *d;
}

// References obtained earlier from current() dangle after this.
void Device::resetForTesting() {
    instance().reset();
}

std::string Device::uniqueIdentifier() {
    if (!identifier_.empty())
        return identifier_;
    std::filesystem::path dir = AppPaths::shared().dataDir();
    std::filesystem::path file = dir / "device_id";
    if (auto stored = Files::readAll(file)) {
        std::string_view text(*stored);
        // The file is written with a trailing newline, which would make the text 41 characters
        // long and fail the length check.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        if (isIdentifier(text)) {
            identifier_ = std::string(text);
            return identifier_;
        }
        if (Files::exists(file))
            log("Device identifier unreadable, making a new one");
    }
    std::optional<std::string> made = newIdentifier();
    if (!made) {
        // Without randomness there is no identifier worth keeping.
        log("Device identifier: no random source");
        // identifier_ is still empty here, so the next call tries again.
        return std::string();
    }
    // Set before saving: if the write fails, this run still reports one stable identifier.
    identifier_ = *made;
    if (!AppPaths::ensureDir(dir) || !Files::writeAtomically(file, identifier_ + "\n", 0600))
        log("Device identifier not saved");
    return identifier_;
}

std::string Device::name() const {
    std::array<char, 256> host{};
    // The last byte is withheld from gethostname and stays zero, so even a truncated name is
    // terminated.
    if (::gethostname(host.data(), host.size() - 1) != 0 || host[0] == '\0')
        return "localhost";
    return std::string(host.data());
}

void Device::vibrate() {
    ++vibrations_;
    if (vibrateHook_)
        vibrateHook_();
}

} // namespace zarvo::platform::foundation
