#include "common/BoardShopOpener.h"

#include "platform/ui/NavigationController.h"

namespace zarvo::common {

BoardShopOpener BoardShopOpener::of(platform::ui::ViewController& screen) {
    BoardShopOpener opener;
    auto owned = screen.weak_from_this().lock();
    if (!owned) {
        return opener; // owned by nothing: no stack could hold it
    }
    opener.screen_ = owned;
    if (auto* receiver = dynamic_cast<BoardShopReceiver*>(&screen)) {
        // Shares the screen's ownership, so it lives exactly as long.
        opener.receiver_ = std::shared_ptr<BoardShopReceiver>(owned, receiver);
    }
    return opener;
}

bool BoardShopOpener::handBack(const platform::ui::NavigationController& nav, BoardHandBack kind,
                               const Reply& reply) const {
    const auto screen = screen_.lock();
    if (!screen || nav.indexOf(screen.get()) < 0) {
        return false;
    }
    const auto receiver = receiver_.lock();
    return receiver && receiver->takeFromBoardShop(kind, reply);
}

} // namespace zarvo::common
