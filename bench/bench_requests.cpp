// 200 sequential form posts to the fixture server on loopback, through
// Connection on the run loop as a screen sends them, next to the same posts
// through libcurl's easy interface with one reused handle (same body, form
// type and accepted encodings, so the server does the same work for both).
// Both run in turn in every iteration, so the ratio holds while the machine's
// speed drifts.
#include "platform/foundation/Connection.h"
#include "platform/foundation/FormBody.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

namespace fd = zarvo::platform::foundation;
using zarvo::testing::Harness;

// Posts in one batch. The millisecond counters are per batch, not per post: 50 ms means 0.25 ms
// for each.
constexpr int kRequests = 200;
constexpr const char* kScript = "session_iphone.php";

std::string formBody() {
    fd::FormBody body;
    body.add("misesion", R"([{"id_usuario":"1042","clave":"abc","idioma":"es"}])");
    body.add("idioma", "es");
    return body.str();
}

// A reply of the size a screen usually gets.
std::string replyBody() {
    std::string reply = R"({"resultado":"1","jugadores":[)";
    for (int i = 0; i < 12; ++i) {
        // The comma goes before each player but the first, which keeps the list valid JSON.
        reply += (i ? "," : "") + std::string(R"({"id_jugador":")") + std::to_string(i) +
                 R"(","nombre":"Jugador Número )" + std::to_string(i) + R"(","posicion":"2"})";
    }
    return reply + "]}";
}

// done is set by success and failure alike and says only that the request ended, so the caller
// checks bytes too. The count restarts with each response.
struct Collect : fd::ConnectionDelegate {
    std::size_t bytes = 0;
    bool done = false;
    void didReceiveResponse(const fd::Response&) override { bytes = 0; }
    void didReceiveData(std::string_view b) override { bytes += b.size(); }
    void didFinishLoading() override { done = true; }
    void didFailWithError(const fd::Error&) override { done = true; }
};

double throughConnection(Harness& h, const fd::Request& request) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i) {
        // owner and collect are declared before the connection, so they are destroyed after it.
        fd::Lifetime owner;
        Collect collect;
        auto c = fd::Connection::start(request, owner, collect);
        // Drives one request to its end before the next starts, which makes the posts sequential.
        h.runUntilIdle();
        if (!c || !collect.done || collect.bytes == 0) {
            std::fprintf(stderr, "request %d through Connection failed\n", i);
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::size_t countBytes(char*, std::size_t size, std::size_t n, void* total) {
    *static_cast<std::size_t*>(total) += size * n;
    // libcurl takes any other number than the one it passed in as a write error and aborts the
    // transfer.
    return size * n;
}

// The caller keeps the handle across batches, so libcurl can reuse its open connection.
double throughCurl(CURL* easy, const fd::Request& request) {
    curl_slist* headers =
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i) {
        std::size_t bytes = 0;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        // libcurl keeps this pointer without copying the body, so request.body must stay unchanged
        // until the transfer is over. Setting it also makes the request a POST.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &countBytes);
        // bytes is a new variable on each pass, so its address has to be set again.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&bytes));
        if (curl_easy_perform(easy) != CURLE_OK || bytes == 0) {
            std::fprintf(stderr, "request %d through libcurl failed\n", i);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Freed only after the last transfer, as the handle uses the list without copying it, and
    // after the time is taken.
    curl_slist_free_all(headers);
    return seconds;
}

void BM_Requests200(benchmark::State& state) {
    Harness h;
    h.server().replyBytes(kScript, replyBody());
    fd::Request request;
    request.url = h.server().baseUrl() + kScript;
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = formBody();
    CURL* easy = curl_easy_init();
    double connection = 0, curl = 0;
    for (auto _ : state) {
        connection += throughConnection(h, request);
        curl += throughCurl(easy, request);
        // Done after both timings, so neither total includes it, and requests do not pile up
        // across iterations.
        h.server().clearRequests();
    }
    curl_easy_cleanup(easy);
    const auto n = static_cast<double>(state.iterations());
    state.counters["connection_ms"] = 1000 * connection / n;
    state.counters["libcurl_ms"] = 1000 * curl / n;
    // Above 1 means Connection took longer: 60 ms against 50 ms gives 1.2. The test avoids
    // dividing by zero.
    state.counters["ratio"] = curl > 0 ? connection / curl : 0;
}
BENCHMARK(BM_Requests200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
