#pragma once

namespace zarvo::matches {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

} // namespace zarvo::matches
