#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::server {

using Json = nlohmann::ordered_json;

// One request as it reached the server; bodies up to 16 MB are read.
struct RecordedRequest {
    std::string method;
    std::string path;   // "/game/plantilla_iphone.php"
    std::string script; // path relative to the base path ("plantilla_iphone.php"), or to the root
    std::string query;  // raw query text, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // raw bytes
    // Decoded form fields (body for POST, query for GET), in order, as PHP
    // decodes them ("+" is a blank).
    std::vector<std::pair<std::string, std::string>> form;

    std::string header(const std::string& name) const; // case-insensitive, "" when absent
    bool hasField(const std::string& name) const;
    std::string field(const std::string& name) const; // "" when absent
};

// What a script answers.
struct Reply {
    enum class Kind {
        Bytes,           // status + body
        CloseConnection, // no reply: the connection is dropped before any byte
        Redirect,        // `status` (302 unless told) to `location`, `body` its own body
        TruncatedBody,   // promises all of `body`, sends its first half, then closes
        Chunked,         // status + body in chunks, its length never announced
    };
    Kind kind = Kind::Bytes;
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string location;
    double delaySeconds = 0.0; // real-time delay before answering

    static Reply json(const Json& value);
    static Reply bytes(std::string body, std::string contentType = "application/json");
    static Reply closeConnection();
    // Any host may be named: the client is to judge where it may follow.
    static Reply redirect(std::string location, std::string firstBody = "moved", int status = 302);
    static Reply truncated(std::string body);
    static Reply chunked(std::string body);
};

using Handler = std::function<Reply(const RecordedRequest&)>;
// Told of every request as it arrives, on the server's thread.
using RequestLogger = std::function<void(const RecordedRequest&)>;

struct FixtureOptions {
    int port = 0; // 0: the server picks a free port
    std::string basePath = "/game/";
    std::string worldDir; // empty: no demo world, only programmed replies
    // Keeps every request for requests(); a long-running server turns it off.
    bool recordRequests = true;
};

// Our stand-in for the game server, bound to 127.0.0.1. The bootstrap script
// "url_iphone.php" at the root hands out the base URL; every other script is
// served under it from programmed replies, then from the world folder.
class FixtureServer {
public:
    explicit FixtureServer(FixtureOptions options = {});
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool start(); // binds and serves on a thread of its own; false when it cannot bind
    void stop();

    int port() const;
    std::string host() const;    // "127.0.0.1:PORT", the configuration's "url_game"
    std::string baseUrl() const; // "http://127.0.0.1:PORT/game/"

    // Programmed replies by script name ("plantilla_iphone.php"; "url_iphone.php"
    // for the bootstrap). A later call for the same script replaces the earlier.
    void reply(const std::string& script, const Json& value);
    void replyBytes(const std::string& script, std::string bytes,
                    std::string contentType = "application/json");
    void reply(const std::string& script, Reply r);
    void handle(const std::string& script, Handler handler);
    // Replies used one after the other; the last one stays.
    void replySequence(const std::string& script, std::vector<Reply> replies);
    void clearReply(const std::string& script);

    // Holds every answer of the script until release() (or stop()).
    void hold(const std::string& script);
    void release(const std::string& script);
    // Requests that wait on a hold while their client still waits for them.
    std::size_t heldCount() const;

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& script) const;
    std::size_t countTo(const std::string& script) const;
    std::optional<RecordedRequest> lastTo(const std::string& script) const;
    void clearRequests();

    void setRequestLogger(RequestLogger logger);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The texts dictionary the demo world serves, by language ("es" or anything else).
Json demoTexts(const std::string& language);

} // namespace zarvo::server
