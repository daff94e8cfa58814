#pragma once

namespace zarvo::platform::services {

// The stand-in for the push service: a registration succeeds with a 32-byte
// token made once and kept in the data folder, and enables the kinds asked
// for. There is no push service behind it; payloads come from tests.
class PushService {
public:
    // Makes it the application's push backend.
    static void install();
    // A registration that fails instead (a setting of the running program).
    static void setFailing(bool failing);
};

} // namespace zarvo::platform::services
