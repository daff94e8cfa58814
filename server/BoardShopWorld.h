#pragma once

#include "server/FixtureServer.h"

#include <mutex>
#include <optional>

namespace zarvo::server {

// What the demo world remembers of its board shop since the server started:
// what was bought, what it cost and what it gave. A purchase (a request with
// "envio" 1 to one of the shop's three scripts) is answered as made; the
// login and header records then show its price paid and its effect, so that
// a player sees the energy, money, members or squad place they bought.
class BoardShopWorld {
public:
    // The reply to a purchase of a row of `list` (the world's reply of that
    // script), or nothing when the request is no purchase of the shop.
    std::optional<Json> purchase(const RecordedRequest& request, const Json& list);
    // The session records of a login or header reply, with the purchases applied.
    void apply(Json& reply) const;
    // Whether anything was bought yet.
    bool bought() const;
    // Whether the script is one of the shop's.
    static bool isShopScript(const std::string& script);

private:
    mutable std::mutex mutex_;
    long long crestsSpent_ = 0;
    long long moneyDelta_ = 0;
    long long members_ = 0;
    int places_ = 0;
    bool energyFull_ = false;
};

} // namespace zarvo::server
