#pragma once

#include "common/WallPostPanel.h"
#include "platform/foundation/Value.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::shell {

// The level-up notice on the app delegate's wall-post panel: the level
// message, what the level unlocked and its prize, and one accept button.
// Shown once per level: showing it writes "sube_nivel" = "0" back at once.
class LevelUpNotice {
public:
    // The texts a level-up wall post would carry.
    struct WallPost {
        std::string fb_titulo, fb_caption, fb_imagen;
    };

    static void show(common::WallPostPanel& panel, const platform::ui::ViewPtr& parentView);
    static WallPost feedPublish(const platform::foundation::Value& textosPublicaciones);
};

} // namespace zarvo::shell
