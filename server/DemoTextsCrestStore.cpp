#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the crest stores, the squad-building board shop and the prizes.
void addCrestStoreTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
