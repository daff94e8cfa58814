#pragma once

#include <string>

namespace zarvo::common {

// The portrait rule: whether a real team's id is one of the session record's
// comma-separated "config_equipos_corp" (exact match, no trimming). Only
// those teams' players show their portrait; no record answers no.
bool coprobarEquipoCorp(const std::string& teamId);

} // namespace zarvo::common
