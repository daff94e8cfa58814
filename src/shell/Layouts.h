#pragma once

namespace zarvo::shell {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

// Every folder's layout builders: start-up and the test harness call it; a new
// subsystem folder adds its own registerLayouts() here.
void registerAllLayouts();

} // namespace zarvo::shell
