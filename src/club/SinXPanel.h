#pragma once

#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::club {

// The panel laid over a club screen when the player lacks money, crests or
// members: a picture of what is missing, why, a line that offers more, an
// accept button (btnMasX) that gets it and a cancel button (btnCancelX). The
// screen wires both buttons; the panel only shows and goes.
struct SinXPanel {
    platform::ui::ViewPtr SinXView;
    platform::ui::ImageViewPtr imgSinX;
    platform::ui::LabelPtr txtSinX1, txtSinX2;
    platform::ui::ButtonPtr btnMasX, btnCancelX;

    // Adds the panel to the layout as a top-level object.
    void build(platform::ui::Layout& layout);
    // btnMasX "btn_aceptar", btnCancelX "btn_cancelar", txtSinX2 "consigue_mas".
    void showTexts(const platform::foundation::Value& textosComun);
    // The picture and the message, then the panel over `over`.
    void show(const std::string& image, const std::string& message, platform::ui::View& over);
    void close();
    bool shown() const;
};

} // namespace zarvo::club
