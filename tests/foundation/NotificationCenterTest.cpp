/*
 * Checks who gets called when a notification is posted, in what order, and what ends a
 * registration. Most observers append a label to calls, so one comparison after a post shows both
 * the set and the order of deliveries. Delivery is synchronous, so the tests look at the result
 * right after post returns, with no run loop. A registration lasts only while both its
 * ObserverToken and the Lifetime it was made with are alive, and several tests end one of them in
 * the middle of a delivery.
 */
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::foundation {
namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so owner ends while center still exists.
    NotificationCenter center;
    Lifetime owner;
    std::vector<std::string> calls;

    // The returned token must be kept in a variable: dropping it ends the registration at once. A
    // null filter accepts a post from any object.
    ObserverToken observe(const std::string& label, const std::string& name = "shake",
                          const void* filter = nullptr) {
        return center.observe(name, filter, owner,
                              [this, label](const Notification&) { calls.push_back(label); });
    }
};

TEST_F(NotificationCenterTest, DeliversSynchronouslyInRegistrationOrderWithItsContents) {
    int window = 0;
    std::optional<Notification> seen;
    auto a = observe("a");
    auto b = center.observe("shake", nullptr, owner, [&](const Notification& n) {
        calls.push_back("b");
        // The notification is copied out so that its contents can be checked after post has
        // returned. The object is compared by address only.
        seen = n;
    });
    auto c = observe("c");

    center.post("shake", &window, Value{{"force", 3}});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->name, "shake");
    EXPECT_EQ(seen->object, &window);
    EXPECT_EQ(seen->userInfo, (Value{{"force", 3}}));
}

// A registration fires only if its name matches and its filter is null or equal to the posted
// object. Posting from otherView therefore reaches "any" alone, and posting from commentView
// reaches both.
TEST_F(NotificationCenterTest, NameAndObjectFilters) {
    int commentView = 0;
    int otherView = 0;
    auto any = observe("any", "TextViewDidBeginEditing");
    auto mine = observe("mine", "TextViewDidBeginEditing", &commentView);
    auto otherName = observe("shake", "shake");

    center.post("TextViewDidBeginEditing", &otherView);
    EXPECT_EQ(calls, (std::vector<std::string>{"any"}));
    calls.clear();
    center.post("TextViewDidBeginEditing", &commentView);
    EXPECT_EQ(calls, (std::vector<std::string>{"any", "mine"}));
    calls.clear();
    center.post("ConnectionMonitorChanged", nullptr);
    EXPECT_TRUE(calls.empty());
}

// Registrations are not merged, even with the same name, filter and owner; each token stands for a
// delivery of its own.
TEST_F(NotificationCenterTest, RegisteringTwiceGivesTwoDeliveries) {
    auto first = observe("x");
    auto second = observe("x");
    center.post("shake", nullptr);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NotificationCenterTest, ObserverAddedDuringDeliveryMissesIt) {
    // Holds the new tokens beyond the callback. A token local to the callback would unregister its
    // observer before the second post.
    std::vector<ObserverToken> added;
    auto adder = center.observe("shake", nullptr, owner, [&](const Notification&) {
        calls.push_back("adder");
        added.push_back(observe("new"));
    });
    center.post("shake", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    // Without this the second post would run adder again and register yet another observer.
    adder.remove();
    center.post("shake", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringDeliveryIsNotCalled) {
    // Declared first because the remover's callback captures it by reference, but filled after
    // remover is registered. That places victim later in the same delivery, where it has to be
    // skipped although it was registered when the post began.
    ObserverToken victim;
    auto remover = center.observe("shake", nullptr, owner, [&](const Notification&) {
        calls.push_back("remover");
        victim.remove();
    });
    victim = observe("victim");
    center.post("shake", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
}

TEST_F(NotificationCenterTest, ObserverMayRemoveItselfDuringDelivery) {
    // Declared apart from its assignment so that the callback can refer to the token that observe
    // is about to return.
    ObserverToken self;
    self = center.observe("shake", nullptr, owner, [&](const Notification&) {
        calls.push_back("self");
        self.remove();
    });
    // Shows that a removal in mid-delivery does not make the next observer miss its turn: "after"
    // is called in both posts.
    auto after = observe("after");
    center.post("shake", nullptr);
    center.post("shake", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
}

TEST_F(NotificationCenterTest, TokenOwnershipDecidesRegistration) {
    { auto dropped = observe("dropped"); }
    // Moving a token hands over the registration without ending it, so "kept" is still called, now
    // through moved, and the source turns inactive.
    auto kept = observe("kept");
    ObserverToken moved = std::move(kept);
    EXPECT_FALSE(kept.active());
    EXPECT_TRUE(moved.active());

    ObserverToken replaced = observe("replaced");
    // Assigning over a live token ends the registration it held. Two remain in the center: the one
    // in moved and this replacement.
    replaced = observe("replacement");

    center.post("shake", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "replacement"}));
    EXPECT_EQ(center.observerCount(), 2u);
}

TEST_F(NotificationCenterTest, EndOfLifetimeRemovesObserverAndTokenOutlivesIt) {
    // Held by pointer so that the test can end the Lifetime while the token and the center live
    // on.
    auto screen = std::make_unique<Lifetime>();
    auto token = center.observe("shake", nullptr, *screen,
                                [&](const Notification&) { calls.push_back("screen"); });
    screen.reset();
    EXPECT_FALSE(token.active());
    center.post("shake", nullptr);
    EXPECT_TRUE(calls.empty());
    token.remove(); // harmless after the owner has gone
}

// closer is registered first, so the screen has already ended when the delivery gets to late. The
// owner has to be checked just before each call, not once when the post starts.
TEST_F(NotificationCenterTest, LifetimeEndedByAnEarlierObserverStopsALaterOne) {
    auto screen = std::make_unique<Lifetime>();
    auto closer =
        center.observe("shake", nullptr, owner, [&](const Notification&) { screen.reset(); });
    auto late = center.observe("shake", nullptr, *screen,
                               [&](const Notification&) { calls.push_back("late"); });
    center.post("shake", nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST(NotificationCenterDefaultTest, ResetForTestingDropsObservers) {
    Lifetime owner;
    int calls = 0;
    auto token = NotificationCenter::defaultCenter().observe("shake", nullptr, owner,
                                                             [&](const Notification&) { ++calls; });
    NotificationCenter::defaultCenter().post("shake", nullptr);
    EXPECT_EQ(calls, 1);
    // The default center is shared by the whole process, so observers left in it would leak into
    // other tests. The reset also deactivates tokens handed out before it, and the center is
    // fetched again afterwards rather than kept in a reference.
    NotificationCenter::resetForTesting();
    NotificationCenter::defaultCenter().post("shake", nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(token.active());
}

} // namespace
} // namespace zarvo::platform::foundation
