#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the board shop, its tabs and its limited editions.
void addBoardShopTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
