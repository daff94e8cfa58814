/*
 * Pins down the exact results of the text helpers: replacing, splitting, searching, trimming, hex,
 * percent coding and number formatting. Each check is a literal input with its literal output,
 * mostly at the edges, such as empty input, empty separators, NUL bytes and malformed escapes.
 * Non-ASCII text is written as UTF-8 bytes.
 */
#include "platform/foundation/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::platform::foundation {
namespace {

using Parts = std::vector<std::string>;

TEST(Text, ReplaceAndRemove) {
    EXPECT_EQ(replaceAll("a.b.c", ".", ","), "a,b,c");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba"); // left to right, no overlap
    // An empty search text matches nothing, rather than matching between all characters.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("xax", "x", "xx"), "xxaxx"); // no re-scan of the replacement
    EXPECT_EQ(replaceAll("", "a", "b"), "");
    EXPECT_EQ(removeAll("1.250.000", "."), "1250000");
    EXPECT_EQ(removeAll("abc", ""), "abc");
}

TEST(Text, SplitKeepsEveryPart) {
    EXPECT_EQ(split("a,,b", ","), (Parts{"a", "", "b"}));
    // The number of parts is one more than the number of separators, so empty text gives one empty
    // part, not none.
    EXPECT_EQ(split("", ","), (Parts{""}));
    EXPECT_EQ(split(",", ","), (Parts{"", ""}));
    EXPECT_EQ(split(" a , b ", ","), (Parts{" a ", " b "}));
    EXPECT_EQ(split("1##2##", "##"), (Parts{"1", "2", ""}));
    EXPECT_EQ(split("abc", ""), (Parts{"abc"}));
}

TEST(Text, ContainsIgnoreCase) {
    EXPECT_TRUE(containsIgnoreCase("Real Madrid", "MADRID"));
    EXPECT_TRUE(containsIgnoreCase("\xc3\x81ngel", "\xc3\xa1NGEL")); // Ángel / ángel
    EXPECT_TRUE(containsIgnoreCase("anything", ""));
    EXPECT_FALSE(containsIgnoreCase("Betis", "sevilla"));
    EXPECT_FALSE(containsIgnoreCase("", "a"));
    // The last bytes, 0x97 and 0xb7, differ by 0x20 just like a capital and its small letter in
    // this range, so a plain offset rule would wrongly match them.
    EXPECT_FALSE(containsIgnoreCase("\xc3\x97", "\xc3\xb7")); // × is not the capital of ÷
}

TEST(Text, Trim) {
    EXPECT_EQ(trim(" \t\n a b \r\n"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("x"), "x");
}

TEST(Text, HexLower) {
    // The length is given because the first byte is a NUL; leading zeros must be kept as "00".
    EXPECT_EQ(hexLower(std::string_view("\x00\x7f\xab\xff", 4)), "007fabff");
    const std::vector<std::uint8_t> token{0xde, 0xad, 0x01};
    EXPECT_EQ(hexLower(token), "dead01");
    EXPECT_EQ(hexLower(std::string_view()), "");
}

TEST(Text, PercentEncodeExact) {
    EXPECT_EQ(percentEncode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20 and not a plus, and a real plus is escaped.
    EXPECT_EQ(percentEncode("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(percentEncode("&=%/?#"), "%26%3D%25%2F%3F%23");
    EXPECT_EQ(percentEncode("\xc3\xa9\n"), "%C3%A9%0A");
    EXPECT_EQ(percentEncode(std::string_view("\0", 1)), "%00");
}

TEST(Text, PercentRoundTripOverEveryByte) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    std::string encoded = percentEncode(all);
    for (char c : encoded) {
        // char may be signed, which would turn bytes from 0x80 up into negative numbers and spoil
        // the range check.
        auto u = static_cast<unsigned char>(c);
        EXPECT_TRUE(u > 0x20 && u < 0x7f);
    }
    EXPECT_EQ(percentDecode(encoded), all);
}

TEST(Text, PercentDecodeKeepsMalformedEscapes) {
    EXPECT_EQ(percentDecode("100%"), "100%");
    // Neither "zz" nor a lone "4" is a pair of hex digits, so the text stays as it is.
    EXPECT_EQ(percentDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(percentDecode("a+b"), "a+b");
    // The flag turns a plus into a space, but a plus that comes out of %2B must stay. Swapping the
    // signs after decoding would lose it.
    EXPECT_EQ(percentDecode("a+b%2B", true), "a b+");
}

TEST(Text, FormatIsPrintfInTheCLocale) {
    EXPECT_EQ(format("%d/%i/%02d", 7, -3, 5), "7/-3/05");
    EXPECT_EQ(format("%.2f", 0.5), "0.50");
    EXPECT_EQ(format("%d%%", 40), "40%");
    EXPECT_EQ(format("%s", ""), "");
    // Long enough to show that the result isn't cut to a small fixed buffer.
    std::string longText(1000, 'x');
    EXPECT_EQ(format("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(Text, NumberText) {
    EXPECT_EQ(numberText(1.5), "1.5");
    EXPECT_EQ(numberText(2.0), "2");
    EXPECT_EQ(numberText(100.0), "100");
    // Negative zero loses its sign, which printf-style output would keep as "-0".
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(numberText(61.7), "61.7");
    EXPECT_EQ(numberText(0.0001), "0.0001");
    EXPECT_EQ(numberText(1e20), "1e+20");
}

} // namespace
} // namespace zarvo::platform::foundation
