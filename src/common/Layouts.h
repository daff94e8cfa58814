#pragma once

namespace zarvo::common {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

} // namespace zarvo::common
