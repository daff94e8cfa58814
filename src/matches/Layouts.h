#pragma once

namespace zarvo::matches {

// Registers the layout files of the matches area.
void registerLayouts();

} // namespace zarvo::matches
