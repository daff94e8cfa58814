#include "common/BoardShopOpener.h"

#include "platform/ui/NavigationController.h"

namespace zarvo::common {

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
