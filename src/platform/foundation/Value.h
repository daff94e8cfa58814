#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// Members keep the order in which they arrived or were inserted; the wire
// writer depends on it for "misesion".
using Value = nlohmann::ordered_json;

// A reply that is not one JSON object is "no dictionary": std::nullopt.
using Reply = std::optional<Value>;

// Safe lookup: nullptr when the key or index is absent or the node is of the
// wrong kind. Never operator[] or at() on a reply.
const Value* find(const Value& v, std::string_view key);
const Value* find(const Value& v, std::size_t index);
const Value* find(const Value* v, std::string_view key);
const Value* find(const Value* v, std::size_t index);
inline const Value* find(const Value& v, const char* key) {
    return find(v, std::string_view(key));
}
inline const Value* find(const Value* v, const char* key) {
    return find(v, std::string_view(key));
}
inline const Value* find(const Value& v, int index) {
    return index < 0 ? nullptr : find(v, static_cast<std::size_t>(index));
}
inline const Value* find(const Value* v, int index) {
    return index < 0 ? nullptr : find(v, static_cast<std::size_t>(index));
}

// Walks a path of keys and indexes and stops at the first missing step.
template <typename... Steps> const Value* lookup(const Value* v, Steps... steps) {
    ((v = v ? find(v, steps) : nullptr), ...);
    return v;
}
template <typename... Steps> const Value* lookup(const Value& v, Steps... steps) {
    return lookup(&v, steps...);
}
template <typename... Steps> const Value* lookup(const Reply& r, Steps... steps) {
    return r ? lookup(&*r, steps...) : nullptr;
}

inline bool isAbsent(const Value* v) {
    return v == nullptr;
}
inline bool isNull(const Value* v) {
    return v != nullptr && v->is_null();
}

// Conversions: accept absent, null, numbers, texts and booleans alike; never throw.
// Integer reads of texts use the leading-number rule ("1.234" -> 1, "abc" -> 0)
// and saturate; numbers are truncated toward zero and saturated.
int intValue(const Value* v);
std::int64_t int64Value(const Value* v);
double doubleValue(const Value* v);
float floatValue(const Value* v);
bool boolValue(const Value* v);
// "%@" rendering of a value: integers without decimals, other numbers in their
// shortest round-trip form, booleans "1"/"0", texts as they are, "" otherwise.
std::string textValue(const Value* v);
// As textValue, but absent "(null)", null "<null>", containers as compact JSON.
std::string describe(const Value* v);

inline int intValue(const Value& v) {
    return intValue(&v);
}
inline std::int64_t int64Value(const Value& v) {
    return int64Value(&v);
}
inline double doubleValue(const Value& v) {
    return doubleValue(&v);
}
inline float floatValue(const Value& v) {
    return floatValue(&v);
}
inline bool boolValue(const Value& v) {
    return boolValue(&v);
}
inline std::string textValue(const Value& v) {
    return textValue(&v);
}
inline std::string describe(const Value& v) {
    return describe(&v);
}

// Leading-number parses of plain text, in the C locale.
int intFromText(std::string_view s);
std::int64_t int64FromText(std::string_view s);
double doubleFromText(std::string_view s);

// Lists and dictionaries taken from replies: a non-list reads as empty.
bool isList(const Value* v);
bool isDictionary(const Value* v);
std::size_t listSize(const Value* v);

} // namespace zarvo::platform::foundation
