/*
 * Exercises the user defaults store against a real defaults.json in a temporary data folder. A
 * test changes values through the shared instance, synchronizes to get them to disk, then drops
 * the instance with resetForTesting so that the next standard() call has to load the file again.
 * That reset stands in for a restart; without it a read would only show what is still in memory.
 * The last test needs no store and checks how locale variables turn into a list of languages.
 */
#include "foundation/ScopedEnv.h"
#include "support/Harness.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace fd = zarvo::platform::foundation;
namespace fs = std::filesystem;
using fd::Value;
using zarvo::testing::ScopedEnv;
using zarvo::testing::TempDataDir;

class DefaultsTest : public ::testing::Test {
protected:
    fs::path file() const { return tmp.data() / "defaults.json"; }
    // Compares whole log lines, so the expected text has to match exactly, path included.
    bool logged(const std::string& line) const {
        return std::find(tmp.lines().begin(), tmp.lines().end(), line) != tmp.lines().end();
    }
    TempDataDir tmp;
};

TEST_F(DefaultsTest, SurvivesARestartWithPrivateModes) {
    auto& d = fd::UserDefaults::standard();
    d.set("session", Value::array({Value{{"id", 7}, {"nombre", "Ana"}}}));
    d.set("aparece_zuk", "1");
    d.set("textosApp", Value{{"z", "last"}, {"a", "first"}});
    // Set and removed before the save, so the reload below shows that a removed key leaves nothing
    // behind in the file.
    d.set("gone", 3);
    d.remove("gone");
    ASSERT_TRUE(d.synchronize());
    EXPECT_EQ(TempDataDir::modeOf(tmp.data()), 0700u);
    EXPECT_EQ(TempDataDir::modeOf(file()), 0600u);

    fd::UserDefaults::resetForTesting();
    auto& again = fd::UserDefaults::standard();
    EXPECT_EQ(again.array("session"), Value::array({Value{{"id", 7}, {"nombre", "Ana"}}}));
    // Stored as the string "1" yet read as a number: integer() converts text.
    EXPECT_EQ(again.integer("aparece_zuk"), 1);
    // Member order is kept through the file.
    EXPECT_EQ(again.dictionary("textosApp").begin().key(), "z");
    EXPECT_EQ(again.object("gone"), nullptr);
}

TEST_F(DefaultsTest, SaveReplacesTheFileAndLeavesTheOldOneWhole) {
    auto& d = fd::UserDefaults::standard();
    d.set("session", "old");
    ASSERT_TRUE(d.synchronize());
    const auto oldBytes = fd::Files::readAll(file());
    // A reader holding the old file (here a hard link) must never see a torn one.
    fs::create_hard_link(file(), tmp.root() / "held.json");

    d.set("session", "new");
    ASSERT_TRUE(d.synchronize());
    // Both names pointed at one inode, so writing in place would have changed held.json as well.
    // Unchanged bytes here mean the save put a new file under the name defaults.json.
    EXPECT_EQ(fd::Files::readAll(tmp.root() / "held.json"), oldBytes);
    EXPECT_NE(fd::Files::readAll(file()), oldBytes);
    EXPECT_EQ(TempDataDir::modeOf(file()), 0600u);
    // No temporary file may remain after a save. The hard link sits in root(), outside this
    // folder, so it does not count here.
    EXPECT_EQ(fd::Files::listFolder(tmp.data()), std::vector<std::string>{"defaults.json"});
}

TEST_F(DefaultsTest, ExitRewritesTheFileOnlyAfterAChange) {
    // Gives 0 when the file cannot be read by stat, which the ASSERT_NE below turns into a failure
    // instead of comparing two missing files.
    auto inodeOf = [&] {
        struct stat st {};
        return ::stat(file().c_str(), &st) == 0 ? st.st_ino : 0;
    };
    fd::UserDefaults::standard().set("k", 1);
    ASSERT_TRUE(fd::UserDefaults::synchronizeIfLoaded());
    const auto written = inodeOf();
    ASSERT_NE(written, 0u);

    // A run that only reads leaves the file alone (each save is a new file).
    fd::UserDefaults::resetForTesting();
    EXPECT_EQ(fd::UserDefaults::standard().integer("k"), 1);
    EXPECT_TRUE(fd::UserDefaults::synchronizeIfLoaded());
    // An equal inode rules out even a save with identical bytes. Having nothing to write still
    // counts as success, hence the true above.
    EXPECT_EQ(inodeOf(), written);

    fd::UserDefaults::standard().remove("k");
    EXPECT_TRUE(fd::UserDefaults::synchronizeIfLoaded());
    // The old file still exists while its replacement is being written, so the two cannot share an
    // inode number.
    EXPECT_NE(inodeOf(), written);
    fd::UserDefaults::resetForTesting();
    EXPECT_EQ(fd::UserDefaults::standard().object("k"), nullptr);
}

TEST_F(DefaultsTest, ChangesWithoutSynchronizeAreNotDurable) {
    fd::UserDefaults::standard().set("k", 1);
    // The reset discards unsaved changes instead of writing them, so a test that wants a value to
    // survive must synchronize first.
    fd::UserDefaults::resetForTesting();
    EXPECT_EQ(fd::UserDefaults::standard().object("k"), nullptr);
    EXPECT_FALSE(fd::Files::exists(file()));
}

TEST_F(DefaultsTest, TypedReadsAreEmptyWhenAbsentOrOfAnotherKind) {
    auto& d = fd::UserDefaults::standard();
    d.set("num", 5);
    d.set("text", "12abc");
    d.set("nul", nullptr);
    EXPECT_EQ(d.integer("num"), 5);
    // Text is read up to its first non-digit: "12abc" gives 12.
    EXPECT_EQ(d.integer("text"), 12);
    EXPECT_EQ(d.integer("absent"), 0);
    // Conversion goes one way: text can be read as a number, but a number read as text gives the
    // empty string.
    EXPECT_EQ(d.string("num"), "");
    EXPECT_EQ(d.string("text"), "12abc");
    EXPECT_EQ(d.array("text"), Value::array());
    EXPECT_EQ(d.dictionary("num"), Value::object());
    EXPECT_EQ(d.object("absent"), nullptr);
    // A stored null differs from an absent key: object() returns a pointer to a null value for the
    // first and nullptr for the second.
    ASSERT_NE(d.object("nul"), nullptr);
    EXPECT_TRUE(d.object("nul")->is_null());
}

TEST_F(DefaultsTest, DamagedFileIsSetAsideAndTheRunStartsEmpty) {
    // Three kinds of damage: JSON cut off midway, valid JSON whose top level is an array instead
    // of an object, and bytes that are not valid UTF-8.
    for (const std::string& damaged :
         {std::string("{\"session\": [1, 2"), std::string("[1,2]"), std::string("\xff\xfe")}) {
        // Each round needs an empty folder, because a set-aside file from the round before would
        // keep its name and its old bytes.
        fs::remove_all(tmp.data());
        fs::create_directories(tmp.data());
        ASSERT_TRUE(fd::Files::writeAtomically(file(), damaged, 0600));
        fd::UserDefaults::resetForTesting();

        auto& d = fd::UserDefaults::standard();
        EXPECT_EQ(d.object("session"), nullptr);
        EXPECT_EQ(fd::Files::readAll(tmp.data() / "defaults.json.unreadable"), damaged);
        EXPECT_TRUE(logged("User defaults unreadable, set aside: " + file().string()));

        d.set("k", "v");
        ASSERT_TRUE(d.synchronize());
        // Saving again writes defaults.json only; the damaged bytes stay available for recovery.
        EXPECT_EQ(fd::Files::readAll(tmp.data() / "defaults.json.unreadable"), damaged);
    }
}

TEST_F(DefaultsTest, AnEarlierSetAsideFileIsNeverOverwritten) {
    fs::create_directories(tmp.data());
    ASSERT_TRUE(fd::Files::writeAtomically(tmp.data() / "defaults.json.unreadable", "first", 0600));
    ASSERT_TRUE(fd::Files::writeAtomically(file(), "second", 0600));
    // The call alone triggers the load, which finds that "second" is not JSON and has to set it
    // aside although the usual name is taken.
    fd::UserDefaults::standard();
    EXPECT_EQ(fd::Files::readAll(tmp.data() / "defaults.json.unreadable"), "first");
    // The fallback name is left open, so the files are searched by content. One match, together
    // with the missing defaults.json checked below, means the damaged file was moved, neither lost
    // nor copied.
    int seconds = 0;
    for (const auto& name : fd::Files::listFolder(tmp.data()))
        if (fd::Files::readAll(tmp.data() / name) == std::optional<std::string>("second"))
            ++seconds;
    EXPECT_EQ(seconds, 1);
    EXPECT_FALSE(fd::Files::exists(file()));
}

// What a writer killed before its rename leaves goes at the next load; what
// is not the defaults' own temporary file stays.
TEST_F(DefaultsTest, LoadingSweepsTheDefaultsOwnStaleTemporaryFiles) {
    fs::create_directories(tmp.data());
    ASSERT_TRUE(fd::Files::writeAtomically(file(), R"({"session":"kept"})", 0600));
    // The two leftovers differ in size and in suffix length, six characters against two; both must
    // go.
    ASSERT_TRUE(fd::Files::writeAtomically(tmp.data() / ".defaults.json.tmp.Ab12Cd",
                                           std::string(64 * 1024, 's'), 0600));
    ASSERT_TRUE(fd::Files::writeAtomically(tmp.data() / ".defaults.json.tmp.x9", "{}", 0600));
    ASSERT_TRUE(fd::Files::writeAtomically(tmp.root() / "outside", "keep", 0600));
    // The link and the folder carry the matching prefix yet must survive, and so must the link's
    // target.
    fs::create_symlink(tmp.root() / "outside", tmp.data() / ".defaults.json.tmp.link");
    fs::create_directory(tmp.data() / ".defaults.json.tmp.dir");
    // Another file's temporary: the prefix differs, so the defaults must leave it alone.
    ASSERT_TRUE(fd::Files::writeAtomically(tmp.data() / ".device_id.tmp.Zz", "id", 0600));
    fd::UserDefaults::resetForTesting();

    EXPECT_EQ(fd::UserDefaults::standard().string("session"), "kept");
    auto names = fd::Files::listFolder(tmp.data());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".defaults.json.tmp.dir", ".defaults.json.tmp.link",
                                               ".device_id.tmp.Zz", "defaults.json"}));
    EXPECT_EQ(fd::Files::readAll(tmp.root() / "outside"), std::optional<std::string>("keep"));
}

TEST_F(DefaultsTest, LanguagesAreVolatileAndReadOnly) {
    ScopedEnv env;
    // LANGUAGE takes precedence over LC_ALL, so a value inherited from the developer's shell would
    // change the result.
    env.set("LANGUAGE", nullptr);
    env.set("LC_ALL", "es_ES.UTF-8");
    auto& d = fd::UserDefaults::standard();
    // Neither set nor remove affects this key: the list still comes from the environment, where
    // es_ES.UTF-8 gives "es".
    d.set("AppleLanguages", Value::array({"fr"}));
    d.remove("AppleLanguages");
    EXPECT_EQ(d.array("AppleLanguages"), Value::array({"es"}));
    // A list handed out stays valid after the languages change.
    const Value* first = d.object("AppleLanguages");
    ASSERT_TRUE(first && first->is_array() && !first->empty());
    // Holds a reference into the old list across the change below. Were that list freed or
    // overwritten, the later check of code would read invalid memory or the wrong text.
    const std::string& code = (*first)[0].get_ref<const std::string&>();
    d.setPreferredLanguages({"es-ES", "en"});
    EXPECT_EQ(d.array("AppleLanguages"), Value::array({"es-ES", "en"}));
    EXPECT_EQ(code, "es");
    ASSERT_TRUE(d.synchronize());
    auto bytes = fd::Files::readAll(file());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find("AppleLanguages"), std::string::npos);
    // An empty list does not mean "no languages"; it drops the override, and the environment
    // counts again.
    d.setPreferredLanguages({});
    EXPECT_EQ(d.array("AppleLanguages"), Value::array({"es"}));

    // A file that somehow holds the key does not shadow the environment.
    ASSERT_TRUE(fd::Files::writeAtomically(file(), R"({"AppleLanguages":["de"]})", 0600));
    fd::UserDefaults::resetForTesting();
    EXPECT_EQ(fd::UserDefaults::standard().array("AppleLanguages"), Value::array({"es"}));
}

TEST(DefaultsLanguagesTest, EnvironmentMapping) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::vector<std::string> expected;
    };
    // The variables are tried in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and one that
    // yields nothing passes the turn on: an empty LC_ALL leads to it_IT, and "::" holds only empty
    // entries, so LANG decides. Region, encoding and modifier are cut off. Thus es_ES:en_GB:en
    // becomes es, en, en, and the repeat is dropped. C, POSIX or nothing at all gives en.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "es_ES.UTF-8", {"es"}},
        {nullptr, nullptr, nullptr, "pt_BR", {"pt"}},
        {nullptr, nullptr, nullptr, "de_DE@euro", {"de"}},
        {nullptr, nullptr, nullptr, "C", {"en"}},
        {nullptr, nullptr, nullptr, "C.UTF-8", {"en"}},
        {nullptr, nullptr, nullptr, "POSIX", {"en"}},
        {nullptr, nullptr, nullptr, nullptr, {"en"}},
        {nullptr, "fr_FR.UTF-8", "it_IT", "es_ES", {"fr"}},
        {nullptr, "", "it_IT.UTF-8", "es_ES", {"it"}},
        {"es_ES:en_GB:en", "fr_FR", nullptr, nullptr, {"es", "en"}},
        {"", nullptr, nullptr, "es_ES", {"es"}},
        {"::", nullptr, nullptr, "pt_PT", {"pt"}},
    };
    for (const auto& c : cases) {
        // All four variables are set for each row, so the locale of the machine running the tests
        // cannot leak in.
        ScopedEnv env;
        env.set("LANGUAGE", c.language);
        env.set("LC_ALL", c.lcAll);
        env.set("LC_MESSAGES", c.lcMessages);
        env.set("LANG", c.lang);
        EXPECT_EQ(fd::UserDefaults::languagesFromEnvironment(), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}
