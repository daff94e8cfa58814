/*
 * Wraps the file operations so that ordinary failures come back as false, an empty list or
 * nullopt. Replacing a file goes through a temporary sibling that is written, synced, given its
 * mode and renamed, after which the folder itself is synced. The sync and rename steps pass
 * through replaceable hooks shared by the whole process. Separate helpers decide whether a name
 * may be joined to a folder.
 */
#include "platform/foundation/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::platform::foundation {

namespace fs = std::filesystem;

namespace {

// write may accept only part of the data, so the pointer and remaining count advance by what was
// taken. An interrupted call is repeated.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

Files::WriteCalls& writeCalls() {
    static Files::WriteCalls calls;
    return calls;
}

int syncFile(int fd) {
    const auto& hook = writeCalls().fsync;
    return hook ? hook(fd) : ::fsync(fd);
}

int renameFile(const char* from, const char* to) {
    const auto& hook = writeCalls().rename;
    return hook ? hook(from, to) : ::rename(from, to);
}

// Makes the renamed entry itself durable. Failure is ignored because the target has already been
// replaced by then.
void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    // The link itself is examined, so a dangling link still counts as existing.
    return fs::exists(fs::symlink_status(path, ec));
}

std::vector<std::string> Files::listFolder(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return names;
    for (const auto& entry : it)
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::removeFile(const fs::path& path) {
    std::error_code ec;
    // A path that was not there gives false without setting an error code.
    return fs::remove(path, ec) && !ec;
}

bool Files::clearFolder(const fs::path& dir) {
    std::error_code ec;
    // A link to a folder is refused here, since its own status is that of a link.
    if (!fs::is_directory(fs::symlink_status(dir, ec)))
        return false;
    bool ok = true;
    // The names are collected before the first removal, so deleting entries does not disturb a
    // running directory iteration.
    for (const auto& name : listFolder(dir)) {
        // remove_all removes a link itself, not what it points at.
        fs::remove_all(dir / name, ec);
        if (ec)
            ok = false;
    }
    return ok && listFolder(dir).empty();
}

std::optional<std::string> Files::readAll(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    // Checked on the open descriptor, so the test and the reads concern the same file even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        // Reading goes on to end of file instead of relying on the reported size. An empty file
        // yields an empty string, distinct from nullopt.
        if (n == 0)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool Files::writeAtomically(const fs::path& path, std::string_view bytes, mode_t mode) {
    fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..")
        return false;
    fs::path dir = path.parent_path();
    if (dir.empty())
        dir = ".";
    // For "data/device_id" the template is "data/.device_id.tmp.XXXXXX", whose last six characters
    // mkostemp fills in. Staying in the target's folder matters because rename cannot cross file
    // systems.
    std::string tmpl = (dir / ("." + name.string() + ".tmp.XXXXXX")).string();
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The contents must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data. The explicit fchmod is needed because mkostemp creates the file as 0600
    // whatever mode was asked for.
    bool ok = writeAll(fd, bytes) && syncFile(fd) == 0 && ::fchmod(fd, mode) == 0;
    // close can report a late write error, which must also stop the rename.
    if (::close(fd) != 0)
        ok = false;
    if (ok && renameFile(tmpl.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    syncFolder(dir);
    return true;
}

void Files::setWriteCallsForTesting(WriteCalls calls) {
    writeCalls() = std::move(calls);
}

bool Files::isSingleComponentName(std::string_view name) {
    // ".." anywhere: a name like "a..b" is harmless on its own, but joined
    // or split by a later caller it is one step from leaving the folder.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char ch : name) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters. Unsigned, the UTF-8 bytes of "ñ" (0xc3 0xb1) pass.
        auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::optional<fs::path> Files::childPath(const fs::path& dir, std::string_view name) {
    if (!isSingleComponentName(name))
        return std::nullopt;
    return dir / fs::path(std::string(name));
}

} // namespace zarvo::platform::foundation
