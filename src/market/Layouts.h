#pragma once

namespace zarvo::market {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

} // namespace zarvo::market
