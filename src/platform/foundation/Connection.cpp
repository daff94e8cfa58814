/*
 * Runs HTTP and HTTPS transfers over libcurl, either asynchronously on the main run loop or
 * blocking the caller. Both ways share prepareRequest and configure, and curl's callbacks queue
 * events instead of calling the delegate. The asynchronous engine keeps its transfers in one multi
 * handle: dispatch lets curl work, turns finished handles into a closing event, and only then
 * calls delegates, which may start or cancel transfers. The blocking way polls a private multi
 * handle and folds the events into one result. Both use one share for cookies, DNS entries and TLS
 * sessions, which the exit handler frees last but for curl's global state.
 */
#include "platform/foundation/Connection.h"

#include "platform/foundation/RunLoop.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

#ifndef ZARVO_VERSION
#define ZARVO_VERSION "0"
#endif

namespace zarvo::platform::foundation {

namespace detail {

// What curl's callbacks gathered, handed to the delegate later, in order.
struct Event {
    // A followed redirect queues a Response of its own, so several may come before the one Finish
    // or Fail that closes the queue.
    enum class Kind { Response, Data, Finish, Fail };
    Kind kind = Kind::Data;
    Response response;
    std::string data;
    Error error;
};

// State of one request, from its start to the last delegate call. curl keeps a raw pointer to it
// for the callbacks and reads the body and the header list in place, so it must stay at one
// address and outlive the easy handle.
struct Transfer {
    Request request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // Tested before each delegate call; the raw delegate pointer is used only while this token is
    // alive, so the delegate must live as long as the owner.
    Lifetime::Token owner;
    ConnectionDelegate* delegate = nullptr;
    // Owns the clock time-out of an asynchronous transfer.
    std::unique_ptr<Lifetime> timeoutLife;
    std::deque<Event> events;

    // Header parsing: a status line opens a response head, a blank line ends it.
    bool inHead = false;
    Response head;
    long lastStatus = 0;       // of the last complete response head
    std::size_t bodyBytes = 0; // of the current response
    bool capExceeded = false;
    // Under Redirects::SameOrigin: the request URL's origin, and whether a
    // redirect leading elsewhere ended the transfer.
    std::string origin;
    bool redirectRefused = false;
    bool refuse = false; // callbacks abort the transfer (cancelled while curl runs)

    bool inMulti = false;
    // Between completed and done the outcome still waits in events: a late time-out must not add a
    // second one, yet the delegate is still to be called.
    bool completed = false; // the outcome is queued
    bool done = false;      // no delegate call can follow

    // The easy handle goes first because it still refers to the header list. Setting both to null
    // makes a second call do nothing, and a null easy tells detach and sweep that curl is finished
    // with this transfer.
    void releaseCurl() {
        if (easy) {
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (headerList) {
            curl_slist_free_all(headerList);
            headerList = nullptr;
        }
    }
    ~Transfer() { releaseCurl(); }
};

} // namespace detail

namespace {

using detail::Event;
using detail::Transfer;

// Set for the first URL and for redirects alike, so a redirect cannot lead to another scheme such
// as file or ftp.
constexpr const char* kProtocols = "http,https";
// Ten redirects are followed; the eleventh ends the transfer with CURLE_TOO_MANY_REDIRECTS.
constexpr long kMaxRedirects = 10;
constexpr double kDefaultTimeout = 60.0;
// Longest sync slice before the hold draws a frame again.
constexpr int kSyncSliceMs = 16;

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter for bytes above 127: as a negative char they would be outside
               // what tolower accepts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Line ends are cut at the back only. "Name: x\r\n" becomes "Name: x", and a bare "\r\n" becomes
// empty, which onHeader takes as the end of a head.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// Zero, negative, infinite and NaN values all give 60 seconds; 2.5 stays 2.5.
double effectiveTimeout(double t) {
    return std::isfinite(t) && t > 0 ? t : kDefaultTimeout;
}

// Curl's process-wide state: global init and the shared in-memory cookie store.
struct CurlProcess {
    // True only once both the global init and the share have succeeded, and false again after
    // shutdownAtExit; the entry points test it before they use curl.
    bool ready = false;
    CURLSH* share = nullptr;
};

void shutdownAtExit();

// Sets curl up on the first call. The object is never deleted, so the exit handler and late
// callers can still read it. The share gets no lock functions, so the transfers that use it must
// all run on one thread.
CurlProcess& curlProcess() {
    static CurlProcess* process = [] {
        auto* p = new CurlProcess;
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            return p;
        }
        p->share = curl_share_init();
        if (p->share) {
            curl_share_setopt(p->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
            curl_share_setopt(p->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
            curl_share_setopt(p->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
            p->ready = true;
        }
        // Registered even when the share could not be made, since the global init has succeeded by
        // then and needs its cleanup either way.
        std::atexit(shutdownAtExit);
        return p;
    }();
    return *process;
}

// Tests the text first and then lets curl's own URL parser decide, so what is accepted here is
// what curl can read: scheme http or https in either case, and a host that is not empty.
bool usableUrl(std::string_view url) {
    // A NUL would cut the text short at c_str(), and the parser would judge a different URL from
    // the one given.
    if (url.empty() || url.find('\0') != std::string_view::npos) {
        return false;
    }
    // curl reads "http:///x" as host "x"; a URL with an empty authority has no host.
    const auto sep = url.find("://");
    if (sep == std::string_view::npos || sep + 3 >= url.size() || url[sep + 3] == '/') {
        return false;
    }
    if (!curlProcess().ready) {
        return false;
    }
    CURLU* u = curl_url();
    if (!u) {
        return false;
    }
    // A string_view need not end in a NUL, which curl_url_set relies on.
    const std::string text(url);
    bool ok = curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    if (ok) {
        char* scheme = nullptr;
        ok = curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme &&
             (equalsIgnoreCase(scheme, "http") || equalsIgnoreCase(scheme, "https"));
        curl_free(scheme);
    }
    if (ok) {
        char* host = nullptr;
        ok = curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host;
        curl_free(host);
    }
    curl_url_cleanup(u);
    return ok;
}

// "scheme://host:port" of a URL, lowercased, the port spelt out; or of `ref`
// read against `base` when a base is given. "" when it cannot be read.
std::string originOf(const std::string& url, const std::string& ref = std::string()) {
    CURLU* u = curl_url();
    if (!u) {
        return "";
    }
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    if (ok && !ref.empty()) {
        // A relative reference is resolved against the URL already set.
        ok = curl_url_set(u, CURLUPART_URL, ref.c_str(), 0) == CURLUE_OK;
    }
    std::string origin;
    // All three start as null because the chain below may stop early while the frees run
    // regardless; curl_free ignores null.
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (ok && curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + host + ":" + port;
        std::transform(origin.begin(), origin.end(), origin.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(u);
    return origin;
}

// Whether a finished response head sends the transfer to another origin
// than the request's own; curl would follow it next.
bool leavesOrigin(const Transfer& t, const Response& head) {
    // The origin is filled in only under Redirects::SameOrigin, so an empty one means there is
    // nothing to enforce. 304 lies in the 3xx range but is no redirect.
    if (t.origin.empty() || head.status < 300 || head.status >= 400 || head.status == 304) {
        return false;
    }
    const std::string location = head.header("Location");
    if (location.empty()) {
        return false;
    }
    // Location is read against the URL of this hop, but the result is compared with the origin of
    // the first request. "/b" stays on the same origin; a Location that cannot be read gives ""
    // and so counts as leaving.
    return originOf(head.url.empty() ? t.request.url : head.url, location) != t.origin;
}

// Accepts the characters HTTP allows in a method or field name. The limit of 64 characters is this
// code's own; an empty name fails as well.
bool isToken(std::string_view s) {
    if (s.empty() || s.size() > 64) {
        return false;
    }
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '!' || c == '#' ||
               c == '$' || c == '%' || c == '&' || c == '\'' || c == '*' || c == '+' || c == '^' ||
               c == '`' || c == '|' || c == '~';
    });
}

// CR or LF would end the field line early, and a NUL would cut the C string handed to
// curl_slist_append.
bool cleanValue(std::string_view s) {
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Starts a new response head on a status line, collects its fields, and
// queues the response at the blank line that ends it (1xx heads are skipped).
std::size_t onHeader(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t len = size * count;
    // Returning less than len makes curl abort the transfer; this is how a cancel made while curl
    // is running takes effect.
    if (t.refuse) {
        return 0;
    }
    const std::string_view raw(buffer, len);
    const std::string_view line = trim(raw);
    // Tests for the prefix at position 0. Each redirect hop and each interim reply has its own
    // status line, so the head starts afresh there and no fields carry over.
    if (raw.rfind("HTTP/", 0) == 0) {
        t.inHead = true;
        t.head = Response{};
        const auto space = raw.find(' ');
        if (space != std::string_view::npos) {
            const std::string_view rest = raw.substr(space + 1);
            long code = 0;
            // From "HTTP/1.1 404 Not Found" the rest is "404 Not Found", and parsing stops at the
            // space with 404. If no number is found the status stays 0, and curl is asked for it
            // at the blank line.
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), code);
            (void)ptr;
            if (ec == std::errc()) {
                t.head.status = code;
            }
        }
        return len;
    }
    if (!t.inHead) {
        return len; // trailers after a body
    }
    if (line.empty()) {
        t.inHead = false;
        if (t.head.status == 0) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.head.status);
        }
        if (t.head.status >= 100 && t.head.status < 200) {
            return len;
        }
        char* url = nullptr;
        // The effective URL is the one curl is at after the redirects so far; leavesOrigin needs
        // it to resolve a relative Location.
        if (curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url) {
            t.head.url = url;
        }
        // The size cap applies to each response by itself, so the count restarts with every hop.
        t.bodyBytes = 0;
        t.lastStatus = t.head.status;
        // Comes before the event is queued, so a refused redirect reaches the delegate as a
        // failure and not as a response.
        if (leavesOrigin(t, t.head)) {
            // Ends the transfer before curl follows: the other host is never asked.
            t.redirectRefused = true;
            return 0;
        }
        Event e;
        e.kind = Event::Kind::Response;
        e.response = std::move(t.head);
        t.head = Response{};
        t.events.push_back(std::move(e));
        return len;
    }
    // raw cannot be empty here, as the trimmed line is not. "A: b" followed by " c" gives the one
    // value "b c".
    if ((raw.front() == ' ' || raw.front() == '\t') && !t.head.headers.empty()) {
        // Folded continuation of the previous field.
        auto& value = t.head.headers.back().second;
        value += ' ';
        value += line;
        return len;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return len;
    }
    t.head.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                std::string(trim(line.substr(colon + 1))));
    return len;
}

// Counts the bytes before storing them and joins neighbouring chunks into one Data event, so the
// delegate gets fewer and larger pieces. curl has already undone the content encoding, so the
// count is of unpacked bytes.
std::size_t onWrite(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t len = size * count;
    if (t.refuse) {
        return 0;
    }
    t.bodyBytes += len;
    // A body of exactly maxBytes passes. With a cap of 10, chunks of 6 and 5 make 11: the second
    // is refused, while the first 6 bytes are already queued.
    if (t.request.maxBytes && t.bodyBytes > *t.request.maxBytes) {
        t.capExceeded = true;
        return 0;
    }
    // For an empty chunk 0 is also the full length, so curl carries on.
    if (len == 0) {
        return 0;
    }
    if (!t.events.empty() && t.events.back().kind == Event::Kind::Data) {
        t.events.back().data.append(buffer, len);
    } else {
        Event e;
        e.kind = Event::Kind::Data;
        e.data.assign(buffer, len);
        t.events.push_back(std::move(e));
    }
    return len;
}

// Method and header fields as curl wants them; false for a method that is no token.
bool prepareRequest(Transfer& t) {
    // Upper case is needed because configure compares the method with "GET", "HEAD" and "POST" as
    // written; "post" would otherwise miss its branch. An empty method means GET.
    t.request.method = upper(t.request.method.empty() ? std::string("GET") : t.request.method);
    if (!isToken(t.request.method)) {
        return false;
    }
    bool expectGiven = false;
    for (const auto& [name, value] : t.request.headers) {
        // A field that could smuggle a line break into the request is dropped.
        if (!isToken(name) || !cleanValue(value)) {
            continue;
        }
        expectGiven = expectGiven || equalsIgnoreCase(name, "Expect");
        // "Name;" is curl's way of sending a field with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure curl_slist_append returns null and leaves the old list as it was. The list is
        // therefore replaced only after the test, and releaseCurl can still free it.
        curl_slist* next = curl_slist_append(t.headerList, line.c_str());
        if (!next) {
            return false;
        }
        t.headerList = next;
    }
    // A name with a colon and nothing after it tells curl to leave out a header it would add by
    // itself; a field given by the caller wins.
    if (!expectGiven) {
        // No "100-continue" round trip before a body.
        curl_slist* next = curl_slist_append(t.headerList, "Expect:");
        if (!next) {
            return false;
        }
        t.headerList = next;
    }
    return true;
}

// A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which errorFor reports as
// Cancelled. Only blocking transfers install it.
int abortOnStop(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return RunLoop::stopSignal() != 0 ? 1 : 0;
}

// The one set of policies every transfer gets, async or sync.
bool configure(Transfer& t, bool synchronous) {
    CurlProcess& process = curlProcess();
    if (!process.ready) {
        return false;
    }
    // From here the handle belongs to the transfer, so the false returns below leave its release
    // to ~Transfer.
    t.easy = curl_easy_init();
    if (!t.easy) {
        return false;
    }
    // An origin that cannot be read fails the whole setup, because leavesOrigin would take an
    // empty one as permission to go anywhere.
    if (t.request.redirects == Redirects::SameOrigin) {
        t.origin = originOf(t.request.url);
        if (t.origin.empty()) {
            return false;
        }
    }
    CURL* h = t.easy;
    bool ok = true;
    // After the first option curl refuses, the rest are skipped and configure returns false, so no
    // transfer runs with part of its policies.
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(h, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, t.request.url.c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FOLLOWLOCATION, t.request.redirects == Redirects::None ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_SHARE, process.share);
    set(CURLOPT_COOKIEFILE, ""); // in-memory cookie engine, nothing read or written
    // Like the phone: brotli and zstd cost a server far more for our small replies.
    // An uncompressed reply is taken as it is.
    set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_USERAGENT, "Zarvo/" ZARVO_VERSION);
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
    set(CURLOPT_WRITEFUNCTION, &onWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    if (t.headerList) {
        set(CURLOPT_HTTPHEADER, t.headerList);
    }
    // curl compares the size the server announces, while onWrite counts what arrives and so also
    // covers replies that announce none or unpack to more. To curl a cap of 0 means no limit;
    // onWrite still enforces it.
    if (t.request.maxBytes) {
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*t.request.maxBytes));
    }
    // Asynchronous transfers get no time-out from curl; Engine::start sets a run loop timer for
    // them.
    if (synchronous) {
        // The upper bound keeps the milliseconds at 1.0e9, which fits a 32-bit long. Rounding up
        // matters at the low end: 0.0004 s gives 1 ms, not the 0 that curl reads as no time-out.
        const double seconds = std::min(effectiveTimeout(t.request.timeout), 1.0e6);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000.0)));
        // SIGINT or SIGTERM ends a blocking transfer at once, not at its time-out.
        set(CURLOPT_XFERINFOFUNCTION, &abortOnStop);
        set(CURLOPT_NOPROGRESS, 0L);
    }
    const std::string& method = t.request.method;
    // Passing the size lets a body hold NUL bytes. curl does not copy CURLOPT_POSTFIELDS, so
    // request.body must stay unchanged until the easy handle is released.
    const auto bodySize = static_cast<curl_off_t>(t.request.body.size());
    if (method == "GET") {
        set(CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
        set(CURLOPT_POSTFIELDS, t.request.body.data());
    } else {
        set(CURLOPT_CUSTOMREQUEST, method.c_str());
        // CURLOPT_CUSTOMREQUEST changes only the method word; setting the fields is what makes
        // curl send a body, so a request such as DELETE without one skips them.
        if (!t.request.body.empty()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
            set(CURLOPT_POSTFIELDS, t.request.body.data());
        }
    }
    return ok;
}

Error errorFor(CURLcode code, const Transfer& t) {
    using Kind = Error::Kind;
    // The transfer's own flags come before curl's code, because a callback that returns 0 shows up
    // merely as CURLE_WRITE_ERROR, whatever its reason.
    if (t.redirectRefused) {
        return Error::make(Kind::RedirectRefused);
    }
    if (t.capExceeded) {
        return Error::make(Kind::BadReply);
    }
    switch (code) {
    // After a 302 that points to a refused scheme lastStatus is 302 and the result is Unsupported;
    // with 0 or 200 it is BadReply.
    case CURLE_UNSUPPORTED_PROTOCOL:
        // Either a redirect to a scheme we refuse, or a reply that is no HTTP at all.
        return Error::make(t.lastStatus >= 300 && t.lastStatus < 400 ? Kind::Unsupported
                                                                     : Kind::BadReply);
    case CURLE_URL_MALFORMAT:
        return Error::make(Kind::Unsupported);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return Error::make(Kind::HostNotFound);
    // The system's errno tells a missing route from a host that refuses: ENETUNREACH gives
    // NotReachable, ECONNREFUSED gives CannotConnect. It is read from the easy handle, so errorFor
    // has to run before that is released.
    case CURLE_COULDNT_CONNECT: {
        long osError = 0;
        if (t.easy) {
            curl_easy_getinfo(t.easy, CURLINFO_OS_ERRNO, &osError);
        }
        if (osError == ENETUNREACH || osError == ENETDOWN || osError == EHOSTUNREACH) {
            return Error::make(Kind::NotReachable);
        }
        return Error::make(Kind::CannotConnect);
    }
    case CURLE_OPERATION_TIMEDOUT:
        return Error::make(Kind::TimedOut);
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return Error::make(Kind::ConnectionLost);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return Error::make(Kind::BadReply);
    case CURLE_TOO_MANY_REDIRECTS:
        return Error::make(Kind::Other, "too many HTTP redirects");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return Error::make(
            Kind::Other,
            "An SSL error has occurred and a secure connection to the server cannot be made.");
    case CURLE_ABORTED_BY_CALLBACK:
        return Error::make(Kind::Cancelled);
    default:
        return Error::make(Kind::Other);
    }
}

// The process-wide multi handle, a source of whichever loop is main when a
// transfer starts. Never destroyed (a loop may still list it); curl itself is
// cleaned up at exit.
class Engine final : public RunLoopSource {
public:
    // Makes the engine on the first call and returns the same one afterwards. Once shutdown has
    // cleared multi_ the answer is null, so nothing new can start.
    static Engine* shared() {
        static Engine* engine = curlProcess().ready ? new Engine : nullptr;
        if (engine && !engine->multi_) {
            return nullptr; // after shutdown, or curl_multi_init failed
        }
        instance() = engine;
        return engine;
    }
    // The engine if shared() has returned one, else null. Asking here never sets curl up, which
    // lets inFlightCount and cancel look without side effects.
    static Engine*& instance() {
        static Engine* e = nullptr;
        return e;
    }

    // Returns null when the request cannot be set up. No delegate call is made from here; the
    // first comes from a later dispatch or from the time-out.
    std::shared_ptr<Transfer> start(Request request, Lifetime& owner,
                                    ConnectionDelegate& delegate) {
        if (inCurl_ > 0) {
            return nullptr; // curl refuses calls from inside its callbacks
        }
        dropOrphans();
        auto t = std::make_shared<Transfer>();
        t->request = std::move(request);
        t->owner = owner.token();
        t->delegate = &delegate;
        if (!prepareRequest(*t) || !configure(*t, false) ||
            curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
            // The transfer is in no list yet, so returning drops the last reference and frees its
            // curl handles.
            return nullptr;
        }
        t->inMulti = true;
        RunLoop& loop = RunLoop::main();
        loop.addSource(this); // no-op when already there
        // The timer hangs on a lifetime owned by the transfer, which cancel, finish and shutdown
        // reset. The weak pointer keeps the timer from holding the transfer in memory.
        t->timeoutLife = std::make_unique<Lifetime>();
        std::weak_ptr<Transfer> weak = t;
        loop.performAfter(*t->timeoutLife, "connection-timeout",
                          effectiveTimeout(t->request.timeout), [this, weak] { timeOut(weak); });
        transfers_.push_back(t);
        return t;
    }

    // Setting done first stops deliver, even when the cancel comes from inside a delegate call.
    // The transfer stays in transfers_ until the next sweep, because dropOrphans may be walking
    // that list.
    void cancel(Transfer& t) {
        if (t.done) {
            return;
        }
        t.done = true;
        t.events.clear();
        t.timeoutLife.reset();
        detach(t);
    }

    // One turn of the run loop: curl works, postponed releases are carried out, outcomes are
    // queued and the delegates are called. With collectFinished before deliverAll, a transfer that
    // ends in this turn is also reported in it.
    void dispatch() override {
        if (!multi_) {
            return;
        }
        dropOrphans();
        const bool anyRunning = std::any_of(transfers_.begin(), transfers_.end(),
                                            [](const auto& t) { return t->inMulti; });
        if (anyRunning) {
            int running = 0;
            // While the counter is above 0, start refuses and detach postpones, since curl forbids
            // such calls from within its callbacks.
            ++inCurl_;
            curl_multi_perform(multi_, &running);
            --inCurl_;
            auto later = std::move(detachLater_);
            detachLater_.clear();
            // The counter is 0 again, so detach now really frees. The raw pointers are still
            // valid, as sweep keeps a transfer whose easy handle is set.
            for (Transfer* t : later) {
                detach(*t);
            }
            collectFinished();
        }
        deliverAll();
    }

    bool busy() const override { return inFlight() > 0; }

    // Counts transfers that still owe the delegate a call. One whose owner is gone no longer
    // counts, even before dropOrphans has cancelled it.
    std::size_t inFlight() const {
        return static_cast<std::size_t>(
            std::count_if(transfers_.begin(), transfers_.end(),
                          [](const auto& t) { return !t->done && t->owner.alive(); }));
    }

    void wait(double seconds) override {
        if (!multi_ || seconds <= 0) {
            return;
        }
        const bool queued = std::any_of(transfers_.begin(), transfers_.end(), [](const auto& t) {
            return !t->done && !t->events.empty();
        });
        // Queued events need a dispatch, not the network, so sleeping here would only delay them.
        if (queued) {
            return;
        }
        // The cap of 10 seconds keeps the int from overflowing for huge waits; 2.5 s becomes 2500
        // ms. curl_multi_poll sleeps that long even when there is no socket to watch.
        const int ms = static_cast<int>(std::min(seconds, 10.0) * 1000.0);
        curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
    }

    // Ends the transfers without telling their delegates. Each easy handle leaves the multi before
    // it is freed, and the multi goes last; its null pointer then turns dispatch and wait into
    // no-ops.
    void shutdown() {
        for (auto& t : transfers_) {
            t->done = true;
            if (t->inMulti && t->easy) {
                curl_multi_remove_handle(multi_, t->easy);
            }
            t->inMulti = false;
            t->releaseCurl();
            t->timeoutLife.reset();
        }
        transfers_.clear();
        detachLater_.clear();
        if (multi_) {
            curl_multi_cleanup(multi_);
            multi_ = nullptr;
        }
    }

private:
    Engine() : multi_(curl_multi_init()) {}

    // Out of the multi and freed; while curl is running its callbacks this
    // waits until curl_multi_perform has returned.
    void detach(Transfer& t) {
        if (!t.easy) {
            return;
        }
        if (inCurl_ > 0) {
            // Makes the next onHeader or onWrite return 0, so curl gives up the transfer by itself
            // until it can be released.
            t.refuse = true;
            if (std::find(detachLater_.begin(), detachLater_.end(), &t) == detachLater_.end()) {
                detachLater_.push_back(&t);
            }
            return;
        }
        // curl requires an easy handle to be out of the multi before it is cleaned up.
        if (t.inMulti) {
            curl_multi_remove_handle(multi_, t.easy);
            t.inMulti = false;
        }
        t.releaseCurl();
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            // Both values are copied out because the message is no longer valid once its handle
            // has been removed from the multi, which detach does below.
            CURL* easy = msg->easy_handle;
            const CURLcode result = msg->data.result;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [easy](const auto& t) { return t->easy == easy; });
            if (it == transfers_.end()) {
                curl_multi_remove_handle(multi_, easy);
                continue;
            }
            Transfer& t = **it;
            // A cancelled or timed-out transfer gets no second outcome, but is still detached
            // below.
            if (!t.done && !t.completed) {
                t.completed = true;
                // The outcome is known, so the time until its delivery must not turn into a
                // time-out.
                t.timeoutLife.reset();
                Event e;
                if (result == CURLE_OK) {
                    e.kind = Event::Kind::Finish;
                } else {
                    e.kind = Event::Kind::Fail;
                    e.error = errorFor(result, t);
                }
                t.events.push_back(std::move(e));
            }
            detach(t);
        }
    }

    // Called by the run loop's timer, outside dispatch, so it delivers and sweeps by itself. The
    // locked pointer keeps the transfer alive until the end, even after sweep has dropped it from
    // the list.
    void timeOut(const std::weak_ptr<Transfer>& weak) {
        auto t = weak.lock();
        if (!t || t->done || t->completed) {
            return;
        }
        t->completed = true;
        detach(*t);
        Event e;
        e.kind = Event::Kind::Fail;
        e.error = Error::make(Error::Kind::TimedOut);
        t->events.push_back(std::move(e));
        // Responses and data that arrived in time are still handed over, ahead of the failure.
        deliver(*t);
        sweep();
    }

    void deliverAll() {
        // A callback may start or cancel transfers: walk a copy.
        const auto snapshot = transfers_;
        // The copied pointers also keep each transfer alive during its calls. One cancelled
        // meanwhile is passed over by its done flag, and one started meanwhile waits for the next
        // turn.
        for (const auto& t : snapshot) {
            deliver(*t);
        }
        sweep();
    }

    // Hands over the events in order. Both done and the owner are tested again before each one,
    // because the previous call may have cancelled the transfer or destroyed its owner.
    void deliver(Transfer& t) {
        while (!t.done && !t.events.empty()) {
            if (!t.owner.alive()) {
                cancel(t);
                return;
            }
            // Taken out of the queue before the call, since a cancel from the delegate clears the
            // queue and would destroy the event in use.
            Event e = std::move(t.events.front());
            t.events.pop_front();
            ConnectionDelegate& d = *t.delegate;
            switch (e.kind) {
            case Event::Kind::Response:
                d.didReceiveResponse(e.response);
                break;
            case Event::Kind::Data:
                d.didReceiveData(e.data);
                break;
            case Event::Kind::Finish:
                // Closed before the delegate hears of it, so isFinished() is already true inside
                // the callback and a cancel there does nothing.
                finish(t);
                d.didFinishLoading();
                return;
            case Event::Kind::Fail:
                finish(t);
                d.didFailWithError(e.error);
                return;
            }
        }
    }

    void finish(Transfer& t) {
        t.done = true;
        t.events.clear();
        t.timeoutLife.reset();
        detach(t);
    }

    void dropOrphans() {
        for (const auto& t : transfers_) {
            if (!t->done && !t->owner.alive()) {
                cancel(*t);
            }
        }
    }

    // Forgets a transfer only when it is done and its easy handle is gone; one waiting in
    // detachLater_ still has its handle and stays.
    void sweep() {
        transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                        [](const auto& t) { return t->done && !t->easy; }),
                         transfers_.end());
    }

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    // Filled only while curl_multi_perform runs, and emptied right after it.
    std::vector<Transfer*> detachLater_;
    int inCurl_ = 0;
};

// The order counts: the engine's easy handles must be gone before the share they use can be
// cleaned up, and the global cleanup comes last. With ready false, later requests are turned away.
void shutdownAtExit() {
    if (Engine* engine = Engine::instance()) {
        engine->shutdown();
    }
    CurlProcess& process = curlProcess();
    if (process.share) {
        curl_share_cleanup(process.share);
        process.share = nullptr;
    }
    process.ready = false;
    curl_global_cleanup();
}

std::variant<SyncResult, Error> runSynchronous(const Request& request) {
    if (!usableUrl(request.url)) {
        return Error::make(Error::Kind::Unsupported);
    }
    // curl holds the address of this local, so the easy handle is released before the function
    // returns.
    Transfer t;
    t.request = request;
    if (!prepareRequest(t)) {
        return Error::make(Error::Kind::Unsupported);
    }
    if (!configure(t, true)) {
        return Error::make(Error::Kind::Other);
    }
    CURLM* multi = curl_multi_init();
    if (!multi || curl_multi_add_handle(multi, t.easy) != CURLM_OK) {
        if (multi) {
            curl_multi_cleanup(multi);
        }
        return Error::make(Error::Kind::Other);
    }

    // A private multi polled in short slices, so the hold can draw frames.
    CURLcode result = CURLE_OK;
    bool finished = false;
    {
        RunLoop& loop = RunLoop::main();
        RunLoop::Hold hold(loop);
        using SteadyClock = std::chrono::steady_clock;
        // One second later than curl's own time-out, which therefore normally reports first: for 5
        // s curl stops at 5 and this loop at 6.
        const auto deadline =
            SteadyClock::now() +
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(
                std::min(effectiveTimeout(request.timeout), 1.0e6) + 1.0));
        for (;;) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE) {
                    result = msg->data.result;
                    finished = true;
                }
            }
            // No running transfer and no message leaves finished false, which is reported as a
            // time-out below.
            if (finished || running == 0) {
                break;
            }
            // Catches a stop signal between two calls of curl; setting finished keeps this result
            // from being replaced by the time-out.
            if (RunLoop::stopSignal()) {
                result = CURLE_ABORTED_BY_CALLBACK;
                finished = true;
                break;
            }
            loop.holdFrame();
            if (SteadyClock::now() >= deadline) {
                result = CURLE_OPERATION_TIMEDOUT;
                break;
            }
            // Returns as soon as a socket is ready, so the slice delays a reply no longer than
            // needed.
            curl_multi_poll(multi, nullptr, 0, kSyncSliceMs, nullptr);
        }
        loop.holdFrame();
    }
    std::optional<Error> error;
    // Worked out while the easy handle still exists, as errorFor may ask it for the system's
    // errno.
    if (!finished || result != CURLE_OK) {
        error = errorFor(finished ? result : CURLE_OPERATION_TIMEDOUT, t);
    }
    curl_multi_remove_handle(multi, t.easy);
    t.releaseCurl();
    curl_multi_cleanup(multi);
    if (error) {
        return *error;
    }
    SyncResult out;
    // Each response starts the result afresh: after a 302 and a 200, the 200 is returned with its
    // own body.
    for (auto& e : t.events) {
        if (e.kind == Event::Kind::Response) {
            out.response = std::move(e.response);
            out.body.clear();
        } else if (e.kind == Event::Kind::Data) {
            out.body += e.data;
        }
    }
    return out;
}

} // namespace

Connection::Connection(std::shared_ptr<detail::Transfer> transfer)
    : transfer_(std::move(transfer)) {}

// Letting go of a Connection does not cancel it: the engine holds the transfer too and goes on
// calling the delegate while the owner lives.
Connection::~Connection() = default;

// Null means that no delegate call will follow: the URL is unusable, curl is unavailable or the
// transfer could not be set up.
std::shared_ptr<Connection> Connection::start(Request request, Lifetime& owner,
                                              ConnectionDelegate& delegate) {
    if (!usableUrl(request.url)) {
        return nullptr;
    }
    Engine* engine = Engine::shared();
    if (!engine) {
        return nullptr;
    }
    auto transfer = engine->start(std::move(request), owner, delegate);
    if (!transfer) {
        return nullptr;
    }
    return std::shared_ptr<Connection>(new Connection(std::move(transfer)));
}

bool Connection::canHandle(std::string_view url) {
    return usableUrl(url);
}

std::size_t Connection::inFlightCount() {
    const Engine* engine = Engine::instance();
    return engine ? engine->inFlight() : 0;
}

std::string Connection::originOf(const std::string& url) {
    // Asking curlProcess() first also sets curl up. The namespace is spelt out because this member
    // hides the free function of the same name.
    return curlProcess().ready ? foundation::originOf(url) : std::string();
}

void Connection::cancel() {
    if (transfer_->done) {
        return;
    }
    if (Engine* engine = Engine::instance()) {
        engine->cancel(*transfer_);
    } else {
        transfer_->done = true;
    }
}

bool Connection::isFinished() const {
    // A dead owner counts as finished at once, even if the engine has not yet dropped the
    // transfer.
    return transfer_->done || !transfer_->owner.alive();
}

const std::string& Connection::url() const {
    return transfer_->request.url;
}

std::variant<SyncResult, Error> Connection::sendSynchronous(const Request& request) {
    return runSynchronous(request);
}

std::variant<SyncResult, Error> sendSynchronous(const Request& request) {
    return runSynchronous(request);
}

} // namespace zarvo::platform::foundation
