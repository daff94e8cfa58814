#pragma once

#include "common/WallPostPanel.h"
#include "platform/foundation/Value.h"
#include "platform/ui/View.h"
#include "shell/Utilities.h"

#include <string>

namespace zarvo::shell {

// The level-up notice on the app delegate's wall-post panel: the level
// message, what the level unlocked and its prize, and one accept button.
// Shown once per level: showing it writes "sube_nivel" = "0" back at once.
// It shows at once; pictures still to be downloaded take their slots when
// they arrive, and a later notice drops those of the earlier one.
class LevelUpNotice {
public:
    // The texts a level-up wall post would carry.
    struct WallPost {
        std::string fb_titulo, fb_caption, fb_imagen;
    };

    void show(common::WallPostPanel& panel, const platform::ui::ViewPtr& parentView);
    static WallPost feedPublish(const platform::foundation::Value& textosPublicaciones);

private:
    ImageFetches pictures_;
};

} // namespace zarvo::shell
