/*
 * Turns market amounts into text and text back into amounts, and picks a player's portrait file.
 */
#include "market/MarketFormat.h"

#include "common/MoneyText.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Text.h"

namespace zarvo::market {

namespace fd = platform::foundation;

std::string euros(std::int64_t amount) {
    return common::getformatedNumber(amount) + "€";
}

std::string diferencia(std::int64_t amount) {
    if (amount == 0) {
        return "";
    }
    // Only a gain gets its sign here; a negative amount goes to euros as it is.
    return (amount > 0 ? "+" : "") + euros(amount);
}

std::int64_t amountWithoutDots(const fd::Value* value) {
    // The dots go before the number is read, so "1.250.000" is parsed as 1250000.
    return fd::int64FromText(fd::removeAll(fd::textValue(value), "."));
}

std::string retrato(const std::string& id, bool portero) {
    // The resources answer only for a name that is one path component.
    if (!id.empty() && fd::Bundle::main().pathForResource(id + "p", "png")) {
        return id + "p.png";
    }
    return portero ? "defaultp_pt.png" : "defaultp.png";
}

} // namespace zarvo::market
