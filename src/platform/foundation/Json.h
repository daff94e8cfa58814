#pragma once

#include "platform/foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// The wire writer: no whitespace, members in their stored order, strings with
// \ " / and the control characters escaped, non-ASCII as raw UTF-8, booleans
// apart from numbers, -0.0 with its sign. A reply number that a double cannot
// hold (an integer beyond 64 bits) is written back as the server
// sent it. Text that is not valid UTF-8 has its bad bytes written as
// U+FFFD, so the output is always valid JSON.
std::string writeJson(const Value& v);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Any JSON value from valid UTF-8 bytes; std::nullopt otherwise. A leading
// UTF-8 byte-order mark is accepted; nesting deeper than 512 levels is not.
// A number a double cannot hold keeps its text (it reads as that text).
// Non-negative integers come out unsigned, negative ones signed, the rest
// as doubles. Read with simdjson.
std::optional<Value> parseJson(std::string_view bytes);

// The same reading through nlohmann's parser, several times slower. parseJson
// hands it what simdjson cannot give in the same types (integers beyond 64
// bits, "-0"); the fuzz target holds both to the same results.
std::optional<Value> parseJsonReference(std::string_view bytes);

// A server reply: only one JSON object at the top counts as a dictionary.
Reply decodeReplyObject(std::string_view bytes);

} // namespace zarvo::platform::foundation
