// The board shop's reference back to its opener: a hand-off reaches the opener
// only while it is on the stack and has the setter of the kind handed.
#include "common/BoardShopOpener.h"
#include "platform/ui/NavigationController.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using platform::foundation::Value;

// Takes the squad and nothing else.
class SquadProbe : public ui::ViewController, public BoardShopReceiver {
public:
    static std::shared_ptr<SquadProbe> make() { return std::make_shared<SquadProbe>(); }
    bool takeFromBoardShop(BoardHandBack kind, const Reply& reply) override {
        if (kind != BoardHandBack::Plantilla) {
            return false;
        }
        received.push_back(reply);
        return true;
    }
    std::vector<Reply> received;
};

// Opens the board shop but takes nothing back (the player card, for energy).
class PlainScreen : public ui::ViewController {};

class BoardShopOpenerTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        nav = ui::NavigationController::make(std::make_shared<PlainScreen>());
        nav->push(squad, false);
        nav->push(std::make_shared<PlainScreen>(), false); // the board shop
    }
    std::shared_ptr<SquadProbe> squad = SquadProbe::make();
    std::shared_ptr<ui::NavigationController> nav;
    const Reply fresh = Value{{"plantilla", {{"porteros", Value::array()}}}};
};

TEST_F(BoardShopOpenerTest, HandsTheReplyToTheOpenerOnTheStack) {
    const auto opener = BoardShopOpener::of(*squad);
    EXPECT_EQ(opener.screen(), squad);
    EXPECT_TRUE(opener.handBack(*nav, BoardHandBack::Plantilla, fresh));
    ASSERT_EQ(squad->received.size(), 1u);
    EXPECT_EQ(squad->received[0], fresh);
    // The reply goes over as it came, errors and unreadable replies included.
    EXPECT_TRUE(opener.handBack(*nav, BoardHandBack::Plantilla, std::nullopt));
    EXPECT_EQ(squad->received.back(), std::nullopt);
}

TEST_F(BoardShopOpenerTest, HandsNothingWhereTheOpenerCannotTakeIt) {
    const auto plain = std::make_shared<PlainScreen>();
    nav->push(plain, false);
    const struct {
        const char* what;
        BoardShopOpener opener;
        BoardHandBack kind;
    } cases[] = {
        {"a kind it has no setter for", BoardShopOpener::of(*squad), BoardHandBack::Socios},
        {"a screen that takes nothing back", BoardShopOpener::of(*plain), BoardHandBack::Plantilla},
        {"no opener given", BoardShopOpener(), BoardHandBack::Plantilla},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.opener.handBack(*nav, c.kind, fresh)) << c.what;
    }
    EXPECT_TRUE(squad->received.empty());
}

TEST_F(BoardShopOpenerTest, AnOpenerOffTheStackOrGoneGetsNothing) {
    const auto opener = BoardShopOpener::of(*squad);
    // Popped but kept alive elsewhere (a desk keeps some screens).
    nav->popToRoot(false);
    nav->push(std::make_shared<PlainScreen>(), false);
    EXPECT_FALSE(opener.handBack(*nav, BoardHandBack::Plantilla, fresh));
    EXPECT_TRUE(squad->received.empty());

    // Gone altogether.
    squad.reset();
    EXPECT_FALSE(opener.screen());
    EXPECT_FALSE(opener.handBack(*nav, BoardHandBack::Plantilla, fresh));
}

} // namespace
} // namespace zarvo::common
