#pragma once

#include "platform/foundation/Value.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::common {

// What a played challenge or a finished job brings to the cached record.
struct Gains {
    int energyCost = 0;
    std::int64_t money = 0; // a lost challenge's is negative
    std::int64_t experience = 0;
};

struct GainsUpdate {
    // All as texts: "energia" and "USER_ENERG" less the cost, the energy
    // countdown started over ("config_energia_time" minutes, less a second),
    // "experiencia", "presupuesto_actual_usuario" and its money text
    // "presupuesto", and the share of the level done, "nivel_%" ("%.2f").
    // A level that ends where it starts ("siguiente_nivel" not above
    // "anterior_nivel") has no share to show: "nivel_%" stays as stored.
    std::vector<std::pair<std::string, std::string>> keys;
    // The new experience reaches "siguiente_nivel": a new level.
    bool levelReached = false;
};

// The keys to write into `record` (the stored session record) after `gains`.
GainsUpdate gainsUpdate(const platform::foundation::Value& record, const Gains& gains);

} // namespace zarvo::common
