/*
 * Pins down both directions of the JSON layer: the exact bytes writeJson produces, and what
 * parseJson and decodeReplyObject accept or refuse. Writer cases mostly compare whole strings,
 * since member order, slash escaping and number spelling all count on the wire. Decoder cases
 * separate two questions, whether the bytes are JSON and whether the top value is an object.
 * Number and nesting cases also run parseJsonReference on the same input, so the two readers
 * cannot drift apart. The tests share no state, and new escape or decode cases are added as table
 * rows.
 */
#include "platform/foundation/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zarvo::platform::foundation {
namespace {

using namespace std::string_literals;

// text is the raw value in memory; json is the full output for it, surrounding quotes included.
struct EscapeCase {
    std::string text;
    std::string json;
};

class WriterEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(WriterEscapes, WritesTheWireForm) {
    EXPECT_EQ(writeJson(Value(GetParam().text)), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriterEscapes,
    ::testing::Values(
        EscapeCase{"plain", R"("plain")"}, EscapeCase{R"(a\b)", R"("a\\b")"},
        EscapeCase{R"(say "hi")", R"("say \"hi\"")"}, EscapeCase{"x/y", R"("x\/y")"},
        EscapeCase{R"(\"/)", R"("\\\"\/")"}, EscapeCase{"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        EscapeCase{"a\x01z", R"("a\u0001z")"}, EscapeCase{"\x1f\x0b", R"("\u001f\u000b")"},
        EscapeCase{"nul\0end"s, R"("nul\u0000end")"}, EscapeCase{"del\x7f", "\"del\x7f\""},
        EscapeCase{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                   "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        EscapeCase{"bad\xff", "\"bad\xef\xbf\xbd\""},
        EscapeCase{"cut\xc3", "\"cut\xef\xbf\xbd\""}));

TEST(Writer, ExactBytes) {
    EXPECT_EQ(writeJson(Value::parse(R"({"a":"x/y"})")), R"({"a":"x\/y"})");
    // A double with no fraction loses its ".0", so 2.0 is written as 2 while 1.5 stays as it is.
    EXPECT_EQ(writeJson(Value::parse(R"([true,false,null,0,-3,1.5,2.0,[],{}])")),
              R"([true,false,null,0,-3,1.5,2,[],{}])");
    EXPECT_EQ(writeJson(Value::parse(R"({"z":1,"a":{"y":[1,2],"b":"c"},"m":null})")),
              R"({"z":1,"a":{"y":[1,2],"b":"c"},"m":null})");
    EXPECT_EQ(writeJson(Value::array()), "[]");
    EXPECT_EQ(writeJson(Value::object()), "{}");
    // The largest unsigned 64-bit value. Passing through a double would round it to
    // 18446744073709551616, and through a signed integer it would turn into -1.
    EXPECT_EQ(writeJson(Value(std::uint64_t{18446744073709551615u})), "18446744073709551615");
}

// true and 1 sit side by side so that a writer or container that folds booleans into integers
// shows up as [1,1,0,0].
TEST(Writer, BooleansStayApartFromNumbers) {
    Value v = Value::array();
    v.push_back(true);
    v.push_back(1);
    v.push_back(false);
    v.push_back(0);
    EXPECT_EQ(writeJson(v), "[true,1,false,0]");
}

// The keys go in as z, a, m, so a sorting container would fail here. Keys take the same escaping
// as values, including the slash.
TEST(Writer, KeysAreEscapedAndInsertionOrderIsKept) {
    Value v = Value::object();
    v["z/\"k\""] = 1;
    v["a"] = 2;
    v["m"] = 3;
    EXPECT_EQ(writeJson(v), R"({"z\/\"k\"":1,"a":2,"m":3})");
}

// JSON has no spelling for infinity or NaN; writing null keeps the document parseable.
TEST(Writer, NonFiniteNumbersBecomeNull) {
    EXPECT_EQ(writeJson(Value(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(writeJson(Value(std::nan(""))), "null");
}

TEST(Writer, NumbersGoBackAsTheyCame) {
    // A number the client only stores and echoes must reach the server unchanged.
    const struct {
        const char* wire;
        const char* written;
    } cases[] = {
        {"[3.141592653589793]", "[3.141592653589793]"},
        {"[0.1234567]", "[0.1234567]"},
        {"[-0.0]", "[-0.0]"},
        {"[100000000000000000000]", "[100000000000000000000]"},
        {"[-99999999999999999999]", "[-99999999999999999999]"},
        {"[18446744073709551615]", "[18446744073709551615]"},
        {"[1.5e3]", "[1500]"},
    };
    // What survives is the value, not always the spelling: 1.5e3 comes back as 1500. Integers too
    // big for 64 bits keep every digit, which a double could not hold.
    for (const auto& c : cases) {
        auto parsed = parseJson(c.wire);
        ASSERT_TRUE(parsed.has_value()) << c.wire;
        EXPECT_EQ(writeJson(*parsed), c.written) << c.wire;
    }
    EXPECT_EQ(writeJson(Value(-0.0)), "-0.0");
    // signbit is needed because -0.0 == 0.0 is true, so a plain comparison would not notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(parseJson(writeJson(Value(-0.0)))->get<double>()));
    EXPECT_EQ(writeJson(Value(3.141592653589793)), "3.141592653589793");
    EXPECT_EQ(writeJson(Value(0.1234567)), "0.1234567");

    // The kept text still reads through the conversion helpers.
    auto big = parseJson(R"({"n":100000000000000000000})");
    ASSERT_TRUE(big.has_value());
    // The same stored number read two ways: textValue gives back the exact digits, doubleValue
    // converts them to 1e20.
    EXPECT_EQ(textValue(find(*big, "n")), "100000000000000000000");
    EXPECT_DOUBLE_EQ(doubleValue(find(*big, "n")), 1e20);
}

TEST(Writer, RoundTripsThroughARealParser) {
    Value v = Value::object();
    v["nombre"] = "Jos\xc3\xa9 \"el/de\" C:\\x";
    v["ctrl"] = "a\x01\x02\x1f\b\f\n\r\tz";
    v["flags"] = Value::array({true, false});
    // 2.0 is written as 2 and read back as an integer. The equality check below still holds,
    // because the library compares integers and floats by value.
    v["numbers"] = Value::array({0, -7, std::int64_t{5000000000}, 1.5, -0.25, 2.0});
    v["nada"] = nullptr;
    v["lista"] = Value::array();
    v["dict"] = Value::object();
    v["nested"] =
        Value::array({Value::object({{"b", 1}, {"a", "x/y"}}), Value::array({Value::array()})});

    // No raw control byte may remain in the output. The search for a newline also proves that the
    // writer adds no line breaks of its own between members.
    std::string wire = writeJson(v);
    EXPECT_EQ(wire.find('\x01'), std::string::npos);
    EXPECT_EQ(wire.find('\n'), std::string::npos);
    EXPECT_NE(wire.find("\"Jos\xc3\xa9"s + R"( \"el\/de\" C:\\x")"), std::string::npos) << wire;
    // The library's parser is called with exceptions off, so bad output gives a discarded value
    // and a readable failure instead of a throw. parseJson then has to agree with it.
    Value back = Value::parse(wire, nullptr, false);
    ASSERT_FALSE(back.is_discarded()) << wire;
    EXPECT_EQ(back, v); // ordered: member order is part of equality
    ASSERT_TRUE(parseJson(wire).has_value());
    EXPECT_EQ(*parseJson(wire), v);
}

TEST(Writer, SessionTextWithAControlCharacterStillParses) {
    // The nick literal is split in two because a hex escape takes every hex digit that follows:
    // "\x01b" would be the single character 0x1b, not 0x01 followed by b.
    Value session = Value::array({Value::object({{"id", 3},
                                                 {"nick", "a\x01"
                                                          "b"}})});
    std::string wire = writeJson(session);
    EXPECT_EQ(wire, R"([{"id":3,"nick":"a\u0001b"}])");
    EXPECT_FALSE(Value::parse(wire, nullptr, false).is_discarded());
}

// Cases sit on both sides of each limit: U+D7FF passes and U+D800 fails, U+10FFFF passes and the
// next code point fails. Overlong forms are refused even though they would decode to an ordinary
// slash.
TEST(Utf8, ValidationTable) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("ascii"));
    EXPECT_TRUE(isValidUtf8("\xc3\xa9"));         // é
    EXPECT_TRUE(isValidUtf8("\xe2\x82\xac"));     // €
    EXPECT_TRUE(isValidUtf8("\xf0\x9f\x98\x80")); // emoji
    EXPECT_TRUE(isValidUtf8("\xf4\x8f\xbf\xbf")); // U+10FFFF
    EXPECT_TRUE(isValidUtf8("\xed\x9f\xbf"));     // U+D7FF, just below the surrogates
    EXPECT_FALSE(isValidUtf8("\xff"));
    EXPECT_FALSE(isValidUtf8("\x80"));             // lone continuation
    EXPECT_FALSE(isValidUtf8("\xc3"));             // truncated
    EXPECT_FALSE(isValidUtf8("\xe2\x82"));         // truncated
    EXPECT_FALSE(isValidUtf8("\xc0\xaf"));         // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xe0\x80\xaf"));     // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xf0\x80\x80\xaf")); // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));     // surrogate U+D800
    EXPECT_FALSE(isValidUtf8("\xf4\x90\x80\x80")); // above U+10FFFF
    // The lead byte f5 would start at 0x140000, past the last code point, so no continuation bytes
    // can make it valid.
    EXPECT_FALSE(isValidUtf8("\xf5\x80\x80\x80"));
    EXPECT_FALSE(isValidUtf8("\xc3\x28")); // bad continuation
}

// name becomes part of the test's name, so it must be unique and hold only letters and digits.
// dictionary can be true only where anyValue is, since an object is also a value.
struct DecodeCase {
    const char* name;
    std::string bytes;
    bool anyValue;   // parseJson gives a value
    bool dictionary; // decodeReplyObject gives a dictionary
};

class Decoder : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoder, OnlyAnObjectIsADictionary) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(parseJson(c.bytes).has_value(), c.anyValue);
    Reply r = decodeReplyObject(c.bytes);
    EXPECT_EQ(r.has_value(), c.dictionary);
    // The Reply is empty for refused input, so it is looked into only when it holds something.
    if (r) {
        EXPECT_TRUE(r->is_object());
    }
}

// A leading byte order mark and surrounding blanks are tolerated; anything else after the value,
// even a single NUL, refuses the whole reply. The text null counts as a value, so parseJson
// returns a filled result holding JSON null, not an empty one. Unlike the writer, the decoder does
// not repair bad UTF-8 inside a text: it refuses the document.
INSTANTIATE_TEST_SUITE_P(
    Table, Decoder,
    ::testing::Values(DecodeCase{"object", R"({"salida":{"error":0}})", true, true},
                      DecodeCase{"objectWithBlanks", " \n{ \"a\" : [ 1 ] }\r\n", true, true},
                      DecodeCase{"emptyObject", "{}", true, true},
                      DecodeCase{"utf8Text", "{\"n\":\"Jos\xc3\xa9\"}", true, true},
                      DecodeCase{"byteOrderMark", "\xef\xbb\xbf{\"a\":1}", true, true},
                      DecodeCase{"emptyArray", "[]", true, false},
                      DecodeCase{"bareText", "\"text\"", true, false},
                      DecodeCase{"null", "null", true, false},
                      DecodeCase{"number", "5", true, false},
                      DecodeCase{"emptyBody", "", false, false},
                      DecodeCase{"blanksOnly", "  \n", false, false},
                      DecodeCase{"truncated", R"({"salida":{"error":)", false, false},
                      DecodeCase{"trailingGarbage", "{} x", false, false},
                      DecodeCase{"twoObjects", "{}{}", false, false},
                      DecodeCase{"notUtf8", "{\"n\":\"Jos\xe9\"}", false, false},
                      DecodeCase{"overlongInText", "{\"n\":\"\xc0\xaf\"}", false, false},
                      DecodeCase{"surrogateInText", "{\"n\":\"\xed\xa0\x80\"}", false, false},
                      DecodeCase{"htmlErrorPage", "<html>500</html>", false, false},
                      DecodeCase{"comment", "{/*x*/}", false, false},
                      DecodeCase{"nulInside", "{}\0"s, false, false}),
    [](const ::testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.name); });

// The input is well-formed, so only its depth can refuse it. A reader that recursed once per
// bracket without a limit could exhaust the stack at 100,000 levels.
TEST(DecoderLimits, DeepNestingIsRefusedNotCrashed) {
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(decodeReplyObject(deep).has_value());
    std::string fine = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_TRUE(decodeReplyObject(fine).has_value());
    // Brackets inside texts do not count.
    std::string inText = "{\"a\":\"" + std::string(1000, '[') + "\\\"\"}";
    // 1000 brackets would be past the 512-level limit if they counted. The text also ends in an
    // escaped quote, which must not be taken for its closing one.
    EXPECT_TRUE(decodeReplyObject(inText).has_value());
}

TEST(DecoderLimits, MembersKeepTheirArrivalOrder) {
    Reply r = decodeReplyObject(R"({"z":1,"b":2,"a":3})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(writeJson(*r), R"({"z":1,"b":2,"a":3})");
}

// Screens read ids "in their JSON types": every number keeps the type the
// library's own reader gives it, whichever reader took it.
TEST(DecoderNumbers, EachNumberKeepsItsJsonType) {
    using T = Value::value_t;
    // Non-negative integers are unsigned and negative ones signed, so "-0" is a signed integer
    // although it is written back as 0. One step past either 64-bit limit the type becomes binary,
    // which carries the digits unchanged. A fraction or exponent makes a float even for a whole
    // value: 1e2 is a float written as 100. 1E-400 is too small for a double and becomes a float
    // zero.
    const struct {
        const char* wire;
        T type;
        const char* written;
    } cases[] = {
        {"0", T::number_unsigned, "0"},
        {"-0", T::number_integer, "0"},
        {"7", T::number_unsigned, "7"},
        {"-7", T::number_integer, "-7"},
        {"9223372036854775807", T::number_unsigned, "9223372036854775807"},
        {"9223372036854775808", T::number_unsigned, "9223372036854775808"},
        {"18446744073709551615", T::number_unsigned, "18446744073709551615"},
        {"-9223372036854775808", T::number_integer, "-9223372036854775808"},
        {"18446744073709551616", T::binary, "18446744073709551616"},
        {"-9223372036854775809", T::binary, "-9223372036854775809"},
        {"1.5", T::number_float, "1.5"},
        {"-0.0", T::number_float, "-0.0"},
        {"1e2", T::number_float, "100"},
        {"1E-400", T::number_float, "0"},
        {"0.1", T::number_float, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        // Alone, and among other members where the reader cannot guess from the text.
        for (const std::string& wire :
             {std::string("[") + c.wire + "]",
              std::string(R"({"fecha":"2012-05-01","n":)") + c.wire + R"(,"z":[0,-1]})"}) {
            const auto fast = parseJson(wire);
            const auto reference = parseJsonReference(wire);
            ASSERT_TRUE(fast && reference) << wire;
            // The first wire form is an array holding just the number, the second an object with
            // the number under "n"; the lookup follows the shape.
            const Value* n = fast->is_array() ? find(*fast, 0) : find(*fast, "n");
            ASSERT_TRUE(n);
            EXPECT_EQ(n->type(), c.type);
            EXPECT_EQ(writeJson(*n), c.written);
            EXPECT_EQ(writeJson(*fast), writeJson(*reference));
        }
    }
    EXPECT_TRUE(std::signbit(parseJson("[-0.0]")->at(0).get<double>()));
    // "-0" inside a text is no number: the zero beside it stays unsigned.
    const auto text = parseJson(R"({"score":"2-0","n":0})");
    ASSERT_TRUE(text);
    // The text "2-0" contains the characters -0, so a reader that searched the raw bytes for them
    // would wrongly treat this document as holding a negative zero.
    EXPECT_EQ(find(*text, "n")->type(), Value::value_t::number_unsigned);
    // Numbers no reader takes are refused.
    for (const char* bad : {"[1e400]", "[01]", "[1.]", "[.5]", "[-]", "[+1]", "[0x10]", "[NaN]"}) {
        // 1e400 is too large for a double and is refused, whereas the equally extreme 1E-400 above
        // is accepted as zero.
        EXPECT_FALSE(parseJson(bad).has_value()) << bad;
    }
}

TEST(DecoderLimits, ARepeatedKeyKeepsItsFirstPlaceAndTheLastValue) {
    for (const std::string& wire : {std::string(R"({"a":1,"b":2,"a":{"x":3}})"),
                                    std::string(R"({"a":1,"b":2,"a":{"x":3},"n":-0})")}) {
        const auto v = parseJson(wire);
        ASSERT_TRUE(v) << wire;
        // rfind with position 0 tests for a prefix, which leaves room for the extra "n" member of
        // the second input. "a" stays ahead of "b" but holds {"x":3}, not 1.
        EXPECT_EQ(writeJson(*v).rfind(R"({"a":{"x":3},"b":2)", 0), 0u) << writeJson(*v);
        // The repeated key adds no member: a and b make two, and "n" makes three in the input that
        // has -0.
        EXPECT_EQ(v->size(), wire.find("-0") == std::string::npos ? 2u : 3u);
    }
}

TEST(DecoderLimits, NestingStopsAt512LevelsInSmallAndLargeReplies) {
    // Small, then larger than the kept parser had room for, then larger than it keeps.
    for (const std::size_t padding :
         {std::size_t{0}, std::size_t{300} << 10, std::size_t{1} << 20}) {
        SCOPED_TRACE(padding);
        const std::string filler = "\"" + std::string(padding, 'x') + "\",";
        // The outer object is the first level, so depth 512 needs 511 arrays inside it. The
        // padding is one long text, which changes the size of the reply but not its depth. substr
        // drops the comma that ends filler, because the next piece brings its own.
        auto nested = [&](int depth) {
            return "{\"f\":" + filler.substr(0, filler.size() - 1) +
                   ",\"a\":" + std::string(static_cast<std::size_t>(depth - 1), '[') +
                   std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
        };
        EXPECT_TRUE(decodeReplyObject(nested(512)).has_value());
        EXPECT_FALSE(decodeReplyObject(nested(513)).has_value());
        // For parseJson no outcome is fixed at 513 levels, only that it matches the reference
        // reader.
        EXPECT_EQ(parseJson(nested(513)).has_value(), parseJsonReference(nested(513)).has_value());
    }
}

} // namespace
} // namespace zarvo::platform::foundation
