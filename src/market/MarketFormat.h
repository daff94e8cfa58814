#pragma once

#include "platform/foundation/Value.h"

#include <cstdint>
#include <string>

// What the market's screens show alike: amounts in euros, the differences of
// an offer, and the player's picture.
namespace zarvo::market {

// "1.500.000€": the money text followed by the euro sign.
std::string euros(std::int64_t amount);
// "+100.000€" when positive, "-100.000€" when negative, "" for no change.
std::string diferencia(std::int64_t amount);
// An amount the server may send as text with "." groups ("2.500.000").
std::int64_t amountWithoutDots(const platform::foundation::Value* value);

// "<id>p.png" when the app has that picture, else the placeholder of a
// goalkeeper ("defaultp_pt.png") or of anyone else ("defaultp.png").
std::string retrato(const std::string& id, bool portero);

} // namespace zarvo::market
