#include "matches/RankingViewController.h"

namespace zarvo::matches {

std::shared_ptr<RankingViewController> RankingViewController::make() {
    return std::shared_ptr<RankingViewController>(new RankingViewController());
}

} // namespace zarvo::matches
