// The harness settles while the server holds a reply back: runUntilIdle
// returns at once instead of waiting out its real-time bound, and only
// requests the client still waits for count as held.
#include "support/Harness.h"

#include "platform/foundation/Connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zarvo::platform::foundation {
namespace {

using testing::Harness;

struct Body : ConnectionDelegate {
    std::string text;
    bool finished = false;
    void didReceiveResponse(const Response&) override {}
    void didReceiveData(std::string_view bytes) override { text.append(bytes); }
    void didFinishLoading() override { finished = true; }
    void didFailWithError(const Error&) override { finished = true; }
};

class HeldReply : public ::testing::Test {
protected:
    std::shared_ptr<Connection> post(const std::string& script, Body& body) {
        Request r;
        r.url = h.server().baseUrl() + script;
        r.method = "POST";
        r.body = "n=1";
        return Connection::start(std::move(r), owner, body);
    }

    Harness h;
    Lifetime owner;
};

TEST_F(HeldReply, SettlesWhileHeldAndDeliversOnRelease) {
    h.server().replyBytes("lento_iphone.php", "later");
    h.server().hold("lento_iphone.php");
    Body body;
    ASSERT_TRUE(post("lento_iphone.php", body));
    // Within its bound: the request reached the server and nothing else runs.
    EXPECT_TRUE(h.runUntilIdle(60.0));
    EXPECT_EQ(h.server().countTo("lento_iphone.php"), 1u);
    EXPECT_EQ(h.server().heldCount(), 1u);
    EXPECT_FALSE(body.finished);

    h.server().release("lento_iphone.php");
    EXPECT_EQ(h.server().heldCount(), 0u);
    EXPECT_TRUE(h.runUntilIdle());
    EXPECT_TRUE(body.finished);
    EXPECT_EQ(body.text, "later");
}

TEST_F(HeldReply, ARequestTheClientGaveUpOnNoLongerCounts) {
    h.server().replyBytes("lento_iphone.php", "later");
    h.server().hold("lento_iphone.php");
    Body first;
    auto gone = post("lento_iphone.php", first);
    ASSERT_TRUE(gone);
    ASSERT_TRUE(h.runUntilIdle());
    gone->cancel();

    // The first request still sits at the server, but only the second one
    // keeps the client waiting: settled means the second has arrived too.
    Body second;
    ASSERT_TRUE(post("lento_iphone.php", second));
    EXPECT_TRUE(h.runUntilIdle());
    EXPECT_EQ(h.server().countTo("lento_iphone.php"), 2u);
    EXPECT_EQ(h.server().heldCount(), 1u);

    h.server().release("lento_iphone.php");
    EXPECT_TRUE(h.runUntilIdle());
    EXPECT_EQ(second.text, "later");
    EXPECT_FALSE(first.finished);
}

} // namespace
} // namespace zarvo::platform::foundation
