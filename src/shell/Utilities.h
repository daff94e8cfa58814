#pragma once

namespace zarvo::shell {

// Image lookup through the file cache of the app's caches folder.
class Utilities {
public:
    // Empties the app's own caches folder: its regular files, nothing else.
    void clearCache();
};

} // namespace zarvo::shell
