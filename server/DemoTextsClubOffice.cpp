#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the bank, the members and friends, the ticket prices and the finances.
void addClubOfficeTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
