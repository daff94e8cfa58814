/*
 * Runs a local HTTP server that plays the game's backend and records what it is asked. A request
 * is recorded, waits while its script is held, gets its answer and is then sent whole, delayed,
 * cut short, in chunks or not at all. An answer comes from what was programmed for the script,
 * else from a file of the world folder, else from a few built-in replies. Requests run on worker
 * threads, so shared state lies behind one mutex, and one condition variable wakes held and
 * delayed requests. stop() uses it to let them go before it joins the listening thread.
 */
#include "server/FixtureServer.h"

#include "server/BoardShopWorld.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

namespace zarvo::server {

namespace {

constexpr const char* kBootstrapScript = "url_iphone.php";
constexpr const char* kTextsScript = "textos_secciones_iphone.php";
// 16 MiB, or 16,777,216 bytes; larger request bodies are refused by the library.
constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

std::string lower(std::string s) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The value 0 to 15 of a hex digit in either case, or -1, which formDecode() uses to tell a real
// escape from a stray "%".
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// As a PHP server reads a form: "+" is a blank, "%XX" a byte, a "%" without
// two hex digits stays as written.
std::string formDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // Both digits have to lie inside the text: "%2" at the very end stays as written,
            // while "a%20b+c" becomes "a b c".
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            // Skips the two digits; the loop itself steps over the "%".
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Splits first and decodes afterwards, so an escaped "&" or "=" stays part of its value. "a=1&&b"
// gives a with "1" and b with an empty value. Order and repeated names are kept.
std::vector<std::pair<std::string, std::string>> decodeForm(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            if (eq == std::string_view::npos)
                fields.emplace_back(formDecode(piece), "");
            else
                fields.emplace_back(formDecode(piece.substr(0, eq)),
                                    formDecode(piece.substr(eq + 1)));
        }
        // After the last piece this is one past the size, which ends the loop.
        start = end + 1;
    }
    return fields;
}

// Makes the path start and end with "/", so that it can be used as a prefix: "demo" becomes
// "/demo/" and an empty path "/".
std::string normalisedBasePath(std::string path) {
    if (path.empty() || path.front() != '/')
        path.insert(path.begin(), '/');
    if (path.back() != '/')
        path += '/';
    return path;
}

// Only plain relative names inside the world folder: no "..", ".", empty
// segments, absolute paths or backslashes.
bool safeScriptName(const std::string& script) {
    if (script.empty() || script.find('\\') != std::string::npos ||
        script.find('\0') != std::string::npos || script.front() == '/')
        return false;
    std::stringstream parts(script);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    // Splitting does not report an empty part after a final "/", so that case is tested here.
    return script.back() != '/';
}

// A name or value that may stand in a world file's name: letters, digits, "_" and "-".
bool plainWord(const std::string& s) {
    // Without ".", "/", "+" or "=" a field cannot leave the folder or blur the "+field=value" form
    // of the file name. The limit of 40 bytes keeps that name short.
    return !s.empty() && s.size() <= 40 && std::all_of(s.begin(), s.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-';
    });
}

// A world file, read only when it resolves (links followed) to a plain file
// inside the world folder.
std::optional<std::string> readWorldFile(const std::filesystem::path& world,
                                         const std::filesystem::path& path) {
    std::error_code ec;
    // canonical() resolves links and fails for a path that does not exist, so a missing file ends
    // in std::nullopt like any other refusal.
    const auto root = std::filesystem::canonical(world, ec);
    if (ec)
        return std::nullopt;
    const auto real = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec))
        return std::nullopt;
    // Compares folder by folder rather than letter by letter, so a neighbour named "demo2" does
    // not pass as lying inside "demo". The root has to be used up entirely, with something left of
    // the real path.
    const auto [rootEnd, realAt] =
        std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end() || realAt == real.end())
        return std::nullopt;
    // Binary, because images are read through here too.
    std::ifstream in(real, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The accepted socket of a request, found by its two loopback ports. The
// client may live in this process too, but its socket has the ports the other
// way round.
int connectionSocket(const httplib::Request& req) {
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), fd);
        if (err != std::errc() || end != name.data() + name.size())
            continue;
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localLen = sizeof local;
        socklen_t peerLen = sizeof peer;
        // Descriptors that are not connected sockets fail one of these calls and are passed over.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0)
            continue;
        // With the server on port 8080 and a client on 50000, the accepted socket has 8080 as its
        // own port and 50000 as its peer's. Ports are stored in network order, hence the
        // conversion.
        if (local.sin_family == AF_INET && ntohs(local.sin_port) == req.local_port &&
            ntohs(peer.sin_port) == req.remote_port)
            return fd;
    }
    return -1;
}

} // namespace

// Header names compare without regard to case, as HTTP has it. The first match wins, and a missing
// header gives empty text.
std::string RecordedRequest::header(const std::string& name) const {
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers) {
        if (lower(key) == wanted)
            return value;
    }
    return "";
}

// Tells a field sent empty from one not sent, which field() answers alike.
bool RecordedRequest::hasField(const std::string& name) const {
    return std::any_of(form.begin(), form.end(), [&](const auto& f) { return f.first == name; });
}

std::string RecordedRequest::field(const std::string& name) const {
    for (const auto& [key, value] : form) {
        if (key == name)
            return value;
    }
    return "";
}

// The writer throws on text that is not valid UTF-8, so values have to be UTF-8 already.
Reply Reply::json(const Json& value) {
    return bytes(value.dump());
}

Reply Reply::bytes(std::string body, std::string contentType) {
    Reply r;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

Reply Reply::closeConnection() {
    Reply r;
    r.kind = Kind::CloseConnection;
    return r;
}

// Only the redirect itself is described here; following it is up to the client. The first body is
// sent along with it as plain text.
Reply Reply::redirect(std::string location, std::string firstBody, int status) {
    Reply r;
    r.kind = Kind::Redirect;
    r.status = status;
    r.location = std::move(location);
    r.body = std::move(firstBody);
    r.contentType = "text/plain";
    return r;
}

// Built through bytes() so that it has the same default content type as an ordinary reply; only
// the way of sending differs.
Reply Reply::truncated(std::string body) {
    Reply r = bytes(std::move(body));
    r.kind = Kind::TruncatedBody;
    return r;
}

Reply Reply::chunked(std::string body) {
    Reply r = bytes(std::move(body));
    r.kind = Kind::Chunked;
    return r;
}

// Holds the state behind the public class and the handling of a request on its worker thread.
struct FixtureServer::Impl {
    // What a script answers: the handler when there is one, otherwise the replies in turn. "next"
    // is the index of the reply to give next.
    struct Programmed {
        Handler handler;
        std::vector<Reply> replies;
        std::size_t next = 0;
    };

    FixtureOptions options;
    std::string basePath;

    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    // Set by the listening thread as it ends and read by start(), hence atomic.
    std::atomic<bool> threadDone{false};
    // Written before the listening thread is started, so the request threads can read it without
    // the lock.
    int boundPort = 0;

    // Guards the stopping flag, the call-up flag, the programmed answers, the holds, the recorded
    // requests and the logger.
    mutable std::mutex mutex;
    // Shared by held and delayed requests. Each waiter tests its own condition again on waking, so
    // waking too many does no harm.
    std::condition_variable wake;
    bool stopping = false;
    // The world remembers a call-up accepted since the server started.
    bool callUpMade = false;
    // And what its board shop sold.
    BoardShopWorld boardShop;
    std::map<std::string, Programmed> programmed;
    // Scripts whose requests have to wait. This is independent of "programmed", so a script can be
    // held whether or not it has an answer set.
    std::set<std::string> held;
    // Requests waiting on a hold: their script and their connection's socket.
    std::multimap<std::string, int> parked;
    std::vector<RecordedRequest> recorded;
    RequestLogger logger;

    std::string baseUrl() const {
        return "http://127.0.0.1:" + std::to_string(boundPort) + basePath;
    }

    // Script name of a path, and whether it lies under the base path.
    std::pair<std::string, bool> scriptOf(const std::string& path) const {
        // With the base "/demo/", "/demo/a.php" gives "a.php" and true, while "/a.php" gives
        // "a.php" and false. The script name alone thus does not tell the two apart.
        if (path.rfind(basePath, 0) == 0)
            return {path.substr(basePath.size()), true};
        return {path.empty() ? path : path.substr(1), false};
    }

    RecordedRequest record(const httplib::Request& req, const std::string& body) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.script = scriptOf(req.path).first;
        const std::size_t q = req.target.find('?');
        if (q != std::string::npos)
            r.query = req.target.substr(q + 1);
        for (const auto& [key, value] : req.headers)
            r.headers.emplace_back(key, value);
        r.body = body;
        // The fields of a POST are read from its body, those of other requests from the query. A
        // query on a POST is kept in "query" but not in the fields.
        r.form = decodeForm(req.method == "POST" ? r.body : r.query);
        RequestLogger log;
        {
            std::lock_guard lock(mutex);
            if (options.recordRequests)
                recorded.push_back(r);
            // The logger is copied under the lock and called outside it, so it may call the
            // server's own methods without blocking on the mutex.
            log = logger;
        }
        if (log)
            log(r);
        return r;
    }

    // Programmed handler, reply or sequence; std::nullopt when none.
    std::optional<Reply> programmedReply(const RecordedRequest& request) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            auto it = programmed.find(request.script);
            if (it == programmed.end())
                return std::nullopt;
            Programmed& p = it->second;
            if (!p.handler) {
                if (p.replies.empty())
                    return std::nullopt;
                // The last reply repeats: a sequence of A and B answers A, B, B and so on. An
                // empty sequence counts as nothing programmed.
                Reply r = p.replies[std::min(p.next, p.replies.size() - 1)];
                if (p.next + 1 < p.replies.size())
                    ++p.next;
                return r;
            }
            // A copy, so the handler stays alive for this call even if another thread replaces or
            // clears it meanwhile.
            handler = p.handler;
        }
        // Outside the lock: a handler may program the server itself.
        return handler(request);
    }

    // World files name the server's own address as "{{base_url}}", since the
    // port is only known once it is bound.
    std::string withBaseUrl(std::string body) const {
        static const std::string kMark = "{{base_url}}";
        const std::string base = baseUrl();
        // The search goes on after the inserted address, so inserted text is not searched again
        // and the loop ends.
        for (auto at = body.find(kMark); at != std::string::npos;
             at = body.find(kMark, at + base.size()))
            body.replace(at, kMark.size(), base);
        return body;
    }

    // Sets every "convo_realizada" of a value to "1".
    static void markCallUpMade(Json& value) {
        if (value.is_object()) {
            for (auto& [key, member] : value.items()) {
                if (key == "convo_realizada")
                    member = "1";
                else
                    markCallUpMade(member);
            }
        } else if (value.is_array()) {
            for (auto& member : value)
                markCallUpMade(member);
        }
    }

    // A world's call-up is made once the server has accepted one: from then on
    // the login and header records say so, and the home desk offers the line-up.
    // Those records also show what the board shop sold.
    std::string withCallUpState(const std::string& script, std::string body) {
        if (script == "convocatoria_mod_iphone.php") {
            const Json reply = Json::parse(body, nullptr, false);
            if (reply.is_object() && reply.contains("salida") && reply["salida"].is_object()) {
                // "exito" may be a number or text: 1 and "1" both count as accepted, while 0, "0"
                // and a missing field do not. The accepting reply itself goes out unchanged.
                const Json& exito = reply["salida"].value("exito", Json(0));
                if ((exito.is_number() && exito != 0) || (exito.is_string() && exito != "0")) {
                    std::lock_guard lock(mutex);
                    callUpMade = true;
                }
            }
            return body;
        }
        if (script != "index_iphone.php" && script != "session_iphone.php")
            return body;
        bool callUp = false;
        {
            std::lock_guard lock(mutex);
            callUp = callUpMade;
        }
        // With nothing to change the body goes out just as the file has it, without being parsed
        // and written anew.
        if (!callUp && !boardShop.bought())
            return body;
        Json record = Json::parse(body, nullptr, false);
        if (record.is_discarded())
            return body;
        if (callUp)
            markCallUpMade(record);
        boardShop.apply(record);
        // Writes with an indent of one blank and replaces invalid UTF-8 instead of throwing, as
        // this text comes from a file.
        return record.dump(1, ' ', false, Json::error_handler_t::replace);
    }

    // A script's world file: "<script>+<field>=<value>.json" for the first
    // field of the request that has one (a card of one team, a challenge
    // against one rival), else "<script>.json".
    std::optional<std::string> worldReply(const RecordedRequest& request) const {
        const std::filesystem::path world(options.worldDir);
        // Fields are tried in the order of the request. For "a.php" with id=7 the first attempt is
        // "a.php+id=7.json" and the last "a.php.json". The field "misesion" is not used to choose
        // a file.
        for (const auto& [name, value] : request.form) {
            if (name == "misesion" || !plainWord(name) || !plainWord(value))
                continue;
            if (auto body = readWorldFile(options.worldDir, world / (request.script + "+" + name +
                                                                     "=" + value + ".json")))
                return body;
        }
        return readWorldFile(options.worldDir, world / (request.script + ".json"));
    }

    // The server's image folder: the world's "imagenes/" files, served as they are.
    std::optional<Reply> worldImage(const std::string& script) const {
        static const std::pair<const char*, const char*> kTypes[] = {
            {".png", "image/png"}, {".jpg", "image/jpeg"}, {".gif", "image/gif"}};
        if (script.rfind("imagenes/", 0) != 0)
            return std::nullopt;
        for (const auto& [ext, type] : kTypes) {
            const std::string e(ext);
            // The size test comes first so that the subtraction cannot wrap round for a name
            // shorter than the ending. The match is exact, so ".PNG" is not served.
            if (script.size() > e.size() &&
                script.compare(script.size() - e.size(), e.size(), e) == 0) {
                if (auto body = readWorldFile(options.worldDir,
                                              std::filesystem::path(options.worldDir) / script))
                    return Reply::bytes(std::move(*body), type);
            }
        }
        return std::nullopt;
    }

    Reply answer(const RecordedRequest& request, bool underBase) {
        // Programmed answers come first and match by script name alone, whether or not the path
        // lies under the base path.
        if (auto r = programmedReply(request))
            return *r;
        if (!underBase) {
            // Asked outside the base path, this script tells the client where the base path is,
            // with the port that was bound.
            if (request.script == kBootstrapScript)
                return Reply::json(Json{{"salida", baseUrl()}});
        } else {
            if (!options.worldDir.empty() && safeScriptName(request.script)) {
                if (auto body = worldReply(request)) {
                    // The address is filled in before the shop parses the list, so a purchase
                    // reply built from it holds real addresses too.
                    std::string filled = withBaseUrl(std::move(*body));
                    // A purchase is answered from the list it buys from.
                    if (BoardShopWorld::isShopScript(request.script))
                        if (auto bought =
                                boardShop.purchase(request, Json::parse(filled, nullptr, false)))
                            return Reply::json(*bought);
                    return Reply::bytes(withCallUpState(request.script, std::move(filled)));
                }
                if (auto image = worldImage(request.script))
                    return *image;
            }
            // Reached only when nothing was programmed and the world has no file for it; a world
            // file for the texts would take precedence.
            if (request.script == kTextsScript) {
                Json element = Json::object();
                element["textos"] = demoTexts(request.field("idioma"));
                Json reply = Json::object();
                reply["textos"] = Json::array({element});
                return Reply::json(reply);
            }
        }
        // The body has the same "salida" shape with an error that other replies use, so a client
        // can read it despite the status 404.
        Reply missing =
            Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "unknown script"}}}});
        missing.status = 404;
        return missing;
    }

    // Waits while the script is held; false when the server is stopping.
    bool waitWhileHeld(const std::string& script, int socket) {
        std::unique_lock lock(mutex);
        if (stopping || held.count(script) == 0)
            return !stopping;
        // Parked only for the length of the wait, which is what heldCount() counts. The iterator
        // stays valid while other requests are added or removed, as a multimap does not move its
        // entries.
        const auto place = parked.emplace(script, socket);
        wake.wait(lock, [&] { return stopping || held.count(script) == 0; });
        parked.erase(place);
        return !stopping;
    }

    bool isHeld(const std::string& script) const {
        std::lock_guard lock(mutex);
        return held.count(script) != 0;
    }

    // The client still waits on it: its end of the connection is open.
    static bool clientWaiting(int socket) {
        // Without a socket nothing can be asked, and the request is counted as still waiting.
        if (socket < 0)
            return true;
        char byte = 0;
        // Looks without waiting and without taking the byte away from httplib. Zero means that the
        // client has closed; a byte that is there, or an error because nothing has come yet,
        // counts as open.
        return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
    }

    // Waits on the condition variable rather than sleeping, so stop() can cut the delay short;
    // false then means that no reply is to be sent. Other wake-ups just resume the wait until the
    // same fixed moment.
    bool sleepFor(double seconds) {
        std::unique_lock lock(mutex);
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(seconds));
        wake.wait_until(lock, until, [&] { return stopping; });
        return !stopping;
    }

    // Ends the connection before any byte of a reply: the client sees the peer
    // close, not a response. What httplib writes afterwards fails.
    // Should the socket not be found, a body that promises one byte and fails
    // at once still ends the connection before the client has a whole reply.
    static void dropConnection(const httplib::Request& req, httplib::Response& res) {
        const int fd = connectionSocket(req);
        // Shuts the connection down without closing the descriptor, which httplib still owns and
        // closes itself.
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        res.status = 500;
        res.set_content_provider(
            1, "application/json",
            [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }

    // The headers promise the whole body; the connection ends halfway through it.
    static void sendTruncated(const Reply& reply, httplib::Response& res) {
        res.status = reply.status;
        // Captured by copy, because httplib calls the provider after this function and its reply
        // are gone.
        const std::string body = reply.body;
        res.set_content_provider(body.size(), reply.contentType,
                                 [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // A body of 10 bytes is announced as 10; 5 are sent, and the
                                     // next call returns false, which makes httplib give up the
                                     // connection.
                                     const std::size_t half = body.size() / 2;
                                     if (offset < half) {
                                         sink.write(body.data() + offset, half - offset);
                                         return true;
                                     }
                                     return false;
                                 });
    }

    // As a server streaming what it makes: no Content-Length for the client to
    // judge the reply by before it has read it.
    static void sendChunked(const Reply& reply, httplib::Response& res) {
        res.status = reply.status;
        const std::string body = reply.body;
        res.set_chunked_content_provider(
            reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                // An empty body ends at the first call, as a chunked reply without content.
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                // At most 65,536 bytes a piece: a body of 150,000 bytes goes out as 65,536, 65,536
                // and 18,928.
                const std::size_t n = std::min<std::size_t>(64 * 1024, body.size() - offset);
                return sink.write(body.data() + offset, n);
            });
    }

    void serve(const httplib::Request& req, const std::string& body, httplib::Response& res) {
        // Recorded before any waiting, so a request can be seen in requests() while it is still
        // held.
        const RecordedRequest request = record(req, body);
        const bool underBase = scriptOf(req.path).second;
        // The socket is looked up only for a held script, since that means walking through the
        // open descriptors. waitWhileHeld() tests the hold again under its lock, so a release in
        // between is not missed.
        if (!waitWhileHeld(request.script, isHeld(request.script) ? connectionSocket(req) : -1)) {
            dropConnection(req, res);
            return;
        }
        // Worked out after the hold, so an answer programmed while the request waits is the one it
        // gets.
        const Reply reply = answer(request, underBase);
        if (reply.delaySeconds > 0.0 && !sleepFor(reply.delaySeconds)) {
            dropConnection(req, res);
            return;
        }
        switch (reply.kind) {
        case Reply::Kind::CloseConnection:
            dropConnection(req, res);
            return;
        // Leaves the switch by break, so the first body is still set below along with the new
        // location.
        case Reply::Kind::Redirect:
            res.status = reply.status;
            res.set_header("Location", reply.location);
            break;
        case Reply::Kind::Bytes:
            res.status = reply.status;
            break;
        // These two kinds install their own content provider and return, because setting a body
        // below would replace it.
        case Reply::Kind::TruncatedBody:
            sendTruncated(reply, res);
            return;
        case Reply::Kind::Chunked:
            sendChunked(reply, res);
            return;
        }
        // An empty content type leaves that header out instead of sending it empty.
        if (reply.contentType.empty())
            res.body = reply.body;
        else
            res.set_content(reply.body, reply.contentType);
    }
};

FixtureServer::FixtureServer(FixtureOptions options) : impl_(std::make_unique<Impl>()) {
    // Read from the options before they are moved away on the next line.
    impl_->basePath = normalisedBasePath(options.basePath);
    impl_->options = std::move(options);
}

// Stops before the state is destroyed, as the worker threads refer to it.
FixtureServer::~FixtureServer() {
    stop();
}

// Returns once the server is accepting connections, or false when it cannot bind or listen. A call
// while it is running changes nothing and returns true.
bool FixtureServer::start() {
    Impl& d = *impl_;
    if (d.http)
        return true;

    // A client that hangs up mid-reply, or a dropped connection, must not kill
    // the process through SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);

    // Kept local until a port is bound, so a failed start leaves no server behind and can be tried
    // again.
    auto http = std::make_unique<httplib::Server>();
    // One request per connection: no idle keep-alive connection can delay stop().
    http->set_keep_alive_max_count(1);
    http->set_keep_alive_timeout(2);
    // A held or delayed request keeps its thread for as long as it waits, so the pool has to be
    // larger than the number of requests expected to wait at once. httplib takes ownership of the
    // pool.
    http->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // httplib's default also sets SO_REUSEPORT, which would let a second
    // server share a port that is taken.
    http->set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http->Get(".*", [&d](const httplib::Request& req, httplib::Response& res) {
        d.serve(req, req.body, res);
    });
    // Read through a content reader: the library's own reading of a form body
    // stops at 8 KB, where id lists and friends lists are larger.
    http->set_payload_max_length(kMaxBodyBytes);
    http->Post(".*", [&d](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& content) {
        // Answered before serve() is reached, so such a request is neither recorded nor held.
        if (req.is_multipart_form_data()) {
            res.status = 415; // no script of the game takes one
            return;
        }
        std::string body;
        // Called once for each piece as it arrives; returning true asks for the next one.
        content([&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        d.serve(req, body, res);
    });

    int port = d.options.port;
    // Port 0 lets the system choose a free one, which port() and baseUrl() then report.
    if (port == 0) {
        port = http->bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return false;
    } else if (!http->bind_to_port("127.0.0.1", port)) {
        return false;
    }

    {
        std::lock_guard lock(d.mutex);
        // Cleared for a start after an earlier stop(); otherwise held and delayed requests would
        // be dropped at once.
        d.stopping = false;
    }
    // The port has to be in place before the thread starts, because replies contain it.
    d.boundPort = port;
    d.threadDone = false;
    d.http = std::move(http);
    d.thread = std::thread([&d] {
        d.http->listen_after_bind();
        d.threadDone = true;
    });
    // stop() only ends a server that is already running.
    while (!d.http->is_running() && !d.threadDone)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Listening has ended already, so the start failed; the thread is joined and the server
    // removed to allow another attempt.
    if (d.threadDone) {
        d.thread.join();
        d.http.reset();
        return false;
    }
    return true;
}

// The order matters. The flag is set and the waiters are woken first, so that held and delayed
// requests give up their threads; joining before that would wait on them. Programmed answers,
// holds and recorded requests are kept for a later start.
void FixtureServer::stop() {
    Impl& d = *impl_;
    if (!d.http)
        return;
    {
        std::lock_guard lock(d.mutex);
        d.stopping = true;
    }
    d.wake.notify_all();
    d.http->stop();
    if (d.thread.joinable())
        d.thread.join();
    // An empty pointer marks the server as stopped, for start() as well as for a second stop().
    d.http.reset();
}

// 0 before the first start; after a stop it still gives the last port.
int FixtureServer::port() const {
    return impl_->boundPort;
}

std::string FixtureServer::host() const {
    return "127.0.0.1:" + std::to_string(impl_->boundPort);
}

std::string FixtureServer::baseUrl() const {
    return impl_->baseUrl();
}

void FixtureServer::reply(const std::string& script, const Json& value) {
    reply(script, Reply::json(value));
}

void FixtureServer::replyBytes(const std::string& script, std::string bytes,
                               std::string contentType) {
    reply(script, Reply::bytes(std::move(bytes), std::move(contentType)));
}

void FixtureServer::reply(const std::string& script, Reply r) {
    // A single reply is a sequence of one, and since the last reply repeats it answers every later
    // request to that script.
    replySequence(script, {std::move(r)});
}

void FixtureServer::handle(const std::string& script, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // Replaces the whole entry, including replies set before, and so does replySequence() with an
    // earlier handler.
    impl_->programmed[script] = Impl::Programmed{std::move(handler), {}, 0};
}

void FixtureServer::replySequence(const std::string& script, std::vector<Reply> replies) {
    std::lock_guard lock(impl_->mutex);
    // The index starts at 0 again, so programming a sequence anew begins with its first reply.
    impl_->programmed[script] = Impl::Programmed{nullptr, std::move(replies), 0};
}

// The script then falls back to the world's files and the built-in replies. Its hold, if any,
// stays.
void FixtureServer::clearReply(const std::string& script) {
    std::lock_guard lock(impl_->mutex);
    impl_->programmed.erase(script);
}

// Affects requests that reach the waiting step from now on; those already past it are still
// answered.
void FixtureServer::hold(const std::string& script) {
    std::lock_guard lock(impl_->mutex);
    impl_->held.insert(script);
}

void FixtureServer::release(const std::string& script) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->held.erase(script);
    }
    // Wakes every waiter, since requests for different scripts share the condition variable; those
    // whose script is still held go back to waiting.
    impl_->wake.notify_all();
}

// Tests the hold as well as the parking, because a released request stays parked until its thread
// has woken. Clients that have hung up are left out, though their threads still wait.
std::size_t FixtureServer::heldCount() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopping)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(impl_->parked.begin(), impl_->parked.end(), [&](const auto& p) {
            return impl_->held.count(p.first) != 0 && Impl::clientWaiting(p.second);
        }));
}

void FixtureServer::setRequestLogger(RequestLogger logger) {
    std::lock_guard lock(impl_->mutex);
    impl_->logger = std::move(logger);
}

// Returns a copy, which stays as it is while further requests arrive.
std::vector<RecordedRequest> FixtureServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

std::vector<RecordedRequest> FixtureServer::requestsTo(const std::string& script) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<RecordedRequest> out;
    std::copy_if(impl_->recorded.begin(), impl_->recorded.end(), std::back_inserter(out),
                 [&](const RecordedRequest& r) { return r.script == script; });
    return out;
}

std::size_t FixtureServer::countTo(const std::string& script) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(
        std::count_if(impl_->recorded.begin(), impl_->recorded.end(),
                      [&](const RecordedRequest& r) { return r.script == script; }));
}

std::optional<RecordedRequest> FixtureServer::lastTo(const std::string& script) const {
    std::lock_guard lock(impl_->mutex);
    // Searches from the end, so the first match is the latest request recorded.
    for (auto it = impl_->recorded.rbegin(); it != impl_->recorded.rend(); ++it) {
        if (it->script == script)
            return *it;
    }
    return std::nullopt;
}

// Forgets only the recorded requests; programmed answers, holds and the world's remembered changes
// stay.
void FixtureServer::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->recorded.clear();
}

} // namespace zarvo::server
