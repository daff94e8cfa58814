#include "club/DirectivaViewController.h"

namespace zarvo::club {

std::shared_ptr<DirectivaViewController> DirectivaViewController::make() {
    return std::shared_ptr<DirectivaViewController>(new DirectivaViewController());
}

} // namespace zarvo::club
