#include "platform/foundation/Json.h"

#include "platform/foundation/Text.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zarvo::platform::foundation {

namespace {

constexpr int kMaxDepth = 512;

// A byte object of this subtype holds a reply number's own text, kept where a
// double cannot hold it (an integer beyond 64 bits), so that it
// goes back to the server as it came.
constexpr std::uint8_t kNumberTextSubtype = 0x6e;

bool isNumberText(const Value::binary_t& bytes) {
    if (!bytes.has_subtype() || bytes.subtype() != kNumberTextSubtype || bytes.empty())
        return false;
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    });
}

// The library's tree builder, but numbers it can only approximate keep their text.
class ReplyBuilder : public nlohmann::detail::json_sax_dom_parser<Value> {
public:
    explicit ReplyBuilder(Value& tree) : json_sax_dom_parser(tree, false) {}

    bool number_float(double value, const std::string& text) {
        // The lexer hands over an integer beyond 64 bits as a double.
        if (text.find_first_of(".eE") != std::string::npos)
            return json_sax_dom_parser::number_float(value, text);
        Value::binary_t bytes(std::vector<std::uint8_t>(text.begin(), text.end()),
                              kNumberTextSubtype);
        return json_sax_dom_parser::binary(bytes);
    }
};

// Length of the valid UTF-8 sequence starting at i, or 0 when it is not one.
std::size_t utf8Sequence(std::string_view s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    if (c < 0x80)
        return 1;
    std::size_t len = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0)
            lo = 0xA0; // overlong
        if (c == 0xED)
            hi = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0)
            lo = 0x90; // overlong
        if (c == 0xF4)
            hi = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    if (at(i + 1) < lo || at(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < len; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    }
    return len;
}

void writeString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t len = utf8Sequence(s, i);
            if (len == 0) {
                out.append("\xEF\xBF\xBD");
                ++i;
            } else {
                out.append(s.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
        case '\\':
            out.append("\\\\");
            break;
        case '"':
            out.append("\\\"");
            break;
        case '/':
            out.append("\\/");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0x0F]);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    out.push_back('"');
}

void write(std::string& out, const Value& v) {
    switch (v.type()) {
    case Value::value_t::object: {
        out.push_back('{');
        bool first = true;
        for (const auto& member : v.get_ref<const Value::object_t&>()) {
            if (!first)
                out.push_back(',');
            first = false;
            writeString(out, member.first);
            out.push_back(':');
            write(out, member.second);
        }
        out.push_back('}');
        break;
    }
    case Value::value_t::array: {
        out.push_back('[');
        bool first = true;
        for (const auto& item : v.get_ref<const Value::array_t&>()) {
            if (!first)
                out.push_back(',');
            first = false;
            write(out, item);
        }
        out.push_back(']');
        break;
    }
    case Value::value_t::string:
        writeString(out, v.get_ref<const Value::string_t&>());
        break;
    case Value::value_t::binary: {
        const auto& bytes = v.get_binary();
        if (isNumberText(bytes)) {
            out.append(bytes.begin(), bytes.end());
            break;
        }
        writeString(out,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        break;
    }
    case Value::value_t::boolean:
        out.append(v.get<bool>() ? "true" : "false");
        break;
    case Value::value_t::number_integer:
        out.append(std::to_string(v.get<std::int64_t>()));
        break;
    case Value::value_t::number_unsigned:
        out.append(std::to_string(v.get<std::uint64_t>()));
        break;
    case Value::value_t::number_float: {
        double d = v.get<double>();
        // JSON has no infinity or NaN; "-0" would read back as the integer 0.
        if (d == 0.0 && std::signbit(d))
            out.append("-0.0");
        else
            out.append(std::isfinite(d) ? numberText(d) : "null");
        break;
    }
    case Value::value_t::null:
    case Value::value_t::discarded:
        out.append("null");
        break;
    }
}

// Bounds the nesting so that later recursive walks cannot exhaust the stack.
bool nestingWithin(std::string_view s, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Replies up to this size reuse one parser's buffers; a larger one gets a
// parser of its own, so one huge reply does not keep its memory for the run.
constexpr std::size_t kKeptParserBytes = 512 * 1024;

// A parser and the padded copy of the bytes it reads, kept between replies.
struct KeptParser {
    simdjson::dom::parser parser;
    std::string padded;
};

KeptParser& keptParser() {
    thread_local KeptParser kept;
    return kept;
}

std::string_view withoutByteOrderMark(std::string_view s) {
    if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0)
        s.remove_prefix(3);
    return s;
}

// The token "-0" somewhere (maybe inside a text: a false alarm only costs
// the slower reader).
bool hasNegativeZero(std::string_view s) {
    for (std::size_t i = s.find("-0"); i != std::string_view::npos; i = s.find("-0", i + 1)) {
        const char next = i + 2 < s.size() ? s[i + 2] : ' ';
        if (!((next >= '0' && next <= '9') || next == '.' || next == 'e' || next == 'E'))
            return true;
    }
    return false;
}

// Numbers take the types the library's own reader gives them: a non-negative
// integer is unsigned, a negative one signed, anything else a double. simdjson
// reads "-0" as the integer 0, which the caller settles.
void build(simdjson::dom::element e, Value& out, bool& sawZero) {
    using Type = simdjson::dom::element_type;
    switch (e.type()) {
    case Type::OBJECT: {
        const simdjson::dom::object object = e.get_object().value_unsafe();
        out = Value::object();
        auto& members = out.get_ref<Value::object_t&>();
        members.reserve(object.size());
        for (const simdjson::dom::key_value_pair field : object) {
            // A repeated key keeps its first place and takes the last value.
            const auto same = std::find_if(members.begin(), members.end(),
                                           [&](const auto& m) { return m.first == field.key; });
            if (same == members.end()) {
                members.emplace_back(std::string(field.key), Value());
                build(field.value, members.back().second, sawZero);
            } else {
                build(field.value, same->second, sawZero);
            }
        }
        break;
    }
    case Type::ARRAY: {
        const simdjson::dom::array array = e.get_array().value_unsafe();
        out = Value::array();
        auto& items = out.get_ref<Value::array_t&>();
        items.reserve(array.size());
        for (const simdjson::dom::element item : array) {
            items.emplace_back();
            build(item, items.back(), sawZero);
        }
        break;
    }
    case Type::STRING:
        out = std::string(e.get_string().value_unsafe());
        break;
    case Type::INT64: {
        const std::int64_t n = e.get_int64().value_unsafe();
        if (n >= 0) {
            sawZero = sawZero || n == 0;
            out = static_cast<std::uint64_t>(n);
        } else {
            out = n;
        }
        break;
    }
    case Type::UINT64:
        out = e.get_uint64().value_unsafe();
        break;
    case Type::DOUBLE:
        out = e.get_double().value_unsafe();
        break;
    case Type::BOOL:
        out = e.get_bool().value_unsafe();
        break;
    case Type::NULL_VALUE:
        out = nullptr;
        break;
    }
}

} // namespace

std::string writeJson(const Value& v) {
    std::string out;
    write(out, v);
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t len = utf8Sequence(bytes, i);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::optional<Value> parseJsonReference(std::string_view bytes) {
    if (!isValidUtf8(bytes) || !nestingWithin(bytes, kMaxDepth))
        return std::nullopt;
    // A raw NUL is never valid JSON, but the parser would take it as the end.
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    Value v;
    ReplyBuilder builder(v);
    if (!Value::sax_parse(bytes.begin(), bytes.end(), &builder) || builder.is_errored() ||
        v.is_discarded())
        return std::nullopt;
    return v;
}

std::optional<Value> parseJson(std::string_view bytes) {
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr)
        return std::nullopt;
    const std::string_view json = withoutByteOrderMark(bytes);
    std::optional<KeptParser> own;
    KeptParser& p = json.size() > kKeptParserBytes ? own.emplace() : keptParser();
    if (p.parser.max_depth() != kMaxDepth &&
        p.parser.allocate(json.size(), kMaxDepth) != simdjson::SUCCESS)
        return parseJsonReference(bytes);
    // simdjson reads a little past the end; a copy of our own padding saves it
    // allocating one for every reply.
    p.padded.assign(json);
    p.padded.append(simdjson::SIMDJSON_PADDING, '\0');
    simdjson::dom::element root;
    const simdjson::error_code error =
        p.parser.parse(p.padded.data(), json.size(), false).get(root);
    if (error == simdjson::NUMBER_ERROR || error == simdjson::CAPACITY ||
        error == simdjson::MEMALLOC)
        return parseJsonReference(bytes);
    if (error != simdjson::SUCCESS)
        return std::nullopt;
    Value v;
    bool sawZero = false;
    build(root, v, sawZero);
    if (sawZero && hasNegativeZero(json))
        return parseJsonReference(bytes);
    return v;
}

Reply decodeReplyObject(std::string_view bytes) {
    auto v = parseJson(bytes);
    if (!v || !v->is_object())
        return std::nullopt;
    return v;
}

} // namespace zarvo::platform::foundation
