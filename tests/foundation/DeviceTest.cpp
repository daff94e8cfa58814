/*
 * Checks the shared Device: its stored identifier, its fixed facts and its in-memory settings. The
 * identifier lives in the device_id file of the data folder, so a reset followed by current()
 * shows whether it is read back or made anew. The system version and vibration count are not kept
 * that way and return to their defaults after a reset.
 */
#include "support/Harness.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fd = zarvo::platform::foundation;
namespace fs = std::filesystem;
using zarvo::testing::TempDataDir;

namespace {

// Uppercase digits fail on purpose, since a stored identifier written with them counts as damaged.
bool isLowerHex40(const std::string& s) {
    return s.size() == 40 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

TEST(DeviceTest, IdentifierIsRandomStoredPrivatelyAndStable) {
    TempDataDir tmp;
    std::string id = fd::Device::current().uniqueIdentifier();
    EXPECT_TRUE(isLowerHex40(id)) << id;
    fs::path file = tmp.data() / "device_id";
    EXPECT_EQ(TempDataDir::modeOf(file), 0600u);
    EXPECT_EQ(TempDataDir::modeOf(tmp.data()), 0700u);

    fd::Device::resetForTesting();
    EXPECT_EQ(fd::Device::current().uniqueIdentifier(), id);

    // Nothing about the machine goes into it: another data folder, another id.
    fd::AppPaths::shared().setDataDir(tmp.root() / "other");
    fd::Device::resetForTesting();
    std::string other = fd::Device::current().uniqueIdentifier();
    EXPECT_TRUE(isLowerHex40(other));
    EXPECT_NE(other, id);
    if (auto machine = fd::Files::readAll("/etc/machine-id")) {
        EXPECT_EQ(machine->find(other), std::string::npos);
    }
}

TEST(DeviceTest, DamagedIdentifierFileIsReplaced) {
    TempDataDir tmp;
    fs::create_directories(tmp.data());
    // Empty, not hex, forty digits but uppercase, and too short.
    for (const char* damaged :
         {"", "not hex at all", "ABCDEF0123456789ABCDEF0123456789ABCDEF01", "abc"}) {
        // The loose 0644 mode is deliberate: the replacement must end up 0600 and not inherit the
        // mode of the file it replaces.
        ASSERT_TRUE(fd::Files::writeAtomically(tmp.data() / "device_id", damaged, 0644));
        fd::Device::resetForTesting();
        std::string id = fd::Device::current().uniqueIdentifier();
        EXPECT_TRUE(isLowerHex40(id)) << damaged;
        EXPECT_EQ(fd::Files::readAll(tmp.data() / "device_id"), id + "\n");
        EXPECT_EQ(TempDataDir::modeOf(tmp.data() / "device_id"), 0600u);
    }
}

TEST(DeviceTest, FixedFactsSettingsAndVibration) {
    TempDataDir tmp;
    auto& d = fd::Device::current();
    EXPECT_EQ(d.model(), "Desktop");
    EXPECT_EQ(d.systemName(), "Linux");
    EXPECT_FALSE(d.name().empty());
    EXPECT_EQ(d.systemVersion(), "5.0");
    d.setSystemVersion("3.2");
    EXPECT_EQ(d.systemVersion(), "3.2");
    EXPECT_FALSE(d.isLandscape());

    // Vibrating without a hook is allowed and still counted, so two calls give a count of 2 but
    // only one flash.
    d.vibrate();
    int flashes = 0;
    d.setVibrateHook([&] { ++flashes; });
    d.vibrate();
    EXPECT_EQ(d.vibrationCount(), 2);
    EXPECT_EQ(flashes, 1);

    fd::Device::resetForTesting();
    EXPECT_EQ(fd::Device::current().systemVersion(), "5.0");
    EXPECT_EQ(fd::Device::current().vibrationCount(), 0);
}
