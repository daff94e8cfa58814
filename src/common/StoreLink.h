#pragma once

#include <string>

namespace zarvo::common {

// The store's page of the game: "itms-apps" link with the id of
// "config_id_itunes", which counts only when it is all digits.
std::string storeLink(const std::string& idItunes);

// Asks the system to open the store page of the stored record's
// "config_id_itunes" (no id without a record); a refusal is only logged.
void openStorePage();

} // namespace zarvo::common
