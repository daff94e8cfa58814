#pragma once

namespace zarvo::squad {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

} // namespace zarvo::squad
