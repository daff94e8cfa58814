#pragma once

#include <string>

namespace zarvo::common {

// The portrait rule: whether a real team's id is one of the session record's
// comma-separated "config_equipos_corp" (exact match, no trimming). Only
// those teams' players show their portrait; no record answers no.
bool coprobarEquipoCorp(const std::string& teamId);

} // namespace zarvo::common

namespace zarvo::common {

// The image name a player's portrait shows: "<id>.png" for a player of an
// accepted team whose portrait is among the app's resources, else "gris.png".
std::string portraitImageName(const std::string& playerId, const std::string& teamId);

} // namespace zarvo::common
