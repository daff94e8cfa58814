#pragma once

#include <cstdint>
#include <string>

namespace zarvo::common {

// The money text: the device locale's decimal style without decimals, every
// "," turned into ".", so 1200000 reads "1.200.000" in English and Spanish.
// Screens add the euro sign themselves.
std::string getformatedNumber(std::int64_t number);

} // namespace zarvo::common
