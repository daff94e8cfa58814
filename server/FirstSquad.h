#pragma once

#include "server/FixtureServer.h"

#include <filesystem>

namespace zarvo::server {

// The demo world's second account: a new manager with money and no squad.
// Its file (fixtures/demo/cuentas/nuevo.json) gives the session record and
// the players on offer; the server then answers the login, the header and the
// squad-building scripts from a squad it keeps in memory, so that a first
// squad can be searched, signed, removed, filled by the wizard and confirmed.
// False when the file cannot be read.
bool serveFirstSquadAccount(FixtureServer& server, const std::filesystem::path& accountFile);

} // namespace zarvo::server
