#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::common {

// The wall-post panel, with the same outlet names wherever it is shown: the
// app delegate's level-up notice and the offers screens show after a
// purchase, a result or the first squad. Posting is switched off, so the
// publish button only hands texts to the app and nothing is posted.
struct WallPostPanel {
    platform::ui::ViewPtr FB_PubliView;
    platform::ui::LabelPtr txtPubli1, txtPubli2;
    platform::ui::ImageViewPtr imgPubli;
    platform::ui::ButtonPtr btnPublicar, btnSkip, btnSkip2;
    // Only in the level-up notice: what the level unlocked and its prize.
    platform::ui::LabelPtr txtUnlock, lblUnlock, txtPremio, lblPremio;
    platform::ui::ImageViewPtr imgPubli2, imgPubli1;

    // Adds the panel to the layout as a top-level object; with `levelUp` also
    // the unlocked item and the prize. The owner wires the buttons.
    void build(platform::ui::Layout& layout, bool levelUp);

    // A screen's offer: the reply's title and message; publish and skip for a
    // social-network player ("id_fb" 1 or more), else only accept.
    void showOffer(const std::string& titulo, const std::string& mensaje,
                   const platform::foundation::Value& textosComun,
                   const platform::ui::ViewPtr& parent);
    // Button titles: "publish_muro", the fixed "Skip" and "btn_aceptar".
    void titleButtons(const platform::foundation::Value& textosComun);
    // Removes the panel.
    void cerrarPubli();
};

} // namespace zarvo::common
