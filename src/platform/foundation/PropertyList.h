#pragma once

#include "platform/foundation/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace zarvo::platform::foundation {

// An XML or binary property list as a Value: dictionaries become objects in
// file order; dates ISO 8601 text (UTC), data base64 text. Missing or
// unreadable files give nothing.
std::optional<Value> readPropertyList(const std::filesystem::path& path);
// The same from the file's bytes.
std::optional<Value> parsePropertyList(std::string_view bytes);

} // namespace zarvo::platform::foundation
