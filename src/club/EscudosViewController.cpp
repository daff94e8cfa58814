/*
 * Makes the screen with plain new, since make_shared cannot reach the protected constructor.
 */
#include "club/EscudosViewController.h"

namespace zarvo::club {

std::shared_ptr<EscudosViewController> EscudosViewController::make() {
    return std::shared_ptr<EscudosViewController>(new EscudosViewController());
}

} // namespace zarvo::club
