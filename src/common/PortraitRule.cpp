/*
 * Picks a player's portrait file: the player's own picture if the team is on the session's list
 * and the picture is in the bundle, else the grey one.
 */
#include "common/PortraitRule.h"

#include "common/SessionStore.h"
#include "platform/foundation/Bundle.h"

#include <string_view>

namespace zarvo::common {

bool coprobarEquipoCorp(const std::string& teamId) {
    if (!SessionStore::hasRecord()) {
        return false;
    }
    const std::string list = SessionStore::text("config_equipos_corp");
    if (list.empty()) {
        return false;
    }
    std::string_view rest(list);
    while (true) {
        const auto comma = rest.find(',');
        // Whole entries are compared: in "3,12" the id "12" is found but "1" is not. After the
        // last comma find gives npos, and substr then takes all that is left, so the last entry is
        // tested before the loop ends.
        if (rest.substr(0, comma) == teamId) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(comma + 1);
    }
}

} // namespace zarvo::common

namespace zarvo::common {

std::string portraitImageName(const std::string& playerId, const std::string& teamId) {
    // The resources answer only for a name that is one path component.
    if (coprobarEquipoCorp(teamId) &&
        platform::foundation::Bundle::main().pathForResource(playerId, "png")) {
        return playerId + ".png";
    }
    return "gris.png";
}

} // namespace zarvo::common
