/*
 * Checks HTTP connections against servers on the loopback address: a fixture server for scripted
 * replies and a raw one for bytes it cannot produce. The fixture installs a run loop on a manual
 * clock as the main loop. A test starts a request, turns the loop, and compares what the Recorder
 * delegate noted, because callbacks arrive only while the loop turns. Time-outs of asynchronous
 * requests follow the manual clock, while synchronous requests block in real time.
 */
#include "platform/foundation/Connection.h"
#include "platform/foundation/RunLoop.h"
#include "server/FixtureServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zarvo::platform::foundation {
namespace {

using server::Reply;

// Records every delegate call in order; clears its body on each response,
// as the request machinery does.
struct Recorder : ConnectionDelegate {
    std::vector<std::string> calls;
    std::vector<Response> responses;
    std::string body;
    std::optional<Error> error;
    // A hook may cancel the connection or end its owner, because each callback has finished its
    // own recording before it calls the hook.
    std::function<void(const std::string&)> hook; // runs after each call

    void didReceiveResponse(const Response& r) override {
        calls.push_back("response");
        responses.push_back(r);
        body.clear();
        if (hook)
            hook("response");
    }
    void didReceiveData(std::string_view bytes) override {
        // Pieces that follow each other count as one "data" entry. How many pieces a body comes in
        // depends on the network, and the expected call lists must not.
        if (calls.empty() || calls.back() != "data")
            calls.push_back("data");
        body.append(bytes);
        if (hook)
            hook("data");
    }
    void didFinishLoading() override {
        calls.push_back("finish");
        if (hook)
            hook("finish");
    }
    void didFailWithError(const Error& e) override {
        calls.push_back("fail");
        error = e;
        if (hook)
            hook("fail");
    }
};

// A port on loopback where nothing listens.
int closedPort() {
    // The zeroed address asks for port 0, so the system picks a free port and getsockname tells
    // which. The socket never listens, and it is closed before the number is returned.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

// Answers one connection with fixed raw bytes and hangs up: for replies the
// fixture server cannot produce (cut bodies, garbage, extra header fields).
class RawServer {
public:
    // The socket listens before the thread starts, so url() can be used at once. A client that
    // connects before the thread reaches accept waits in the backlog.
    explicit RawServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serveOne(); });
    }
    // Joins before closing, because the thread still uses `fd_`. If nobody ever connects, the join
    // lasts until the 10-second poll in serveOne() gives up.
    ~RawServer() {
        thread_.join();
        ::close(fd_);
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void serveOne() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0)
            return;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0)
            return;
        std::string head;
        char buf[4096];
        // Reads up to the blank line that ends the request head before answering. Closing a socket
        // with unread input can make TCP reset the connection and lose the reply. A request body
        // is not waited for, which is enough for the GET requests sent here.
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd q{c, POLLIN, 0};
            // Bounded like the poll before accept, so a silent client cannot keep the destructor
            // waiting in join. On a time-out or a hang-up the reply is still written.
            if (::poll(&q, 1, 5000) <= 0)
                break;
            const auto n = ::read(c, buf, sizeof buf);
            if (n <= 0)
                break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        (void)!::write(c, reply_.data(), reply_.size());
        ::shutdown(c, SHUT_RDWR);
        ::close(c);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Neither start() nor sendSynchronous() is handed a loop, so the main loop has to be set
        // before a test makes its first request.
        RunLoop::setMain(&loop);
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        // The server stops first, then the loop gets up to 2 seconds to finish what is left. The
        // main loop pointer is cleared last, before the `loop` member is destroyed.
        server.stop();
        loop.runUntilIdle(2.0);
        RunLoop::setMain(nullptr);
    }

    Request get(const std::string& script) const {
        Request r;
        r.url = server.baseUrl() + script;
        return r;
    }
    // The recorder is passed by reference, so it must stay alive as long as callbacks can still
    // arrive. `owner` lasts as long as the fixture, so it does not end a request early.
    std::shared_ptr<Connection> start(Request r, Recorder& rec) {
        return Connection::start(std::move(r), owner, rec);
    }
    bool pump() { return loop.runUntilIdle(10.0); }

    // Turns (real time, bounded) until the server has seen a request to the script.
    bool waitForRequest(const std::string& script) {
        // Waits at most about 5 seconds of real time, 500 turns of 10 ms. The loop has to be
        // turned here because it drives the sending of the request.
        for (int i = 0; i < 500 && server.countTo(script) == 0; ++i) {
            loop.turn();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return server.countTo(script) > 0;
    }

    // Declared before `loop`, whose initializer uses it. Members are destroyed in reverse order,
    // so `owner` ends first, while the server and the loop still exist.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RunLoop loop{clock};
    server::FixtureServer server;
    Lifetime owner;
};

using Calls = std::vector<std::string>;

TEST_F(ConnectionTest, ReplyArrivesInOrderOnTheLoopNeverInsideStart) {
    server.replyBytes("a_iphone.php", R"({"salida":1})");
    Recorder rec;
    Request r = get("a_iphone.php");
    r.method = "POST";
    r.headers = {{"Content-Type", "application/x-www-form-urlencoded charset=utf-8"}};
    r.body = "&misesion=x%26y&n=1";
    auto c = start(r, rec);
    ASSERT_TRUE(c);
    // The loop has not turned since start(), so the delegate must not have heard anything yet, and
    // the connection is still open.
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(c->isFinished());

    ASSERT_TRUE(pump());
    EXPECT_EQ(rec.calls, (Calls{"response", "data", "finish"}));
    EXPECT_EQ(rec.body, R"({"salida":1})");
    ASSERT_EQ(rec.responses.size(), 1u);
    EXPECT_EQ(rec.responses[0].status, 200);
    EXPECT_EQ(rec.responses[0].url, r.url);
    EXPECT_EQ(rec.responses[0].header("content-type"), "application/json");
    EXPECT_TRUE(c->isFinished());

    auto seen = server.lastTo("a_iphone.php");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->body, r.body);
    EXPECT_EQ(seen->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
    // The body travels unchanged, and only the server's field lookup decodes it: "x%26y" becomes
    // "x&y", while the plain & before "n" separates two fields.
    EXPECT_EQ(seen->field("misesion"), "x&y");
}

TEST_F(ConnectionTest, RedirectStartsTheReplyAgain) {
    server.reply("old_iphone.php",
                 Reply::redirect(server.baseUrl() + "new_iphone.php", "moved away"));
    server.replyBytes("new_iphone.php", R"({"ok":1})");
    Recorder rec;
    ASSERT_TRUE(start(get("old_iphone.php"), rec));
    ASSERT_TRUE(pump());

    // The delegate sees the redirect's response as well as the final one. The recorder clears its
    // body on each response, so "moved away" cannot remain in front of the second reply.
    ASSERT_EQ(rec.responses.size(), 2u);
    EXPECT_EQ(rec.responses[0].status, 302);
    EXPECT_EQ(rec.responses[1].status, 200);
    EXPECT_EQ(rec.responses[1].url, server.baseUrl() + "new_iphone.php");
    EXPECT_EQ(rec.body, R"({"ok":1})");
    EXPECT_EQ(rec.calls.back(), "finish");
}

// An HTTP error status is not a connection failure: it goes through the same response, data and
// finish calls as a 200, and the caller has to look at the status.
TEST_F(ConnectionTest, AnyStatusWithABodyIsAReply) {
    for (int status : {404, 500, 503}) {
        SCOPED_TRACE(status);
        Reply reply = Reply::bytes("page " + std::to_string(status), "text/html");
        reply.status = status;
        server.reply("s_iphone.php", reply);
        Recorder rec;
        ASSERT_TRUE(start(get("s_iphone.php"), rec));
        ASSERT_TRUE(pump());
        EXPECT_EQ(rec.calls, (Calls{"response", "data", "finish"}));
        ASSERT_EQ(rec.responses.size(), 1u);
        EXPECT_EQ(rec.responses[0].status, status);
        EXPECT_EQ(rec.body, "page " + std::to_string(status));
    }
}

// Whatever the body holds, reading it is the caller's business: the
// connection hands over exactly the bytes sent.
TEST_F(ConnectionTest, AnyBodyArrivesAsSent) {
    struct Case {
        const char* name;
        std::string bytes;
        double delaySeconds = 0.0;
    };
    const std::vector<Case> cases = {
        {"not UTF-8", std::string("{\"a\":\"\xc3\x28\xff\"}")},
        {"not JSON", "<html>error</html>"},
        {"JSON array", "[1,2]"},
        {"empty", ""},
        {"late", R"({"ok":1})", 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply reply = Reply::bytes(c.bytes, "text/html");
        reply.delaySeconds = c.delaySeconds;
        server.reply("m_iphone.php", reply);
        Recorder rec;
        ASSERT_TRUE(start(get("m_iphone.php"), rec));
        ASSERT_TRUE(pump());
        // An empty body gives no data call at all, so a delegate cannot rely on one coming before
        // finish.
        const Calls expected =
            c.bytes.empty() ? Calls{"response", "finish"} : Calls{"response", "data", "finish"};
        EXPECT_EQ(rec.calls, expected);
        EXPECT_EQ(rec.body, c.bytes);
        EXPECT_FALSE(rec.error);
    }
}

TEST_F(ConnectionTest, NoReplyIsAReadableFailure) {
    struct Case {
        const char* name;
        std::function<std::string()> url;
        Error::Kind kind;
    };
    server.reply("drop_iphone.php", Reply::closeConnection());
    // The same dead port serves two cases. The direct request is refused with CannotConnect, while
    // the ftp redirect must give Unsupported; if ftp were tried, it would meet the dead port too.
    const int port = closedPort();
    const std::vector<Case> cases = {
        {"nothing listens", [port] { return "http://127.0.0.1:" + std::to_string(port) + "/x"; },
         Error::Kind::CannotConnect},
        {"closed before a status line", [this] { return server.baseUrl() + "drop_iphone.php"; },
         Error::Kind::ConnectionLost},
        {"redirect to a file", [this] { return server.baseUrl() + "tofile_iphone.php"; },
         Error::Kind::Unsupported},
        // Refused for its scheme, never tried: nothing listens there either.
        {"redirect to ftp", [this] { return server.baseUrl() + "toftp_iphone.php"; },
         Error::Kind::Unsupported},
    };
    // Set up after the table but still in time, because the cases hold functions and a URL is used
    // only when its case runs.
    server.reply("tofile_iphone.php", Reply::redirect("file:///etc/passwd"));
    server.reply("toftp_iphone.php",
                 Reply::redirect("ftp://127.0.0.1:" + std::to_string(port) + "/"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder rec;
        Request r;
        r.url = c.url();
        ASSERT_TRUE(start(r, rec));
        ASSERT_TRUE(pump());
        ASSERT_TRUE(rec.error);
        // Only the last call is checked here, because a redirect may report its response before
        // the failure.
        EXPECT_EQ(rec.calls.back(), "fail");
        EXPECT_EQ(rec.error->kind, c.kind);
        EXPECT_EQ(rec.error->localizedDescription, Error::describe(c.kind));
        EXPECT_FALSE(rec.error->localizedDescription.empty());
        EXPECT_TRUE(rec.body.empty()); // the redirect's own body never arrives
    }
    EXPECT_EQ(Error::describe(Error::Kind::CannotConnect), "Could not connect to the server.");
}

TEST_F(ConnectionTest, BrokenRepliesFailAfterWhatArrived) {
    struct Case {
        const char* name;
        std::string raw;
        Error::Kind kind;
        bool responded;
    };
    // The first reply promises 100 bytes and sends the 7 of "partial", so it fails after its
    // response was reported. The second has no status line, so the failure is the first thing the
    // delegate hears.
    const std::vector<Case> cases = {
        {"cut mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial",
         Error::Kind::ConnectionLost, true},
        {"not HTTP", "hello there\r\n\r\n", Error::Kind::BadReply, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One server for each case, since it answers a single connection and then hangs up.
        RawServer raw(c.raw);
        Recorder rec;
        Request r;
        r.url = raw.url("/x");
        ASSERT_TRUE(start(r, rec));
        ASSERT_TRUE(pump());
        ASSERT_TRUE(rec.error);
        EXPECT_EQ(rec.error->kind, c.kind);
        EXPECT_EQ(rec.calls.front() == "response", c.responded);
        EXPECT_EQ(rec.calls.back(), "fail");
    }
}

TEST_F(ConnectionTest, AsksForGzipOrDeflateAndTakesEitherOrAPlainReply) {
    const std::string json = R"({"resultado":"1"})";
    server.replyBytes("texto_iphone.php", json);
    Recorder served;
    ASSERT_TRUE(start(get("texto_iphone.php"), served));
    ASSERT_TRUE(pump());
    EXPECT_EQ(served.body, json);
    ASSERT_TRUE(server.lastTo("texto_iphone.php"));
    EXPECT_EQ(server.lastTo("texto_iphone.php")->header("Accept-Encoding"), "gzip, deflate");

    struct Case {
        const char* name;
        std::string head;
        std::string bytes;
    };
    // The lengths are passed explicitly because the compressed bytes contain zeros. A string built
    // from the literal alone would stop at the first one.
    const std::vector<Case> cases = {
        {"plain", "", json},
        {"gzip", "Content-Encoding: gzip\r\n",
         std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\x2a\x4a\x2d\x2e\xcd\x29"
                     "\x49\x4c\xc9\x57\xb2\x52\x32\x54\xaa\x05\x00\x03\x98\x77\x55\x11\x00\x00\x00",
                     37)},
        {"deflate", "Content-Encoding: deflate\r\n",
         std::string("\x78\x9c\xab\x56\x2a\x4a\x2d\x2e\xcd\x29\x49\x4c\xc9\x57\xb2\x52\x32\x54"
                     "\xaa\x05\x00\x38\x6b\x05\xbf",
                     25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Content-Length counts the bytes as sent, so for the compressed cases it is the
        // compressed size and not that of `json`. The delegate receives the unpacked text in all
        // three cases.
        RawServer raw("HTTP/1.1 200 OK\r\n" + c.head +
                      "Content-Length: " + std::to_string(c.bytes.size()) + "\r\n\r\n" + c.bytes);
        Recorder rec;
        Request r;
        r.url = raw.url("/x");
        ASSERT_TRUE(start(r, rec));
        ASSERT_TRUE(pump());
        EXPECT_FALSE(rec.error);
        EXPECT_EQ(rec.body, json);
    }
}

TEST_F(ConnectionTest, ByteCapFailsAsBadReply) {
    server.replyBytes("big_iphone.php", std::string(5000, 'x'));
    Recorder rec;
    Request r = get("big_iphone.php");
    r.maxBytes = 1000;
    ASSERT_TRUE(start(r, rec));
    ASSERT_TRUE(pump());
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->kind, Error::Kind::BadReply);
    // The failure may come after part of the body was delivered, but never after more than the
    // cap: at most 1000 of the 5000 bytes.
    EXPECT_LE(rec.body.size(), 1000u);
}

TEST_F(ConnectionTest, UnusableUrlsGiveNoConnection) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://x/", "ftp://example.com/a", "http://", "https:///path",
          "not a url", "", "javascript:alert(1)", "mailto:a@b.c", "127.0.0.1/game/"}) {
        SCOPED_TRACE(url);
        Recorder rec;
        Request r;
        r.url = url;
        // An unusable URL gives a null connection and no callback, not even a failure. A caller
        // that waits for the delegate must therefore check the result of start(). canHandle()
        // gives the same answer beforehand.
        EXPECT_FALSE(start(r, rec));
        EXPECT_FALSE(Connection::canHandle(url));
        ASSERT_TRUE(pump());
        EXPECT_TRUE(rec.calls.empty());
    }
    EXPECT_TRUE(Connection::canHandle("https://example.com/x?y=1"));
    // The scheme is matched without regard to case, and a port is allowed.
    EXPECT_TRUE(Connection::canHandle("HTTP://127.0.0.1:8080/"));
}

TEST_F(ConnectionTest, CancelStopsEveryLaterCallback) {
    server.replyBytes("c_iphone.php", std::string(200000, 'y'));
    {
        Recorder rec;
        auto c = start(get("c_iphone.php"), rec);
        ASSERT_TRUE(c);
        // Cancelled before the loop has turned, so not even the response is reported. The
        // connection counts as finished at once.
        c->cancel();
        EXPECT_TRUE(c->isFinished());
        ASSERT_TRUE(pump());
        EXPECT_TRUE(rec.calls.empty());
    }
    {
        // Cancelled on the response: data already received is not delivered either.
        Recorder rec;
        // Declared before the hook, which captures it by reference, and assigned when start()
        // returns. That is early enough because no callback runs inside start().
        std::shared_ptr<Connection> c;
        rec.hook = [&](const std::string& call) {
            if (call == "response")
                c->cancel();
        };
        c = start(get("c_iphone.php"), rec);
        ASSERT_TRUE(c);
        ASSERT_TRUE(pump());
        EXPECT_EQ(rec.calls, (Calls{"response"}));
        c->cancel(); // again: harmless
    }
}

TEST_F(ConnectionTest, EndedOwnerGetsNoCallback) {
    server.replyBytes("o_iphone.php", std::string(100000, 'z'));
    {
        Recorder rec;
        // Held by pointer so that the test can end the owner at a chosen moment, here before the
        // loop turns and below from inside a callback.
        auto gone = std::make_unique<Lifetime>();
        auto c = Connection::start(get("o_iphone.php"), *gone, rec);
        ASSERT_TRUE(c);
        gone.reset();
        EXPECT_TRUE(c->isFinished());
        ASSERT_TRUE(pump());
        EXPECT_TRUE(rec.calls.empty());
    }
    {
        Recorder rec;
        auto gone = std::make_unique<Lifetime>();
        rec.hook = [&](const std::string&) { gone.reset(); };
        // The returned pointer is dropped at once and the response still arrives, so a caller need
        // not keep the connection for it to run. Ending the owner in the hook then stops the data
        // and finish calls.
        ASSERT_TRUE(Connection::start(get("o_iphone.php"), *gone, rec));
        ASSERT_TRUE(pump());
        EXPECT_EQ(rec.calls, (Calls{"response"}));
    }
}

TEST_F(ConnectionTest, ConnectionsAreIndependentAndCallbacksMayStartOrCancelOthers) {
    server.replyBytes("a_iphone.php", "A");
    server.replyBytes("b_iphone.php", "B");
    server.replyBytes("c_iphone.php", "C");
    // Held so that `b` cannot be answered before the response to `a` cancels it.
    server.hold("b_iphone.php");

    Recorder a, b, c, d;
    std::shared_ptr<Connection> cb, cc;
    // `cb` is still null when `a` starts and is filled in before the loop first turns, so the hook
    // finds it set when the response arrives.
    a.hook = [&](const std::string& call) {
        if (call == "response")
            cb->cancel();
        if (call == "finish") {
            cc = start(get("c_iphone.php"), c);
            EXPECT_TRUE(c.calls.empty()); // not inside start, even from a callback
        }
    };
    auto ca = start(get("a_iphone.php"), a);
    cb = start(get("b_iphone.php"), b);
    // A second connection to the same script does not cancel the first.
    auto cd = start(get("a_iphone.php"), d);
    ASSERT_TRUE(ca && cb && cd);
    // Makes sure that the request of `b` has really reached the server, so the test covers a
    // connection under way and not one that was never sent.
    ASSERT_TRUE(waitForRequest("b_iphone.php"));
    // Becomes idle although the server still holds the reply to `b`: a cancelled connection no
    // longer keeps the loop busy. The release that follows checks that the late reply reaches
    // nobody.
    ASSERT_TRUE(pump());
    server.release("b_iphone.php");
    ASSERT_TRUE(pump());

    EXPECT_EQ(a.calls, (Calls{"response", "data", "finish"}));
    EXPECT_EQ(d.calls, (Calls{"response", "data", "finish"}));
    EXPECT_EQ(d.body, "A");
    EXPECT_TRUE(b.calls.empty());
    ASSERT_TRUE(cc);
    EXPECT_EQ(c.calls, (Calls{"response", "data", "finish"}));
    EXPECT_EQ(c.body, "C");
}

TEST_F(ConnectionTest, TimeOutRunsOnTheClock) {
    // The default, and the fallback for a time-out that makes no sense.
    for (const double timeout : {60.0, 0.0, -5.0, std::nan("")}) {
        SCOPED_TRACE(timeout);
        server.replyBytes("slow_iphone.php", "late");
        server.hold("slow_iphone.php");
        Recorder rec;
        Request r = get("slow_iphone.php");
        r.timeout = timeout;
        auto c = start(r, rec);
        ASSERT_TRUE(c);
        // The request must be with the server before the clock moves, so that what times out is
        // the wait for the held reply.
        ASSERT_TRUE(waitForRequest("slow_iphone.php"));

        // At 59 seconds nothing has happened; the next step makes it 61 and passes the limit of
        // 60. The clock is manual, so the test does not wait a real minute.
        loop.advance(59.0);
        EXPECT_TRUE(rec.calls.empty());
        loop.advance(2.0);
        EXPECT_EQ(rec.calls, (Calls{"fail"}));
        ASSERT_TRUE(rec.error);
        EXPECT_EQ(rec.error->kind, Error::Kind::TimedOut);
        EXPECT_EQ(rec.error->localizedDescription, "The request timed out.");
        EXPECT_TRUE(c->isFinished());

        // The late reply must add no call after the failure.
        server.release("slow_iphone.php");
        ASSERT_TRUE(pump());
        EXPECT_EQ(rec.calls, (Calls{"fail"}));
        // Without this the next pass would find the old request in the count, and waitForRequest()
        // would return before the new one arrived.
        server.clearRequests();
    }
}

TEST_F(ConnectionTest, CookiesAreSharedByAllConnections) {
    // The cookie is set by one server and expected at another. Cookies are not kept apart by port,
    // so the same host is enough.
    RawServer raw(
        "HTTP/1.1 200 OK\r\nSet-Cookie: zsid=abc123; Path=/\r\nContent-Length: 2\r\n\r\nok");
    Recorder rec;
    Request r;
    r.url = raw.url("/login");
    ASSERT_TRUE(start(r, rec));
    ASSERT_TRUE(pump());
    ASSERT_EQ(rec.calls.back(), "finish");

    server.replyBytes("k_iphone.php", "{}");
    Recorder next;
    ASSERT_TRUE(start(get("k_iphone.php"), next));
    ASSERT_TRUE(pump());
    auto seen = server.lastTo("k_iphone.php");
    ASSERT_TRUE(seen);
    EXPECT_NE(seen->header("Cookie").find("zsid=abc123"), std::string::npos);

    // The synchronous path must send the cookie too, so both kinds of request share one cookie
    // store.
    ASSERT_TRUE(std::holds_alternative<SyncResult>(sendSynchronous(get("k_iphone.php"))));
    seen = server.lastTo("k_iphone.php");
    ASSERT_TRUE(seen);
    EXPECT_NE(seen->header("Cookie").find("zsid=abc123"), std::string::npos);
}

TEST_F(ConnectionTest, SynchronousReturnsTheLastReply) {
    server.reply("old_iphone.php",
                 Reply::redirect(server.baseUrl() + "texts_iphone.php", "moved away"));
    server.replyBytes("texts_iphone.php", R"({"textos":[]})");
    Reply missing = Reply::bytes("nope", "text/plain");
    missing.status = 404;
    server.reply("missing_iphone.php", missing);

    auto direct = sendSynchronous(get("texts_iphone.php"));
    ASSERT_TRUE(std::holds_alternative<SyncResult>(direct));
    EXPECT_EQ(std::get<SyncResult>(direct).body, R"({"textos":[]})");
    EXPECT_EQ(std::get<SyncResult>(direct).response.status, 200);

    // Only the reply at the end of the redirect is returned, with its own URL. The asynchronous
    // path reports both responses.
    auto redirected = Connection::sendSynchronous(get("old_iphone.php"));
    ASSERT_TRUE(std::holds_alternative<SyncResult>(redirected));
    EXPECT_EQ(std::get<SyncResult>(redirected).body, R"({"textos":[]})");
    EXPECT_EQ(std::get<SyncResult>(redirected).response.url, server.baseUrl() + "texts_iphone.php");

    auto notFound = sendSynchronous(get("missing_iphone.php"));
    ASSERT_TRUE(std::holds_alternative<SyncResult>(notFound));
    // As with the delegate, a 404 is a result with a body and not an Error.
    EXPECT_EQ(std::get<SyncResult>(notFound).response.status, 404);
    EXPECT_EQ(std::get<SyncResult>(notFound).body, "nope");
}

TEST_F(ConnectionTest, SynchronousFailures) {
    server.reply("drop_iphone.php", Reply::closeConnection());
    Request refused;
    refused.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/x";
    Request bad;
    bad.url = "file:///etc/passwd";
    // The kinds match those of the asynchronous failures, except that an unusable URL comes back
    // as an Unsupported error here, where start() gives a null connection.
    const std::vector<std::pair<Request, Error::Kind>> cases = {
        {refused, Error::Kind::CannotConnect},
        {get("drop_iphone.php"), Error::Kind::ConnectionLost},
        {bad, Error::Kind::Unsupported},
    };
    for (const auto& [request, kind] : cases) {
        SCOPED_TRACE(request.url);
        auto result = sendSynchronous(request);
        ASSERT_TRUE(std::holds_alternative<Error>(result));
        EXPECT_EQ(std::get<Error>(result).kind, kind);
        EXPECT_EQ(std::get<Error>(result).localizedDescription, Error::describe(kind));
    }
}

TEST_F(ConnectionTest, SynchronousBlocksInsideTheHoldUntilItsRealTimeLimit) {
    server.replyBytes("slow_iphone.php", "late");
    server.hold("slow_iphone.php");
    int frames = 0;
    bool heldDuringFrames = true;
    // The handler runs while the synchronous call holds the loop. It notes whether holding() was
    // true on every frame, so a single frame outside the hold makes the flag false for good.
    loop.setHoldFrameHandler([&] {
        ++frames;
        heldDuringFrames = heldDuringFrames && loop.holding();
    });

    Request r = get("slow_iphone.php");
    // This limit runs in real time: nothing advances the manual clock during the blocking call, so
    // a limit on that clock would never be reached.
    r.timeout = 0.3;
    auto result = sendSynchronous(r);
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    EXPECT_EQ(std::get<Error>(result).kind, Error::Kind::TimedOut);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(heldDuringFrames);
    EXPECT_FALSE(loop.holding());
    // The handler refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    loop.setHoldFrameHandler(nullptr);
    server.release("slow_iphone.php");
}

} // namespace
} // namespace zarvo::platform::foundation
