/*
 * Parses XML or binary property lists with libplist and copies the node tree into a Value. A file
 * is read whole and handed to the byte parser, which picks the reader by the leading bytes; a
 * recursive conversion then walks the tree. One node that can't be converted makes the whole
 * result empty instead of partial. The libplist tree stays owned here and is freed once the copy
 * is made.
 */
#include "platform/foundation/PropertyList.h"

#include "platform/foundation/Files.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <string>

namespace zarvo::platform::foundation {

namespace {

// Seconds from 1970-01-01 to 2001-01-01, the property-list epoch.
constexpr std::int64_t kPlistEpoch = 978307200;
// Deeper nesting than this is not a configuration file.
constexpr int kMaxDepth = 256;

// Freeing a libplist root frees its children as well, so only roots are ever wrapped in a
// PlistPtr.
struct PlistFree {
    void operator()(plist_t p) const { plist_free(p); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Takes ownership of a string libplist allocated: copies it, frees it, and turns null into an
// empty string.
std::string takeString(char* s) {
    std::string out = s ? std::string(s) : std::string();
    std::free(s);
    return out;
}

std::string base64(const char* data, std::uint64_t n) {
    static constexpr char table[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for every three bytes, rounded up: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve(static_cast<std::size_t>((n + 2) / 3 * 4));
    auto byte = [&](std::uint64_t i) {
        // Through unsigned char first: a plain char of 0x80 or above may be negative, and its sign
        // bits would spill over the other bytes in the shifts.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(data[i]));
    };
    std::uint64_t i = 0;
    for (; i + 2 < n; i += 3) {
        std::uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // A single leftover byte fills 8 bits, which takes two characters and two of padding; two
    // leftover bytes take three characters and one of padding. The letter M alone becomes TQ==.
    if (i + 1 == n) {
        std::uint32_t v = byte(i) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == n) {
        std::uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string isoDate(plist_t node) {
    std::int32_t sec = 0;
    std::int32_t usec = 0;
    plist_get_date_val(node, &sec, &usec);
    // The node counts seconds from 2001, so 0 becomes 2001-01-01T00:00:00Z. The microseconds are
    // dropped.
    auto t = static_cast<std::time_t>(kPlistEpoch + sec);
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return std::string();
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Copies a node and everything below it. The root is depth 0, and the limit bounds the recursion.
// Null nodes and types without a case give nothing, which the array and dictionary cases pass
// straight up.
std::optional<Value> convert(plist_t node, int depth) {
    if (!node || depth > kMaxDepth)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        std::uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
    }
    case PLIST_UINT: {
        std::uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // Negative integers are kept as their two's complement.
        return Value(static_cast<std::int64_t>(u));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
    }
    case PLIST_STRING: {
        // Not plist_get_string_val: it asserts on a string holding a NUL,
        // which a binary list can carry.
        std::uint64_t n = 0;
        // The pointer leads into the node, so it is copied and not freed; the explicit length
        // keeps whatever follows a NUL.
        const char* p = plist_get_string_ptr(node, &n);
        return Value(p ? std::string(p, static_cast<std::size_t>(n)) : std::string());
    }
    case PLIST_KEY: {
        char* s = nullptr;
        plist_get_key_val(node, &s);
        return Value(takeString(s));
    }
    case PLIST_DATE:
        return Value(isoDate(node));
    case PLIST_DATA: {
        std::uint64_t n = 0;
        const char* p = plist_get_data_ptr(node, &n);
        return Value(p ? base64(p, n) : std::string());
    }
    case PLIST_UID: {
        std::uint64_t u = 0;
        plist_get_uid_val(node, &u);
        return Value(u);
    }
    case PLIST_ARRAY: {
        Value out = Value::array();
        std::uint32_t n = plist_array_get_size(node);
        for (std::uint32_t i = 0; i < n; ++i) {
            auto item = convert(plist_array_get_item(node, i), depth + 1);
            if (!item)
                return std::nullopt;
            out.push_back(std::move(*item));
        }
        return out;
    }
    case PLIST_DICT: {
        Value out = Value::object();
        plist_dict_iter it = nullptr;
        // The iterator is a separate allocation, so each way out of the loop below has to end in
        // freeing it.
        plist_dict_new_iter(node, &it);
        if (!it)
            return out;
        for (;;) {
            char* key = nullptr;
            plist_t val = nullptr;
            plist_dict_next_item(node, it, &key, &val);
            // A null value marks the end of the dictionary. The key is freed here because
            // takeString() has not taken it over.
            if (!val) {
                std::free(key);
                break;
            }
            std::string k = takeString(key);
            auto item = convert(val, depth + 1);
            if (!item) {
                std::free(it);
                return std::nullopt;
            }
            out[k] = std::move(*item);
        }
        std::free(it);
        return out;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Value> readPropertyList(const std::filesystem::path& path) {
    std::optional<std::string> bytes = Files::readAll(path);
    if (!bytes)
        return std::nullopt;
    return parsePropertyList(*bytes);
}

std::optional<Value> parsePropertyList(std::string_view bytes) {
    // libplist takes a 32-bit length, so larger input is refused instead of being cut short by the
    // cast below.
    if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    plist_t root = nullptr;
    const auto length = static_cast<std::uint32_t>(bytes.size());
    if (bytes.starts_with("bplist")) {
        // libplist aborts the process on reading a binary key that holds a NUL;
        // its XML reader never makes one, so binary lists go through XML.
        plist_t binary = nullptr;
        plist_from_bin(bytes.data(), length, &binary);
        // Owned before the check, so the returns below free the binary tree too.
        PlistPtr binaryOwner(binary);
        if (!binary)
            return std::nullopt;
        char* xml = nullptr;
        std::uint32_t xmlLength = 0;
        plist_to_xml(binary, &xml, &xmlLength);
        if (!xml)
            return std::nullopt;
        plist_from_xml(xml, xmlLength, &root);
        plist_to_xml_free(xml);
    } else {
        // Anything without the binary signature is tried as XML; a failed parse leaves root null
        // and ends below.
        plist_from_xml(bytes.data(), length, &root);
    }
    PlistPtr owner(root);
    if (!root)
        return std::nullopt;
    return convert(root, 0);
}

} // namespace zarvo::platform::foundation
