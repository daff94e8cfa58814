#pragma once

namespace zarvo::lineup {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

} // namespace zarvo::lineup
