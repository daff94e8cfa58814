#pragma once

#include "platform/foundation/Value.h"

#include <filesystem>
#include <optional>

namespace zarvo::platform::foundation {

// An XML or binary property list as a Value: dictionaries become objects in
// file order; dates ISO 8601 text (UTC), data base64 text. Missing or
// unreadable files give nothing.
std::optional<Value> readPropertyList(const std::filesystem::path& path);

} // namespace zarvo::platform::foundation
