#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the player shop and its purchases.
void addPlayerShopTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
