/*
 * Keeps the player's session in the user defaults and offers reads and writes on it. No copy is
 * held between calls: each read goes back to the defaults and returns its own value, so changing a
 * returned value has no effect until it is written back. Arrays are written through replaceWhole,
 * which applies the size limit and synchronizes, while remove deletes the entry. Single keys
 * change through setKeys, and patch adds the header refresh on top.
 */
#include "common/SessionStore.h"

#include "common/AppContext.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

namespace zarvo::common {

namespace fd = platform::foundation;

namespace {

const char* const kSession = "session";

// A list without a record in front ([], [null], ["x"]) would be posted as
// "misesion" from then on, in place of the player's record.
bool holdsRecord(const Value* session) {
    const Value* first = fd::find(session, std::size_t{0});
    return session && session->is_array() && first && first->is_object();
}

} // namespace

Value SessionStore::sessionArray() {
    const Value* stored = fd::UserDefaults::standard().object(kSession);
    if (!stored || !stored->is_array()) {
        return Value::array();
    }
    return *stored;
}

Value SessionStore::record() {
    const Value* stored = fd::UserDefaults::standard().object(kSession);
    const Value* first = fd::find(stored, std::size_t{0});
    if (!first || !first->is_object()) {
        return Value::object();
    }
    return *first;
}

bool SessionStore::hasRecord() {
    // An empty object as element 0 counts as no record, because record() gives the same result for
    // it as for a missing one.
    return !record().empty();
}

std::string SessionStore::text(const std::string& key) {
    // The local copy keeps alive the element that find points to until it has been converted.
    const Value r = record();
    return fd::textValue(fd::find(r, key));
}

int SessionStore::integer(const std::string& key) {
    const Value r = record();
    return fd::intValue(fd::find(r, key));
}

std::string SessionStore::misesion() {
    return fd::writeJson(sessionArray());
}

bool SessionStore::replaceWhole(const Value& array) {
    // The size is that of the written JSON, the same text misesion() produces, so the limit is in
    // bytes and not in elements. An array of exactly kMaxSessionBytes is still stored.
    const std::size_t size = fd::writeJson(array).size();
    if (size > kMaxSessionBytes) {
        fd::logf("Session record refused, %zu bytes: the stored one is kept", size);
        return false;
    }
    auto& defaults = fd::UserDefaults::standard();
    defaults.set(kSession, array);
    defaults.synchronize();
    return true;
}

bool SessionStore::replaceFromHeaderReply(const Reply& reply) {
    const Value* session = fd::lookup(reply, kSession);
    // False covers both refusals, a "session" without a record in front and one over the size
    // limit; either way the stored session stays.
    return holdsRecord(session) && replaceWhole(*session);
}

bool SessionStore::replaceFromSquadReply(const Reply& reply) {
    const Value* session = fd::lookup(reply, kSession);
    return holdsRecord(session) && replaceWhole(*session);
}

void SessionStore::replaceFromLoginReply(const Reply& reply) {
    // A reply that could not be decoded says nothing about the session, so it must not reach the
    // removal below.
    if (!reply) {
        return;
    }
    const Value* session = fd::lookup(reply, kSession);
    if (session) {
        replaceWhole(*session);
    } else {
        remove();
    }
}

void SessionStore::remove() {
    auto& defaults = fd::UserDefaults::standard();
    defaults.remove(kSession);
    defaults.synchronize();
}

bool SessionStore::patch(const std::vector<std::pair<std::string, std::string>>& keys) {
    if (!setKeys(keys)) {
        return false;
    }
    // The fill comes after setKeys because the header reads the stored record, not the keys passed
    // in. Without a current app the keys are still stored and the result is still true.
    if (AppContext* app = AppContext::current()) {
        app->headerFillFromStoredRecord();
    }
    return true;
}

bool SessionStore::setKeys(const std::vector<std::pair<std::string, std::string>>& keys) {
    Value array = sessionArray();
    if (array.empty()) {
        return false;
    }
    Value first = record();
    if (first.empty()) {
        return false;
    }
    // Keys not listed keep their values, and a key listed twice ends with its last value.
    for (const auto& [key, value] : keys) {
        first[key] = value;
    }
    // Only element 0 is exchanged; later elements of the array are written back as they were read.
    array[0] = first;
    replaceWhole(array);
    return true;
}

bool SessionStore::energyPatch(int energy, int countdown) {
    // The energy goes under two keys that must stay equal, as in gainsUpdate: energyPatch(7, 299)
    // writes "7" twice and "299" as the countdown.
    return patch({{"energia", std::to_string(energy)},
                  {"USER_ENERG", std::to_string(energy)},
                  {"countdown_energia", std::to_string(countdown)},
                  {"countdown_energia_fake", "00:00"}});
}

} // namespace zarvo::common
