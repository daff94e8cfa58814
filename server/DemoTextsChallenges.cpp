#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the rivals list, the challenge result and the team card.
void addChallengesTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
