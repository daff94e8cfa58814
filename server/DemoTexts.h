#pragma once

#include "server/FixtureServer.h"

#include <initializer_list>
#include <utility>

namespace zarvo::server {

// The demo world's texts are written area by area, each in a file of its own,
// so that screens of different areas add their texts without touching each other.
using Section = std::initializer_list<std::pair<const char*, const char*>>;

// Adds the pairs to the texts' section of that name, keeping what it held.
void addTexts(Json& texts, const char* sectionName, Section pairs);

// One area's texts in Spanish (`spanish`) or English, added to `texts`.
void addBoardShopTexts(Json& texts, bool spanish);
void addChallengesTexts(Json& texts, bool spanish);
void addResultsTexts(Json& texts, bool spanish);
void addMarketTexts(Json& texts, bool spanish);
void addPlayerShopTexts(Json& texts, bool spanish);
void addFacilitiesTexts(Json& texts, bool spanish);
void addClubOfficeTexts(Json& texts, bool spanish);
void addCrestStoreTexts(Json& texts, bool spanish);

} // namespace zarvo::server
