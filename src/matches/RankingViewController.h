#pragma once

#include "common/BoardShopReceiver.h"
#include "common/PlaceholderScreen.h"

#include <memory>

namespace zarvo::matches {

// The rankings. A stand-in that keeps what it is handed.
class RankingViewController final : public common::PlaceholderScreen,
                                    public common::BoardShopReceiver {
public:
    static std::shared_ptr<RankingViewController> make();
    const char* className() const override { return "RankingViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDictRanking(common::Reply reply) { dictRanking = std::move(reply); }

    common::Reply dictRanking;

protected:
    RankingViewController() : PlaceholderScreen("Ranking", "comun", "cab_ranking") {}
};

} // namespace zarvo::matches
