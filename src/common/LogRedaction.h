#pragma once

namespace zarvo::common {

// Registers with the log redactor the fields that carry the player's
// identity: the session record, the device identifier, the push token and the
// social-network identity. Called at start-up before anything is logged, and
// by every test harness that runs client code.
void installLogRedaction();

} // namespace zarvo::common
