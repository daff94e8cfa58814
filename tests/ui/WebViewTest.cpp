/*
 * Runs a web view against a local fixture server and checks the delegate calls, the page shown and
 * what the server received. Starting a load returns at once; from the loop the delegate is asked,
 * then told of the start, and at last of the finish or failure. A refused load ends at the
 * question, and one with an unsupported address fails without a start. Tests queue the server's
 * reply first, start the load, then let the harness run until idle. Resolving relative links is
 * checked separately, without a view or server.
 */
#include "platform/ui/WebView.h"

#include "platform/foundation/FormBody.h"
#include "server/FixtureServer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::ui {
namespace {

using foundation::Error;
using foundation::Request;

// Appended directly to baseUrl(), hence no leading slash. The same string names the script when
// replies are set and requests counted.
constexpr const char* kHelpScript = "help_iphone/ayuda_seccion.php";
// The accented letter is spelled as its UTF-8 bytes, so the page can be compared byte for byte
// with html().
constexpr const char* kHelpPage =
    "<html><body><h1>Ayuda</h1><p>Texto <a href=\"mas.php?x=1\">m\xC3\xA1s</a></p></body></html>";

// Records every delegate call in order and answers should-start as told.
struct Recorder : WebViewDelegate {
    std::vector<std::string> calls;
    std::vector<Request> asked;
    std::optional<Error> error;
    // Links have a flag of their own, so a test can let the page load and refuse only the tap.
    bool allowOther = true;
    bool allowLinks = true;
    // Registering the delegate with this lifetime ends the registration when the recorder is
    // destroyed.
    foundation::Lifetime lifetime;

    bool shouldStartLoad(WebView&, const Request& r, WebNavigationType type) override {
        // Anything but a tapped link is journaled as "other".
        const bool link = type == WebNavigationType::LinkClicked;
        calls.push_back(link ? "shouldStart:link" : "shouldStart:other");
        asked.push_back(r);
        return link ? allowLinks : allowOther;
    }
    void didStartLoad(WebView&) override { calls.push_back("didStart"); }
    void didFinishLoad(WebView&) override { calls.push_back("didFinish"); }
    void didFailLoad(WebView&, const Error& e) override {
        calls.push_back("didFail");
        // Stays set until a test resets it; loadHelpPage() doesn't clear it.
        error = e;
    }
};

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() { web->setDelegate(&recorder, recorder.lifetime); }

    Request helpRequest() {
        Request r;
        r.url = harness.server().baseUrl() + kHelpScript;
        r.method = "POST";
        r.headers = {{"Content-Type", "application/x-www-form-urlencoded charset=utf-8"}};
        r.body = foundation::formBody({{"seccion", "ayuda_plantilla_es"}});
        return r;
    }
    // Loads the help page and settles.
    void loadHelpPage() {
        // The reply has to be in place before the load starts.
        harness.server().replyBytes(kHelpScript, kHelpPage, "text/html");
        web->loadRequest(helpRequest());
        // ASSERT leaves only this helper, not the calling test, and needs a function that returns
        // void.
        ASSERT_TRUE(harness.runUntilIdle());
        ASSERT_EQ(web->html(), kHelpPage);
        // Drops the records of this load, so a test sees only what it causes itself.
        recorder.calls.clear();
        recorder.asked.clear();
    }

    testing::Harness harness;
    Recorder recorder;
    WebViewPtr web = WebView::make({0, 0, 280, 300});
};

TEST_F(WebViewTest, PostedFormReachesTheServerAndTheDelegateHearsInOrder) {
    harness.server().replyBytes(kHelpScript, kHelpPage, "text/html");
    web->loadRequest(helpRequest());
    EXPECT_TRUE(recorder.calls.empty()) << "delegate called inside loadRequest";
    // The view counts as loading from the call on, even before the delegate has been asked.
    EXPECT_TRUE(web->isLoading());
    ASSERT_TRUE(harness.runUntilIdle());

    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"shouldStart:other", "didStart", "didFinish"}));
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].method, "POST");
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->html(), kHelpPage);
    EXPECT_EQ(web->pageURL(), helpRequest().url);
    EXPECT_EQ(web->request().method, "POST");
    // The leading & comes from formBody and is sent on unchanged.
    EXPECT_EQ(web->request().body, "&seccion=ayuda_plantilla_es");

    // Checked at the server as well, since the view could hold the right request and still send
    // another.
    auto got = harness.server().lastTo(kHelpScript);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->method, "POST");
    EXPECT_EQ(got->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
    EXPECT_EQ(got->body, "&seccion=ayuda_plantilla_es");
}

TEST_F(WebViewTest, ErrorStatusPagesShowAndLatin1PagesAreReadAsSuch) {
    // The byte F1 is ñ in Latin-1, but followed by "o" it isn't valid UTF-8, and the content type
    // names no charset. html() returns it as the UTF-8 pair C3 B1.
    server::Reply reply = server::Reply::bytes("<p>No encontrado: a\xF1o</p>", "text/html");
    reply.status = 404;
    harness.server().reply(kHelpScript, reply);
    web->loadRequest(helpRequest());
    ASSERT_TRUE(harness.runUntilIdle());
    // An error status still delivers a page, so it counts as a finish and not a failure.
    EXPECT_EQ(recorder.calls.back(), "didFinish");
    EXPECT_EQ(web->html(), "<p>No encontrado: a\xC3\xB1o</p>");
}

TEST_F(WebViewTest, RefusedSchemesFailWithoutFetching) {
    // Besides schemes the view doesn't load, the list has an empty address and an http address
    // without a host.
    for (const std::string url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "", "http://"}) {
        SCOPED_TRACE(url);
        recorder.calls.clear();
        recorder.error.reset();
        Request r;
        r.url = url;
        web->loadRequest(r);
        ASSERT_TRUE(harness.runUntilIdle());
        // The delegate is asked even for these; the failure then comes without a didStart, because
        // no load began.
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shouldStart:other", "didFail"}));
        ASSERT_TRUE(recorder.error);
        EXPECT_EQ(recorder.error->kind, Error::Kind::Unsupported);
        EXPECT_FALSE(recorder.error->localizedDescription.empty());
        EXPECT_FALSE(web->isLoading());
        EXPECT_EQ(web->html(), "");
    }
    EXPECT_TRUE(harness.server().requests().empty());
}

TEST_F(WebViewTest, RefusedByTheDelegateLoadsNothing) {
    recorder.allowOther = false;
    harness.server().replyBytes(kHelpScript, kHelpPage, "text/html");
    web->loadRequest(helpRequest());
    ASSERT_TRUE(harness.runUntilIdle());
    // A refusal isn't an error, so neither didStart nor didFail follows.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shouldStart:other"}));
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->html(), "");
    // A reply stood ready, so the zero shows that no request was sent.
    EXPECT_EQ(harness.server().countTo(kHelpScript), 0u);

    // Nor does a refused HTML string replace anything.
    web->loadHTMLString("<p>otra</p>", "http://example.com/");
    ASSERT_TRUE(harness.runUntilIdle());
    EXPECT_EQ(web->html(), "");
}

TEST_F(WebViewTest, TappedLinkAsksAsLinkClickedAndARefusalKeepsThePage) {
    loadHelpPage();
    recorder.allowLinks = false;
    web->tapLink("mas.php?x=1");
    // Like loadRequest, a tap leaves the question to the loop.
    EXPECT_TRUE(recorder.calls.empty());
    ASSERT_TRUE(harness.runUntilIdle());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"shouldStart:link"}));
    ASSERT_EQ(recorder.asked.size(), 1u);
    // Relative to the page: same folder.
    EXPECT_EQ(recorder.asked[0].url, harness.server().baseUrl() + "help_iphone/mas.php?x=1");
    // The old page stays until a new one has arrived.
    EXPECT_EQ(web->html(), kHelpPage);
    EXPECT_EQ(harness.server().countTo("help_iphone/mas.php"), 0u);

    // Allowed, the link loads in the view.
    recorder.allowLinks = true;
    recorder.calls.clear();
    // The reply is set for the path alone and still answers the request that carries ?x=1.
    harness.server().replyBytes("help_iphone/mas.php", "<p>M\xC3\xA1s</p>", "text/html");
    web->tapLink("mas.php?x=1");
    ASSERT_TRUE(harness.runUntilIdle());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"shouldStart:link", "didStart", "didFinish"}));
    EXPECT_EQ(web->html(), "<p>M\xC3\xA1s</p>");
    // A link loads with GET, although the page holding it was fetched with POST.
    EXPECT_EQ(web->request().method, "GET");
    // One request in total, so the refused tap sent none.
    EXPECT_EQ(harness.server().countTo("help_iphone/mas.php"), 1u);
}

TEST_F(WebViewTest, FailureReachesTheDelegateAndKeepsThePage) {
    loadHelpPage();
    // Replaces the page reply for the same script, so the second load loses its connection.
    harness.server().reply(kHelpScript, server::Reply::closeConnection());
    web->loadRequest(helpRequest());
    ASSERT_TRUE(harness.runUntilIdle());
    // Here the load had begun, so didStart comes before the failure, and the error isn't of the
    // Unsupported kind.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"shouldStart:other", "didStart", "didFail"}));
    ASSERT_TRUE(recorder.error);
    EXPECT_NE(recorder.error->kind, Error::Kind::Unsupported);
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->html(), kHelpPage);
}

TEST_F(WebViewTest, StopLoadingSilencesTheLoadInFlight) {
    harness.server().replyBytes(kHelpScript, kHelpPage, "text/html");
    web->loadRequest(helpRequest());
    // Stopped before the loop has turned, so even the question to the delegate is cancelled.
    web->stopLoading();
    ASSERT_TRUE(harness.runUntilIdle());
    EXPECT_TRUE(recorder.calls.empty()) << "a stopped load still asked the delegate";

    web->loadRequest(helpRequest());
    // Turns the loop by hand, because runUntilIdle() would carry the load to its end. It stops as
    // soon as didStart is in; the limit of 100 turns keeps a broken load from hanging the test.
    for (int i = 0; i < 100 && recorder.calls.size() < 2; ++i) {
        harness.loop().turn();
    }
    ASSERT_EQ(recorder.calls, (std::vector<std::string>{"shouldStart:other", "didStart"}));
    web->stopLoading();
    EXPECT_FALSE(web->isLoading());
    ASSERT_TRUE(harness.runUntilIdle());
    // Stopping is silent: neither didFinish nor didFail is sent.
    EXPECT_EQ(recorder.calls.size(), 2u) << "a call arrived after stopLoading";
    EXPECT_EQ(web->html(), "");
}

TEST_F(WebViewTest, HtmlStringsLoadWithTheirBaseAndTheDelegateEndsWithItsOwner) {
    web->loadHTMLString("<p>hola</p>", "http://example.com/a/b.php");
    ASSERT_TRUE(harness.runUntilIdle());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"shouldStart:other", "didStart", "didFinish"}));
    EXPECT_EQ(web->html(), "<p>hola</p>");
    // The base passed with the string becomes the page's address.
    EXPECT_EQ(web->pageURL(), "http://example.com/a/b.php");

    auto gone = std::make_unique<Recorder>();
    web->setDelegate(gone.get(), gone->lifetime);
    // Destroys the delegate together with its lifetime. The next load must not call it, and it
    // goes ahead without anyone to ask.
    gone.reset();
    web->loadHTMLString("<p>adios</p>", "");
    ASSERT_TRUE(harness.runUntilIdle());
    EXPECT_EQ(web->html(), "<p>adios</p>");
}

TEST(WebViewURLTest, RelativeLinksResolveAgainstThePage) {
    struct Case {
        const char* base;
        const char* ref;
        const char* expected;
    };
    // A plain name replaces the last path segment and drops the base's query, while "?y=2" keeps
    // the path and "#abajo" keeps the query too. Steps up stop at the root, so "../../../c" from
    // /a/b/ gives /c. A reference with its own scheme is used as it is, with outer spaces trimmed,
    // and an empty base returns the reference unchanged.
    const Case cases[] = {
        {"http://h.es/game/help/a.php?s=1", "b.php", "http://h.es/game/help/b.php"},
        {"http://h.es/game/help/a.php", "../img/x.png?q=2#f", "http://h.es/game/img/x.png?q=2#f"},
        {"http://h.es/game/help/a.php", "/root.php", "http://h.es/root.php"},
        {"http://h.es/game/help/a.php", "//otro.com/p", "http://otro.com/p"},
        {"https://h.es/a.php?x=1#top", "#abajo", "https://h.es/a.php?x=1#abajo"},
        {"http://h.es/game/a.php?x=1", "?y=2", "http://h.es/game/a.php?y=2"},
        {"http://h.es", "p.php", "http://h.es/p.php"},
        {"http://h.es/a/b/", "../../../c", "http://h.es/c"},
        {"http://h.es/a.php", "  https://secure.es/x  ", "https://secure.es/x"},
        {"http://h.es/a.php", "mailto:a@b.es", "mailto:a@b.es"},
        {"", "b.php", "b.php"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebView::resolveURL(c.base, c.ref), c.expected) << c.base << " + " << c.ref;
    }
}

} // namespace
} // namespace zarvo::platform::ui
