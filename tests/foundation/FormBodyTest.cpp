/*
 * Checks that form fields written into a request body come out of a form decoder unchanged. Names
 * and values are percent-encoded as they are added, and decodeForm splits the body and decodes it
 * through httplib, so the encoder is not judged by its own inverse. Another test pins the exact
 * bytes, and the last one carries a session's JSON all the way through.
 */
#include "platform/foundation/FormBody.h"

#include "platform/foundation/Json.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <utility>
#include <vector>

namespace zarvo::platform::foundation {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Decodes the way a form-reading server does, "+" as a blank included.
Fields decodeForm(const std::string& body) {
    // Splitting comes before decoding, so an encoded separator inside a value, as in a%26b, cannot
    // break the field in two.
    Fields fields;
    std::size_t pos = 0;
    while (pos < body.size()) {
        std::size_t amp = body.find('&', pos);
        if (amp == std::string::npos)
            amp = body.size();
        std::string part = body.substr(pos, amp - pos);
        pos = amp + 1;
        // The body begins with "&", which makes the first part empty.
        if (part.empty())
            continue;
        std::size_t eq = part.find('=');
        // Without "=", eq is npos and the whole part becomes the name.
        std::string name = part.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
        fields.emplace_back(httplib::detail::decode_url(name, true),
                            httplib::detail::decode_url(value, true));
    }
    return fields;
}

bool isPlainAscii(const std::string& s) {
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        // The range leaves out blanks, control characters and bytes above ASCII such as 0xC3.
        if (u < 0x21 || u > 0x7E)
            return false;
    }
    return true;
}

TEST(FormBody, AwkwardValuesReachTheServerUnchanged) {
    // The pct value already looks encoded; its "%25" must arrive as those three characters, not as
    // "%".
    const Fields sent = {{"amp", "a&b"},       {"eq", "x=y"},          {"plus", "1+1"},
                         {"pct", "100%25 %"},  {"blank", "two words"}, {"accent", "Jos\xc3\xa9"},
                         {"lf", "line\nnext"}, {"empty", ""},          {"slash", "a/b?c#d"}};
    FormBody body;
    for (const auto& [name, value] : sent)
        body.add(name, value);
    EXPECT_TRUE(isPlainAscii(body.str())) << body.str();
    EXPECT_EQ(decodeForm(body.str()), sent);
}

TEST(FormBody, ExactBytesInTheCallersOrder) {
    FormBody body;
    EXPECT_TRUE(body.empty());
    body.add("misesion", "a +b")
        .add("ident", 42)
        .add("big", std::int64_t{5000000000})
        .add("neg", -3);
    EXPECT_FALSE(body.empty());
    // The leading "&" is part of the format. 5000000000 exceeds 32 bits, so it would come out
    // wrong if narrowed.
    EXPECT_EQ(body.str(), "&misesion=a%20%2Bb&ident=42&big=5000000000&neg=-3");
    EXPECT_EQ(formBody({{"idioma", "es"}, {"q", "\xc3\xa9"}}), "&idioma=es&q=%C3%A9");
    EXPECT_EQ(formBody({}), "");
}

TEST(FormBody, PlusNeverBecomesABlank) {
    std::string body = formBody({{"v", "+ +"}});
    EXPECT_EQ(body.find('+'), std::string::npos);
    EXPECT_EQ(decodeForm(body), (Fields{{"v", "+ +"}}));
}

TEST(FormBody, SessionTravelsAsItsJsonText) {
    Value session = Value::array({Value::object(
        {{"id", 9}, {"nick", "say \"hi\" \\ a/b \xc3\xa9"}, {"flag", true}, {"ctrl", "x\x01y"}})});
    std::string wire = writeJson(session);
    std::string body = FormBody().add("misesion", wire).add("idioma", "es").str();
    EXPECT_TRUE(isPlainAscii(body));
    // The é travels as its two UTF-8 bytes, percent-encoded.
    EXPECT_NE(body.find("%C3%A9"), std::string::npos);
    Fields got = decodeForm(body);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, "misesion");
    EXPECT_EQ(got[0].second, wire);
    // writeJson escapes the slash as well, and parseJson turns it back into a plain one.
    EXPECT_NE(got[0].second.find(R"(say \"hi\" \\ a\/b)"), std::string::npos);
    EXPECT_EQ(parseJson(got[0].second), session);
}

} // namespace
} // namespace zarvo::platform::foundation
