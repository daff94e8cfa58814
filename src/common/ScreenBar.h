#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::common {

// The bar at the foot of the shell's screens, below the banner's place: back
// at the left, the title in the middle, home at the right, and on screens
// with help the help and tips buttons either side of the title.
struct ScreenBar {
    platform::ui::ViewPtr bar;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    platform::ui::LabelPtr txtTituloPantalla;
};
// The top view of a screen's layout file: 320 x 460 on the pitch ground.
platform::ui::ViewPtr addScreenRoot(platform::ui::Layout& layout, std::string name);
ScreenBar addScreenBar(platform::ui::Layout& layout, const platform::ui::ViewPtr& root,
                       bool withHelp);

// Hands the bar's views to the screen's outlets of the same names, those the
// screen has and the bar made.
template <typename Owner> void takeScreenBar(const ScreenBar& bar, Owner& owner) {
    auto take = [](auto& outlet, const auto& view) {
        if (view) {
            outlet = view;
        }
    };
    if constexpr (requires { owner.btnAtras; })
        take(owner.btnAtras, bar.btnAtras);
    if constexpr (requires { owner.btnHome; })
        take(owner.btnHome, bar.btnHome);
    if constexpr (requires { owner.btnInfo; })
        take(owner.btnInfo, bar.btnInfo);
    if constexpr (requires { owner.btnConsejos; })
        take(owner.btnConsejos, bar.btnConsejos);
    if constexpr (requires { owner.txtTituloPantalla; })
        take(owner.txtTituloPantalla, bar.txtTituloPantalla);
}

} // namespace zarvo::common
