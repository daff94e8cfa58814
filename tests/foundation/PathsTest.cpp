/*
 * Tests how the app's folders are chosen and created, how files are written, read, listed and
 * removed, and how bundled resources and information entries are found. Tests that touch the disk
 * or the shared paths start with a TempDataDir, which points the process-wide AppPaths at a new
 * folder and, when the test ends, resets it and deletes the folder. Anything a test sets on
 * AppPaths itself must therefore come after that object, whose constructor would wipe it.
 */
#include "foundation/ScopedEnv.h"
#include "support/Harness.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fd = zarvo::platform::foundation;
namespace fs = std::filesystem;
using zarvo::testing::ScopedEnv;
using zarvo::testing::TempDataDir;

namespace {

// Writes with a plain stream so that fixtures don't depend on the Files code under test. The
// stream closes on return, so the bytes can be read as soon as the call ends.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

} // namespace

TEST(AppPathsTest, DefaultsFollowXdgAndFallBackToHome) {
    TempDataDir tmp;
    // Declared after tmp, so it is destroyed first: the environment is back in place before the
    // TempDataDir resets the shared singletons.
    ScopedEnv env;
    auto& paths = fd::AppPaths::shared();
    // The TempDataDir has already set an explicit data folder; without this reset that folder
    // would win over the XDG variables.
    paths.resetForTesting();

    env.set("XDG_DATA_HOME", "/x/data");
    env.set("XDG_CACHE_HOME", "/x/cache");
    EXPECT_EQ(paths.dataDir(), fs::path("/x/data/zarvo"));
    EXPECT_EQ(paths.cachesDir(), fs::path("/x/cache/zarvo"));

    // Unset or relative XDG values fall back below home; never the shared
    // ~/.cache itself.
    env.set("XDG_DATA_HOME", nullptr);
    env.set("XDG_CACHE_HOME", "relative/cache");
    env.set("HOME", "/home/p");
    // There is no reset since the first lookups, so this also requires the paths to follow the
    // current environment rather than an answer kept from the earlier call.
    EXPECT_EQ(paths.dataDir(), fs::path("/home/p/.local/share/zarvo"));
    EXPECT_EQ(paths.cachesDir(), fs::path("/home/p/.cache/zarvo"));

    // The expected folder is a compile-time macro; the environment changes above must not affect
    // it.
    EXPECT_EQ(paths.resourcesDir(), fs::path(ZARVO_RESOURCES_DIR));
}

TEST(AppPathsTest, DataDirCarriesCachesUnlessCachesWereSet) {
    TempDataDir tmp;
    auto& paths = fd::AppPaths::shared();
    paths.resetForTesting();
    paths.setDataDir("/d");
    EXPECT_EQ(paths.dataDir(), fs::path("/d"));
    EXPECT_EQ(paths.cachesDir(), fs::path("/d/caches"));

    paths.resetForTesting();
    // The caches folder is set before the data folder on purpose: the later setDataDir must not
    // replace an explicit choice with /d/caches.
    paths.setCachesDir("/c");
    paths.setDataDir("/d");
    EXPECT_EQ(paths.cachesDir(), fs::path("/c"));
}

TEST(AppPathsTest, EnsureDirMakesPrivateFolders) {
    TempDataDir tmp;
    fs::path nested = tmp.root() / "a" / "b";
    ASSERT_TRUE(fd::AppPaths::ensureDir(nested));
    // The parent that had to be made on the way gets 0700 too, not just the last folder.
    EXPECT_EQ(TempDataDir::modeOf(tmp.root() / "a"), 0700u);
    EXPECT_EQ(TempDataDir::modeOf(nested), 0700u);
    // A folder that already exists counts as success, so callers may repeat the call.
    EXPECT_TRUE(fd::AppPaths::ensureDir(nested));

    // A regular file in the way can't become a folder, so the call has to report failure.
    writeFile(tmp.root() / "file", "x");
    EXPECT_FALSE(fd::AppPaths::ensureDir(tmp.root() / "file"));

    // A folder of ours left open to others by an earlier run or by hand.
    fs::path open = tmp.root() / "open";
    fs::create_directory(open);
    // Set explicitly because the mode from create_directory depends on the umask, and the test
    // needs a folder that really is open to others.
    fs::permissions(open, fs::perms(0755));
    ASSERT_TRUE(fd::AppPaths::ensureDir(open));
    EXPECT_EQ(TempDataDir::modeOf(open), 0700u);
}

TEST(FilesTest, WriteAtomicallyFlushesTheTemporaryFileBeforeTheRename) {
    TempDataDir tmp;
    fs::path p = tmp.root() / "f.json";
    std::vector<std::string> calls;
    // Turns a descriptor back into a file name by reading its link under /proc, which ties this
    // test to Linux. It shows which file was flushed, not merely that a flush happened.
    auto pathOf = [](int fd) {
        return fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string();
    };
    // Both hooks note the call and then forward to the real one, so the order is recorded while
    // the file is still truly written.
    fd::Files::setWriteCallsForTesting({
        [&](int fd) {
            calls.push_back("fsync " + pathOf(fd));
            return ::fsync(fd);
        },
        [&](const char* from, const char* to) {
            calls.push_back("rename " + fs::path(from).filename().string() + " " +
                            fs::path(to).filename().string());
            return ::rename(from, to);
        },
    });
    const bool written = fd::Files::writeAtomically(p, "bytes", 0600);
    // The hooks capture locals of this test by reference, so they must go before it returns. This
    // stands ahead of the assertions because a failing ASSERT leaves the function at once.
    fd::Files::setWriteCallsForTesting({});

    ASSERT_TRUE(written);
    ASSERT_EQ(calls.size(), 2u) << ::testing::PrintToString(calls);
    // Cuts off the "fsync " prefix to get the flushed file's name. The rename must then move that
    // same name onto f.json, which proves that the data was flushed before it became visible.
    const std::string temporary = calls[0].substr(std::string("fsync ").size());
    EXPECT_NE(temporary, "f.json");
    EXPECT_EQ(calls[1], "rename " + temporary + " f.json");
    EXPECT_EQ(fd::Files::readAll(p), "bytes");
}

TEST(FilesTest, WriteAtomicallyReplacesWithModeAndLeavesNoTemporaryFiles) {
    TempDataDir tmp;
    fs::path p = tmp.root() / "f.json";
    ASSERT_TRUE(fd::Files::writeAtomically(p, "old", 0600));
    // The length 9 (3 + 1 + 5) keeps the bytes after the NUL; a plain literal would stop at "new".
    ASSERT_TRUE(fd::Files::writeAtomically(p, std::string("new\0bytes", 9), 0640));
    EXPECT_EQ(fd::Files::readAll(p), std::string("new\0bytes", 9));
    // The mode comes from the latest write, not from the file being replaced, which had 0600.
    EXPECT_EQ(TempDataDir::modeOf(p), 0640u);
    EXPECT_EQ(fd::Files::listFolder(tmp.root()), std::vector<std::string>{"f.json"});

    // A missing parent folder makes the write fail; it isn't created on the way.
    EXPECT_FALSE(fd::Files::writeAtomically(tmp.root() / "missing" / "f", "x", 0600));
    EXPECT_EQ(fd::Files::readAll(tmp.root() / "missing" / "f"), std::nullopt);
    EXPECT_EQ(fd::Files::readAll(tmp.root()), std::nullopt); // a folder is not a file
}

TEST(FilesTest, RemoveAndClearStayInsideTheFolder) {
    TempDataDir tmp;
    fs::path caches = tmp.root() / "caches";
    fs::path outside = tmp.root() / "outside";
    fs::create_directories(caches / "sub");
    fs::create_directories(outside);
    writeFile(caches / "a.png", "a");
    writeFile(caches / "sub" / "b.png", "b");
    writeFile(outside / "keep", "k");
    // The link leads out of the folder being cleared. Clearing must remove the link itself and not
    // follow it, which the check on "keep" at the end proves.
    fs::create_directory_symlink(outside, caches / "link");

    EXPECT_TRUE(fd::Files::removeFile(caches / "a.png"));
    EXPECT_FALSE(fd::Files::exists(caches / "a.png"));
    // A second removal finds nothing and says so by returning false.
    EXPECT_FALSE(fd::Files::removeFile(caches / "a.png"));

    EXPECT_TRUE(fd::Files::clearFolder(caches));
    EXPECT_TRUE(fd::Files::listFolder(caches).empty());
    EXPECT_TRUE(fd::Files::exists(caches));
    EXPECT_EQ(fd::Files::readAll(outside / "keep"), "k");
}

TEST(FilesTest, SingleComponentNames) {
    struct Case {
        std::string name;
        bool ok;
    };
    // Two dots in a row are refused anywhere, even in "a..b", while single dots are fine. Both
    // kinds of slash and control bytes, including NUL, tab and 0x7f, are refused as well; a space
    // is allowed.
    const Case cases[] = {
        {"player_12.png", true},
        {"..png", false},
        {"a..b", false},
        {"a.b.png", true},
        {"a b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/abs", false},
        {"a\\b", false},
        {"x\ny", false},
        {std::string("a\0b", 3), false},
        {"tab\tx", false},
        {"del\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fd::Files::isSingleComponentName(c.name), c.ok) << c.name;

    EXPECT_EQ(fd::Files::childPath("/c", "x.png"), fs::path("/c/x.png"));
    // childPath applies the same name rule and gives no path at all, rather than a cleaned-up one.
    EXPECT_EQ(fd::Files::childPath("/c", "../x.png"), std::nullopt);
}

TEST(BundleTest, FindsTopLevelResourcesOnly) {
    TempDataDir tmp;
    fs::path res = tmp.root() / "resources";
    fs::create_directories(res / "sub");
    writeFile(res / "zv_config_vq.plist", "p");
    writeFile(res / "sub" / "inner.png", "i");
    writeFile(tmp.root() / "secret.txt", "s");
    fs::create_symlink(tmp.root() / "secret.txt", res / "escape.txt");
    // Needs no undoing here, since the TempDataDir resets AppPaths when the test ends.
    fd::AppPaths::shared().setResourcesDir(res);
    auto& bundle = fd::Bundle::main();

    auto found = bundle.pathForResource("zv_config_vq", "plist");
    ASSERT_TRUE(found);
    EXPECT_EQ(fd::Files::readAll(*found), "p");
    // With an empty extension the name is taken as the whole file name.
    EXPECT_TRUE(bundle.pathForResource("zv_config_vq.plist", ""));
    EXPECT_FALSE(bundle.pathForResource("missing", "png"));

    for (const char* name : {"../x", "a/b", "", "..", ".", "sub/inner", "..\\x", "../secret"})
        EXPECT_FALSE(bundle.pathForResource(name, "")) << name;
    EXPECT_FALSE(bundle.pathForResource("sub", "")) << "a folder is not a resource";
    // sub/inner.png does exist, so this fails only because the lookup doesn't descend into
    // folders.
    EXPECT_FALSE(bundle.pathForResource("inner", "png"));
    // The extension is checked as well as the name, or it could carry the path out of the folder.
    EXPECT_FALSE(bundle.pathForResource("x", "/../secret.txt"));
    EXPECT_FALSE(bundle.pathForResource("escape", "txt")) << "a link out of the folder";
}

// An entry is handed out as a pointer, null for an unknown key. The version can be read both as
// the text "2.5" and as the number 2.5.
TEST(BundleTest, InformationEntries) {
    auto& bundle = fd::Bundle::main();
    EXPECT_EQ(fd::textValue(bundle.infoValue("CFBundleVersion")), "2.5");
    EXPECT_DOUBLE_EQ(fd::doubleValue(bundle.infoValue("CFBundleVersion")), 2.5);
    EXPECT_EQ(fd::textValue(bundle.infoValue("CFBundleDisplayName")), "Zarvo");
    EXPECT_EQ(fd::textValue(bundle.infoValue("CFBundleIdentifier")), "com.zarvo.client");
    EXPECT_EQ(bundle.infoValue("CFBundleOther"), nullptr);
}
