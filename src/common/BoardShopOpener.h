#pragma once

#include "common/BoardShopReceiver.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace zarvo::platform::ui {
class NavigationController;
}

namespace zarvo::common {

// The typed weak reference an opener gives the board shop to itself, through
// which the shop hands its fresh data back on the way out. Every opener sets
// it before pushing the shop:
//
//     void PlantillaViewController::abrirDirectiva(...) {
//         auto directiva = club::DirectivaViewController::make();
//         directiva->setDict(dict);
//         directiva->setIndScroll(14);
//         directiva->setIndScrollVolver(1);
//         directiva->setOpener(common::BoardShopOpener::of(*this));
//         navigationController()->push(directiva, true);
//     }
//
// A screen that is no BoardShopReceiver (the player card, for energy) gives one
// too: nothing is ever handed to it. The reference owns nothing, so a screen
// popped or gone while the shop was up simply receives nothing.
class BoardShopOpener {
public:
    // None: nothing is handed back.
    BoardShopOpener() = default;

    // The reference to `screen`; it takes hand-backs when it is a BoardShopReceiver.
    static BoardShopOpener of(platform::ui::ViewController& screen);

    // Hands `reply` over only while the screen is still on `nav`'s stack and
    // has the setter of `kind`; false, with nothing handed, otherwise.
    bool handBack(const platform::ui::NavigationController& nav, BoardHandBack kind,
                  const Reply& reply) const;

    // The screen, while anything still owns it.
    std::shared_ptr<platform::ui::ViewController> screen() const { return screen_.lock(); }

private:
    std::weak_ptr<platform::ui::ViewController> screen_;
    std::weak_ptr<BoardShopReceiver> receiver_;
};

} // namespace zarvo::common
