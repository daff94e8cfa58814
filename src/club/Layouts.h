#pragma once

namespace zarvo::club {

// The layout builders of this folder (see platform/ui/Layout.h).
void registerLayouts();

} // namespace zarvo::club
