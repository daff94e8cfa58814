#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the transfer market: search, negotiation, offers and their detail.
void addMarketTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
