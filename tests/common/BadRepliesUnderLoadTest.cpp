// Many screens' requests at once against a server that misbehaves at random:
// every request ends in exactly one callback of the right kind, and nothing of
// it (overlay, alert, connection) is left behind.
#include "common/RequestStubs.h"
#include "platform/ui/AlertView.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zarvo::common {
namespace {

using server::Json;
using server::Reply;
using testing::RequestHarness;
using testing::TestScreen;

// Fires requests in rounds of five at a stub server whose answers are drawn at random from a
// table, then checks what each screen got back. A round installs the replies, sends, runs the loop
// until the punctual requests have called back, moves the clock on for held ones, and compares the
// callbacks with the Outcome in the table. The harness and its window live through all the rounds,
// so a round has to dismiss its own alerts before the next one counts again.
enum class Outcome { Dictionary, NoDictionary, Failure };

struct Misbehaviour {
    const char* name;
    Outcome outcome;
    bool pastTimeOut = false; // held at the server until the client has timed out
};

// The name is more than a label: replyFor picks the reply by it and falls through to the fine one
// for a name it does not know, so a new misbehaviour needs its own branch there.
const std::vector<Misbehaviour> kMisbehaviours = {
    {"fine", Outcome::Dictionary},
    {"dropped connection", Outcome::Failure},
    {"truncated body", Outcome::Failure},
    {"not UTF-8", Outcome::NoDictionary},
    {"not JSON", Outcome::NoDictionary},
    {"an array", Outcome::NoDictionary},
    {"empty body", Outcome::NoDictionary},
    {"5 MB body", Outcome::NoDictionary},
    {"redirect", Outcome::Dictionary},
    {"redirect loop", Outcome::Failure},
    {"past the time-out", Outcome::Failure, true},
};

// Keep this a multiple of kScreens: the loop steps by whole rounds, so 500 gives 100 rounds, while
// 502 would send 505 requests.
constexpr int kRequests = 500;
constexpr int kScreens = 5; // requests in flight at once

Reply replyFor(const std::string& name, const std::string& baseUrl, const std::string& script) {
    // An error page: the whole of it arrives and is checked, the parse stops early.
    static const std::string huge = "<html>" + std::string(5 << 20, 'x') + "</html>";
    const Json fine = {{"salida", {{"error", 0}}}};
    if (name == "dropped connection")
        return Reply::closeConnection();
    // The JSON is well formed before the cut, so the expected failure comes from the cut and not
    // from the content.
    if (name == "truncated body")
        return Reply::truncated(Json{{"relleno", std::string(65536, 'y')}}.dump());
    // Proper JSON apart from the bytes in the string: 0xFF and 0xFE never occur in UTF-8, and 0xC0
    // 0xAF is an overlong form.
    if (name == "not UTF-8")
        return Reply::bytes("{\"nombre\":\"\xff\xfe\xc0\xaf\"}");
    if (name == "not JSON")
        return Reply::bytes("<html><body>Error 500</body></html>", "text/html");
    if (name == "an array")
        return Reply::bytes("[{\"salida\":1}]");
    if (name == "empty body")
        return Reply::bytes("");
    if (name == "5 MB body")
        return Reply::bytes(huge, "text/html");
    if (name == "redirect")
        return Reply::redirect(baseUrl + "destino_iphone.php");
    // Points back at the script that is answering, so following it never reaches a body.
    if (name == "redirect loop")
        return Reply::redirect(baseUrl + script);
    return Reply::json(fine); // also what the held "past the time-out" script answers
}

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TEST(BadRepliesUnderLoad, EveryRequestEndsInExactlyOneRightCallbackAndLeavesNothing) {
    RequestHarness h;
    h.server().reply("destino_iphone.php", Json{{"salida", {{"error", 0}}}});
    // The seed changes with each run; a failure prints it, and putting that number here repeats
    // the same draws with the same standard library.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, kMisbehaviours.size() - 1);
    std::map<std::string, int> survived;

    for (int sent = 0; sent < kRequests; sent += kScreens) {
        std::array<std::unique_ptr<TestScreen>, kScreens> screens;
        std::array<const Misbehaviour*, kScreens> kinds{};
        bool anyLate = false;
        for (int i = 0; i < kScreens; ++i) {
            kinds[i] = &kMisbehaviours[pick(random)];
            anyLate = anyLate || kinds[i]->pastTimeOut;
            const std::string script = "carga" + std::to_string(i) + "_iphone.php";
            h.server().reply(script, replyFor(kinds[i]->name, h.server().baseUrl(), script));
            if (kinds[i]->pastTimeOut) {
                // The hold goes in before the send, so the reply cannot slip out first.
                h.server().hold(script);
            }
            screens[i] = std::make_unique<TestScreen>();
            screens[i]->send("carga", script, "&n=" + std::to_string(sent + i));
        }
        // Let every punctual reply arrive, then move the clock past the time-out.
        const auto done = [&](int i) {
            return screens[i]->finished.size() + screens[i]->failed.size() > 0;
        };
        const double start = realSeconds();
        for (bool waiting = true; waiting && realSeconds() - start < 20.0;) {
            h.loop().runUntilIdle(anyLate ? 0.02 : 20.0);
            waiting = false;
            for (int i = 0; i < kScreens; ++i) {
                // Held requests are left out, as they are not due until the clock moves. A
                // punctual one still missing after 20 real seconds ends the wait and fails the
                // count below.
                waiting = waiting || (!kinds[i]->pastTimeOut && !done(i));
            }
        }
        if (anyLate) {
            // This comes after the wait, or punctual requests still in flight could time out too.
            // Releasing afterwards makes the server answer requests the client has already given
            // up.
            h.advance(61.0);
            for (int i = 0; i < kScreens; ++i) {
                h.server().release("carga" + std::to_string(i) + "_iphone.php");
            }
        }

        std::size_t failures = 0;
        for (int i = 0; i < kScreens; ++i) {
            const TestScreen& s = *screens[i];
            SCOPED_TRACE(std::string(kinds[i]->name) + ", request " + std::to_string(sent + i));
            // Catches a missing callback and a doubled one alike; the switch then checks the kind.
            ASSERT_EQ(s.finished.size() + s.failed.size(), 1u);
            switch (kinds[i]->outcome) {
            case Outcome::Dictionary:
                ASSERT_EQ(s.finished.size(), 1u);
                EXPECT_TRUE(s.finished[0].reply.has_value());
                break;
            case Outcome::NoDictionary:
                ASSERT_EQ(s.finished.size(), 1u);
                EXPECT_FALSE(s.finished[0].reply.has_value());
                break;
            case Outcome::Failure:
                ASSERT_EQ(s.failed.size(), 1u);
                ++failures;
                break;
            }
            EXPECT_FALSE(s.request.inFlight());
            ++survived[kinds[i]->name];
        }
        ASSERT_FALSE(h.app.overlayUp()) << "after request " << sent;
        // One failure alert each; the person taps them away.
        ASSERT_EQ(h.window.alerts().size(), failures);
        while (auto alert = h.window.topAlert()) {
            alert->dismissWithClickedButtonIndex(0, false);
            h.runUntilIdle();
        }
    }
    // overlayUp tells only the state after a round; the totals also have to balance over the whole
    // run.
    EXPECT_EQ(h.app.shows, h.app.stops);

    std::string summary = "Requests survived by kind:";
    for (const auto& [name, count] : survived) {
        summary += " " + name + " " + std::to_string(count) + ";";
    }
    std::puts(summary.c_str());
}

} // namespace
} // namespace zarvo::common
