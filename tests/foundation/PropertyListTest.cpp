/*
 * Tests that property lists, in XML or binary form, are read into the same JSON-like Value tree.
 * The main path builds a libplist tree in sampleConfig, turns it into bytes with serialized,
 * writes them to a temporary folder and compares what readPropertyList returns with
 * expectedConfig. The two config functions describe the same data, so a change to one needs the
 * matching change in the other. The remaining tests feed hand-made input, including broken files
 * that must give no value.
 */
#include "support/Harness.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>

namespace fd = zarvo::platform::foundation;
namespace fs = std::filesystem;
using fd::Value;
using zarvo::testing::TempDataDir;

namespace {

// Keys out of alphabetical order, so file order is visible.
plist_t sampleConfig() {
    plist_t root = plist_new_dict();
    // The dictionary takes ownership of each node put into it, as arrays do, so one plist_free on
    // the root releases the whole tree.
    plist_dict_set_item(root, "url_game", plist_new_string("https://g.example/boot.php"));
    plist_dict_set_item(root, "app_id_fb", plist_new_string("12345"));
    plist_t shirts = plist_new_array();
    plist_array_append_item(shirts, plist_new_string("camiseta_1"));
    plist_array_append_item(shirts, plist_new_string("camiseta ñ"));
    plist_dict_set_item(root, "shirts", shirts);
    plist_dict_set_item(root, "count", plist_new_uint(42));
    plist_dict_set_item(root, "ratio", plist_new_real(1.5));
    plist_dict_set_item(root, "enabled", plist_new_bool(1));
    // libplist counts dates from the start of 2001 in UTC, so zero must read back as
    // 2001-01-01T00:00:00Z.
    plist_dict_set_item(root, "since", plist_new_date(0, 0));
    // The length 4 is passed because the data holds a NUL in the middle.
    plist_dict_set_item(root, "blob", plist_new_data("ab\0c", 4));
    plist_t inner = plist_new_dict();
    plist_dict_set_item(inner, "b", plist_new_bool(0));
    plist_dict_set_item(root, "inner", inner);
    return root;
}

// Types that Value has no form for become text: a date turns into an ISO 8601 string and raw data
// into base64. The four bytes 61 62 00 63, for example, give "YWIAYw==".
Value expectedConfig() {
    Value v = Value::object();
    v["url_game"] = "https://g.example/boot.php";
    v["app_id_fb"] = "12345";
    v["shirts"] = Value::array({"camiseta_1", "camiseta ñ"});
    v["count"] = 42;
    v["ratio"] = 1.5;
    v["enabled"] = true;
    v["since"] = "2001-01-01T00:00:00Z";
    v["blob"] = "YWIAYw==";
    v["inner"] = Value{{"b", false}};
    return v;
}

// libplist allocates the buffer, so it is copied out and then released with the free function that
// matches the format.
std::string serialized(plist_t p, bool binary) {
    char* data = nullptr;
    uint32_t n = 0;
    if (binary)
        plist_to_bin(p, &data, &n);
    else
        plist_to_xml(p, &data, &n);
    // Built from pointer and length, because the binary form contains NUL bytes.
    std::string out(data, n);
    if (binary)
        plist_to_bin_free(data);
    else
        plist_to_xml_free(data);
    return out;
}

} // namespace

TEST(PropertyListTest, XmlAndBinaryReadTheSame) {
    TempDataDir tmp;
    plist_t root = sampleConfig();
    for (bool binary : {false, true}) {
        fs::path file = tmp.root() / (binary ? "c.bin.plist" : "c.xml.plist");
        ASSERT_TRUE(fd::Files::writeAtomically(file, serialized(root, binary), 0600));
        auto read = fd::readPropertyList(file);
        ASSERT_TRUE(read) << binary;
        EXPECT_EQ(*read, expectedConfig()) << read->dump();
        // url_game went in first but sorts after app_id_fb, so a container that sorted its keys
        // would fail here.
        EXPECT_EQ(read->begin().key(), "url_game");
    }
    plist_free(root);
}

// Covers what sampleConfig lacks: negative numbers, a date with a time of day, and mixed types in
// one array.
TEST(PropertyListTest, HandWrittenXmlWithNegativeNumbersAndDates) {
    TempDataDir tmp;
    // The text begins right after the opening bracket because an XML declaration must be the very
    // first thing in a document.
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>z</key><integer>-5</integer>
<key>a</key><date>2011-05-03T12:30:00Z</date>
<key>l</key><array><real>-0.25</real><true/></array>
</dict></plist>)";
    ASSERT_TRUE(fd::Files::writeAtomically(tmp.root() / "h.plist", xml, 0600));
    auto read = fd::readPropertyList(tmp.root() / "h.plist");
    ASSERT_TRUE(read);
    Value expected = Value::object();
    expected["z"] = -5;
    expected["a"] = "2011-05-03T12:30:00Z";
    expected["l"] = Value::array({-0.25, true});
    EXPECT_EQ(*read, expected) << read->dump();
}

TEST(PropertyListTest, MissingOrGarbageFilesGiveNothing) {
    TempDataDir tmp;
    EXPECT_EQ(fd::readPropertyList(tmp.root() / "missing.plist"), std::nullopt);
    // In turn: an empty file, plain text, a binary header with only two bytes after it, and XML
    // that is never closed. Each one overwrites the same file.
    for (const std::string& garbage :
         {std::string(), std::string("not a plist"), std::string("bplist00\x01\x02", 10),
          std::string("<plist><dict><key>a</key>")}) {
        ASSERT_TRUE(fd::Files::writeAtomically(tmp.root() / "g.plist", garbage, 0600));
        EXPECT_EQ(fd::readPropertyList(tmp.root() / "g.plist"), std::nullopt) << garbage;
    }
}

// libplist asserts on a binary key or string holding a NUL; such a file must
// read like any other, not end the process.
TEST(PropertyListTest, ABinaryListWithNulBytesInKeysAndStringsIsRead) {
    // {"a\0b": "x\0y", "url_game": "127.0.0.1"}, the NUL strings in UTF-16.
    const std::string binary(
        "\x62\x70\x6c\x69\x73\x74\x30\x30\xd2\x01\x02\x03\x04\x63\x00\x61\x00\x00\x00\x62"
        "\x58\x75\x72\x6c\x5f\x67\x61\x6d\x65\x63\x00\x78\x00\x00\x00\x79\x59\x31\x32\x37"
        "\x2e\x30\x2e\x30\x2e\x31\x08\x0d\x14\x1d\x24\x00\x00\x00\x00\x00\x00\x01\x01\x00"
        "\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x2e",
        83);
    // The bytes are parsed from memory, with no file involved. Their explicit length is needed
    // because they hold NULs.
    const auto read = fd::parsePropertyList(binary);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->is_object());
    // Both entries must survive; dropping the one with the NUL would also avoid the assert, but
    // would lose data.
    EXPECT_EQ(read->size(), 2u);
    EXPECT_EQ(fd::textValue(fd::find(*read, "url_game")), "127.0.0.1");
}
