#include "matches/RankingViewController.h"

namespace zarvo::matches {

std::shared_ptr<RankingViewController> RankingViewController::make() {
    return std::shared_ptr<RankingViewController>(new RankingViewController());
}

bool RankingViewController::takeFromBoardShop(common::BoardHandBack kind,
                                              const common::Reply& reply) {
    if (kind != common::BoardHandBack::Ranking) {
        return false;
    }
    setDictRanking(reply);
    return true;
}

} // namespace zarvo::matches
