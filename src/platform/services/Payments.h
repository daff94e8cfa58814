#pragma once

namespace zarvo::platform::services {

class Payments {
public:
    // Whether the person may buy in the app (always, unless a test says not).
    static bool canMakePayments();
};

} // namespace zarvo::platform::services
