#include "server/DemoTexts.h"

namespace zarvo::server {

// The texts of the match-day result, the score history and the rankings.
void addResultsTexts(Json& texts, bool spanish) {
    (void)texts;
    (void)spanish;
}

} // namespace zarvo::server
