#pragma once

#include <optional>
#include <string>

namespace zarvo::shell {

class ZarvoAppDelegate;

// The screens no menu opens, reached by name from a script's "open" step:
// "FinanzasViewController", asked for from the second desk. Nothing when the
// screen's request went out, else why it could not.
std::optional<std::string> openScreenNamed(ZarvoAppDelegate& app, const std::string& name);

} // namespace zarvo::shell
