#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the facilities with their items, and the jobs.
void addFacilitiesTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
