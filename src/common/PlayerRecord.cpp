/*
 * Reads fields from a player's record through a pointer to it, without copying, so the record must
 * outlive the PlayerRecord. The text and number readers go through value, which gives null for a
 * missing record or key. The list functions work on whole sets of records.
 */
#include "common/PlayerRecord.h"

#include "platform/foundation/Json.h"

namespace zarvo::common {

namespace fd = platform::foundation;

const fd::Value* PlayerRecord::value(std::string_view key) const {
    return record_ ? fd::find(*record_, key) : nullptr;
}

std::string PlayerRecord::text(std::string_view key) const {
    return fd::describe(value(key));
}

int PlayerRecord::integer(std::string_view key) const {
    return fd::intValue(value(key));
}

std::string_view PlayerRecord::nationalityImage() const {
    return extracomunitario() ? "extracomunitario.png" : "euro.png";
}

std::string_view PlayerRecord::lineUpMarkerImage() const {
    if (titular()) {
        return "marca_ali.png";
    }
    return suplente() ? "marca_ban.png" : "";
}

// The empty optional lets a caller tell a reply without the list from one whose list has no
// players.
std::optional<PlayerList> readPlayerList(const fd::Value* list) {
    if (fd::isAbsent(list)) {
        return std::nullopt;
    }
    PlayerList players;
    if (fd::isList(list)) {
        for (const fd::Value& entry : *list) {
            if (entry.is_object()) {
                players.push_back(entry);
            }
        }
    }
    return players;
}

std::string idList(const std::vector<const fd::Value*>& players) {
    fd::Value ids = fd::Value::array();
    for (const fd::Value* player : players) {
        const fd::Value* id = player ? fd::find(*player, "id_jugador") : nullptr;
        // A missing id still takes its place, so positions match the input: ids 7 and "8" and a
        // record without one give [7,"8",null].
        ids.push_back(id ? *id : fd::Value(nullptr));
    }
    return fd::writeJson(ids);
}

} // namespace zarvo::common
