#pragma once

#include "platform/foundation/Value.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::common {

using platform::foundation::Reply;
using platform::foundation::Value;

// The cached player state: the user default "session", an array whose
// element 0 is the session record.
class SessionStore {
public:
    // The largest session array stored, as written on the wire; a larger one
    // is refused and the stored one kept. Records are a few kB: a huge one
    // would be written to disk and posted with every request.
    static constexpr std::size_t kMaxSessionBytes = 1024 * 1024;

    // The stored array (empty when there is none or it is not a list).
    static Value sessionArray();
    // Element 0 of the stored array, or an empty object.
    static Value record();
    static bool hasRecord();
    // Reads one key of the record ("" / 0 when absent).
    static std::string text(const std::string& key);
    static int integer(const std::string& key);

    // "misesion": the whole stored array as compact wire JSON.
    static std::string misesion();

    // Stores the array whole and synchronizes; false (nothing stored) past
    // kMaxSessionBytes.
    static bool replaceWhole(const Value& array);
    // Header refresh and squad building: only when "session" is a list whose
    // first element is a record (a dictionary).
    static bool replaceFromHeaderReply(const Reply& reply);
    static bool replaceFromSquadReply(const Reply& reply);
    // Login: a decoded reply replaces always, so a missing "session" removes the record.
    static void replaceFromLoginReply(const Reply& reply);
    static void remove();

    // Sets the keys of the record as texts, stores, synchronizes and asks the
    // header to fill once from the stored record. Never creates a record:
    // false (nothing done) when the array or its record is empty.
    static bool patch(const std::vector<std::pair<std::string, std::string>>& keys);
    // The same without the header fill, for a caller that refreshes it itself.
    static bool setKeys(const std::vector<std::pair<std::string, std::string>>& keys);
    // The local energy writers' patch.
    static bool energyPatch(int energy, int countdown);
};

} // namespace zarvo::common
