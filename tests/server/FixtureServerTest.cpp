/*
 * Drives the fixture server over HTTP on the loopback address and checks both what it answers and
 * what it records. Most tests follow one path: program a reply or write a world file, start the
 * server, send a form with an httplib client, then compare the response and the recorded request.
 * Programmed replies come before world files, and world files before the built-in texts. The tests
 * of held and delayed replies send from a second thread and wait until the server has counted the
 * request before they go on. The last tests run the standalone program through a shell and look at
 * its output and exit status.
 */
#include "server/FixtureServer.h"

#include "platform/foundation/FormBody.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <mutex>
#include <sys/wait.h>
#include <thread>

namespace zarvo::server {
namespace {

// A blank, not a semicolon, stands before charset. The form tests expect fields to be decoded
// under this very header, and one checks that it is recorded unchanged.
constexpr const char* kForm = "application/x-www-form-urlencoded charset=utf-8";

// Waits (in real time, bounded) until the server has seen `count` requests to `script`.
bool waitForRequests(const FixtureServer& server, const std::string& script, std::size_t count) {
    // 5000 sleeps of at least 1 ms each give a request about five seconds or more to arrive before
    // the wait fails.
    for (int i = 0; i < 5000; ++i) {
        if (server.countTo(script) >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Escapes each byte that is not a letter or digit, so "&" (0x26) becomes "%26" and a blank becomes
// "%20", not "+".
std::string percentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char is not a valid argument for isalnum and would
    // index outside the hex table.
    for (unsigned char c : s) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: 0xC3 gives hex[12] and hex[3], which is "%C3".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Gives each test a started server with default options and a client connected to its port. Tests
// that need other options build their own server instead.
class FixtureServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        // Made after start(), because the port to connect to is read from the running server.
        client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
        client->set_read_timeout(10, 0);
    }

    // The result is empty when the connection fails or ends without a response, so callers check
    // it before reading the status or body.
    httplib::Result post(const std::string& script, const std::string& body) {
        return client->Post(("/game/" + script).c_str(), body, kForm);
    }

    // The result must hold a response, since it is dereferenced unchecked. A body that is not JSON
    // gives a discarded value, which then fails the caller's comparison.
    static Json parsed(const httplib::Result& res) {
        return Json::parse(res->body, nullptr, false);
    }

    FixtureServer server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(FixtureServerTest, BootstrapHandsOutItsBaseUrl) {
    // This script is asked for at the root, outside /game/, because it is what tells a client
    // where the game folder is.
    auto res = client->Post("/url_iphone.php", "&version=2.5&deviceuid=abc", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const Json reply = parsed(res);
    ASSERT_TRUE(reply.is_object());
    const std::string url = reply.value("salida", "");
    EXPECT_EQ(url, server.baseUrl());
    // host() already includes the port, and the base URL ends in a slash so that a script name can
    // follow directly.
    EXPECT_EQ(url, "http://" + server.host() + "/game/");
    EXPECT_EQ(server.host(), "127.0.0.1:" + std::to_string(server.port()));

    const auto request = server.lastTo("url_iphone.php");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->path, "/url_iphone.php");
    EXPECT_EQ(request->field("version"), "2.5");
    EXPECT_EQ(request->field("deviceuid"), "abc");

    // A programmed bootstrap wins over the built-in one (the game closed).
    server.reply("url_iphone.php", Json{{"salida", "0"}});
    res = client->Post("/url_iphone.php", "", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(parsed(res), (Json{{"salida", "0"}}));
}

// Each way of programming a reply is used on one script in turn, and the newest must win without
// the earlier one being cleared first.
TEST_F(FixtureServerTest, ProgrammedRepliesReplaceEachOther) {
    server.reply("plantilla_iphone.php", Json{{"plantilla", 1}});
    auto res = post("plantilla_iphone.php", "&misesion=x");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(parsed(res), (Json{{"plantilla", 1}}));

    // The zero byte is appended separately because building a string from a literal stops at the
    // first zero. Together with the invalid UTF-8 it shows that the body is passed on byte for
    // byte.
    const std::string notUtf8 = std::string("{\"a\":\"\xff\xfe\"}") + std::string(1, '\0');
    server.replyBytes("plantilla_iphone.php", notUtf8, "text/html");
    res = post("plantilla_iphone.php", "");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, notUtf8);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/html");

    // A handler receives the decoded request, so its reply can depend on the fields sent.
    server.handle("plantilla_iphone.php", [](const RecordedRequest& r) {
        Reply reply = Reply::json(Json{{"echo", r.field("ident")}});
        reply.status = 500;
        return reply;
    });
    res = post("plantilla_iphone.php", "&ident=42");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(parsed(res), (Json{{"echo", "42"}}));

    // An empty body is still a programmed reply and gives 200; once the reply is cleared the
    // script is unknown and gives 404.
    server.reply("plantilla_iphone.php", Reply::bytes(""));
    res = post("plantilla_iphone.php", "");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "");

    server.clearReply("plantilla_iphone.php");
    res = post("plantilla_iphone.php", "");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST_F(FixtureServerTest, SequenceKeepsItsLastReply) {
    // Four requests meet three replies, so the fourth gets "[3]" again instead of a 404 or a
    // return to the first.
    server.replySequence(
        "mercado_iphone.php",
        {Reply::json(Json{{"n", 1}}), Reply::bytes("not json"), Reply::json(Json::array({3}))});
    std::vector<std::string> bodies;
    for (int i = 0; i < 4; ++i) {
        auto res = post("mercado_iphone.php", "");
        ASSERT_TRUE(res);
        bodies.push_back(res->body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"{\"n\":1}", "not json", "[3]", "[3]"}));
}

TEST_F(FixtureServerTest, RecordsRequestsWithDecodedFields) {
    // Holds both form separators, a plus, a lone percent sign, a two-byte character and a newline.
    // A value decoded twice would lose its plus and no longer match.
    const std::string tricky = "a&b=c+d%e f\xc3\xa9\nend";
    server.reply("mensajes_iphone.php", Json::object());
    httplib::Headers headers{{"X-Test", "yes"}};
    auto res = client->Post("/game/mensajes_iphone.php", headers,
                            "&misesion=" + percentEncode(tricky) + "&ident=7", kForm);
    ASSERT_TRUE(res);
    // Sends the path as written, so that "+" and "%21" reach the server and decoding them is left
    // to it.
    client->set_url_encode(false);
    res = client->Get("/game/mensajes_iphone.php?borrar=1&texto=hola+mundo%21");
    ASSERT_TRUE(res);

    const auto all = server.requestsTo("mensajes_iphone.php");
    ASSERT_EQ(all.size(), 2u);
    const RecordedRequest& p = all[0];
    EXPECT_EQ(p.method, "POST");
    EXPECT_EQ(p.path, "/game/mensajes_iphone.php");
    EXPECT_EQ(p.script, "mensajes_iphone.php");
    EXPECT_EQ(p.body, "&misesion=" + percentEncode(tricky) + "&ident=7");
    // Header names are matched without regard to case, and a missing header reads as an empty
    // string.
    EXPECT_EQ(p.header("x-test"), "yes");
    EXPECT_EQ(p.header("CONTENT-TYPE"), kForm);
    EXPECT_EQ(p.header("missing"), "");
    // The "&" at the start of the body adds no empty field: two names were sent and two are
    // recorded.
    ASSERT_EQ(p.form.size(), 2u);
    EXPECT_EQ(p.form[0], (std::pair<std::string, std::string>{"misesion", tricky}));
    EXPECT_EQ(p.field("ident"), "7");
    EXPECT_FALSE(p.hasField("nada"));

    const RecordedRequest& g = all[1];
    EXPECT_EQ(g.method, "GET");
    // The query is recorded raw and without its "?", while field() also finds the decoded values
    // of a GET.
    EXPECT_EQ(g.query, "borrar=1&texto=hola+mundo%21");
    EXPECT_EQ(g.field("texto"), "hola mundo!");
    EXPECT_EQ(server.requests().size(), 2u);

    server.clearRequests();
    EXPECT_EQ(server.countTo("mensajes_iphone.php"), 0u);
    EXPECT_FALSE(server.lastTo("mensajes_iphone.php"));
}

TEST_F(FixtureServerTest, FormDecodingEdgeCases) {
    struct Case {
        std::string body;
        std::vector<std::pair<std::string, std::string>> form;
    };
    // Empty pieces between separators are dropped, and a piece is split at its first "=", so
    // "a=x=y" gives the value "x=y". A broken escape such as "%zz" stays as it is. Splitting comes
    // before decoding, so "%26" inside a value does not begin a new field.
    const std::vector<Case> cases = {
        {"", {}},
        {"&&a=1&", {{"a", "1"}}},
        {"a=x=y", {{"a", "x=y"}}},
        {"flag&b=", {{"flag", ""}, {"b", ""}}},
        {"a=%zz%4", {{"a", "%zz%4"}}},
        {"a+b=c+d", {{"a b", "c d"}}},
        {"a=%2B%26%3D%25", {{"a", "+&=%"}}},
    };
    server.reply("x.php", Json::object());
    for (const Case& c : cases) {
        ASSERT_TRUE(post("x.php", c.body));
        const auto last = server.lastTo("x.php");
        ASSERT_TRUE(last);
        // Compares the whole list, so the order of the fields counts as well as their content.
        EXPECT_EQ(last->form, c.form) << c.body;
    }

    // The server reads "+" as a blank, so the client must never send a bare one.
    const std::string value = "1+1 = 2 & 100% \xc3\xa9";
    const std::string body = platform::foundation::FormBody().add("texto", value).str();
    EXPECT_EQ(body.find('+'), std::string::npos) << body;
    ASSERT_TRUE(post("x.php", body));
    // Client encoder and server decoder are checked as a pair: the value has to come back exactly,
    // including its plus, percent sign and accented letter.
    const auto last = server.lastTo("x.php");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->field("texto"), value);
}

TEST_F(FixtureServerTest, LargeFormBodiesAreRead) {
    // Id lists and friends lists make bodies far beyond a few kilobytes.
    server.reply("amigos_iphone.php", Json{{"salida", {{"error", 0}}}});
    // Bodies of a little over 1 MiB and 4 MiB.
    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{4} << 20}) {
        std::string ids;
        // Adds whole ten-character ids, so the length may pass the target: for 1048576 it takes
        // 104858 ids, or 1048580 characters.
        while (ids.size() < size)
            ids += "1234567%2C";
        auto res = post("amigos_iphone.php", "&amigos=" + ids + "&fin=1");
        ASSERT_TRUE(res) << size;
        EXPECT_EQ(res->status, 200) << size;
        EXPECT_EQ(parsed(res), (Json{{"salida", {{"error", 0}}}}));
        const auto last = server.lastTo("amigos_iphone.php");
        ASSERT_TRUE(last);
        // The 14 extra characters are "&amigos=" with 8 and "&fin=1" with 6.
        EXPECT_EQ(last->body.size(), ids.size() + 14);
        // Ten sent characters, "1234567%2C", decode to the eight of "1234567,", so 1048580 become
        // 838864.
        EXPECT_EQ(last->field("amigos").size(), ids.size() / 10 * 8);
        EXPECT_EQ(last->field("fin"), "1");
        // Drops the recorded body, so the next round cannot read this one through lastTo.
        server.clearRequests();
    }
}

// Turning the record off must not silence the logger, which still has to see the three requests.
TEST(FixtureServerRecord, AServerThatKeepsNoRecordStillAnswers) {
    FixtureOptions options;
    options.recordRequests = false;
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    std::vector<std::string> seen;
    std::mutex seenMutex;
    // The test thread is blocked in Post while a request is handled, so the logger runs on another
    // thread and the list needs a lock.
    server.setRequestLogger([&](const RecordedRequest& r) {
        std::lock_guard lock(seenMutex);
        seen.push_back(r.script);
    });
    server.reply("a_iphone.php", Json{{"ok", 1}});
    httplib::Client http("127.0.0.1", server.port());
    for (int i = 0; i < 3; ++i) {
        auto res = http.Post("/game/a_iphone.php", std::string(100000, 'x'), kForm);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body, R"({"ok":1})");
    }
    EXPECT_TRUE(server.requests().empty());
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seen.size(), 3u);
}

// A script is looked up in the world folder as its path plus ".json", subfolders included.
TEST(FixtureServerWorld, ServesWorldFilesThenBuiltInTexts) {
    zarvo::testing::TempDir world;
    std::filesystem::create_directories(world.path() / "help_iphone");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // request can ask for it.
    std::ofstream(world.path() / "index_iphone.php.json") << R"({"session":[{"user_vq":"1"}]})";
    std::ofstream(world.path() / "help_iphone" / "ayuda_seccion.php.json") << R"({"ayuda":"x"})";
    std::ofstream(world.path() / "secret.json") << R"({"secret":1})";

    FixtureOptions options;
    options.worldDir = world.path().string();
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.port());

    auto res = http.Post("/game/index_iphone.php", "", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, R"({"session":[{"user_vq":"1"}]})");

    res = http.Post("/game/help_iphone/ayuda_seccion.php", "", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"ayuda":"x"})");
    // Below /game/, the recorded script name keeps its subfolder.
    EXPECT_EQ(server.lastTo("help_iphone/ayuda_seccion.php")->path,
              "/game/help_iphone/ayuda_seccion.php");

    // Names that climb out of the folder are unknown scripts.
    res = http.Post("/game/sub/..%2F..%2Fsecret", "", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);

    // Links: one to another world file is served, one out of the folder is not.
    zarvo::testing::TempDir outside;
    std::ofstream(outside.path() / "leak.json") << R"({"secret":2})";
    // Both links lead to leak.json: this one is a linked file, the next a linked folder through
    // which "out/leak" would reach it. Simply following links would serve it either way.
    std::filesystem::create_symlink(outside.path() / "leak.json",
                                    world.path() / "leak_iphone.php.json");
    std::filesystem::create_symlink(outside.path(), world.path() / "out");
    std::filesystem::create_symlink(world.path() / "index_iphone.php.json",
                                    world.path() / "alias_iphone.php.json");
    for (const char* script : {"leak_iphone.php", "out/leak"}) {
        res = http.Post(("/game/" + std::string(script)).c_str(), "", kForm);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << script;
        // The error body must not carry the file's content either.
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << script;
    }
    res = http.Post("/game/alias_iphone.php", "", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"session":[{"user_vq":"1"}]})");

    // A programmed reply wins over the world file.
    server.reply("index_iphone.php", Json{{"session", Json::array()}});
    res = http.Post("/game/index_iphone.php", "", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"session":[]})");

    for (const std::string language : {"es", "en", ""}) {
        res = http.Post("/game/textos_secciones_iphone.php", "&idioma=" + language, kForm);
        ASSERT_TRUE(res);
        const Json reply = Json::parse(res->body, nullptr, false);
        ASSERT_TRUE(reply.is_object());
        // The texts come wrapped twice: a "textos" list with one record, whose own "textos" holds
        // the sections.
        EXPECT_EQ(reply, (Json{{"textos", Json::array({Json{{"textos", demoTexts(language)}}})}}));
    }
    EXPECT_EQ(demoTexts("es")["comun"]["btn_aceptar"], "Aceptar");
    EXPECT_EQ(demoTexts("en")["comun"]["btn_aceptar"], "Accept");
    // The language has to match exactly: "es-ES" is not taken for "es" and falls back to English.
    EXPECT_EQ(demoTexts("es-ES")["comun"]["btn_aceptar"], "Accept");
    for (const char* sectionName : {"comun", "cabecera_iphone", "publicaciones", "portada",
                                    "continuar_partida", "alta", "asocia_cuenta"})
        EXPECT_TRUE(demoTexts("es").contains(sectionName)) << sectionName;

    // A world file for the texts replaces the built-in ones.
    std::ofstream(world.path() / "textos_secciones_iphone.php.json") << R"({"textos":[]})";
    // The file was written while the server was running, after the built-in texts had been served,
    // so the folder must be looked at again for this request.
    res = http.Post("/game/textos_secciones_iphone.php", "&idioma=es", kForm);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"textos":[]})");
}

// A file named script+field=value.json is preferred when the request carries that field and value;
// otherwise the plain script file is served.
TEST(FixtureServerWorld, AFieldOfTheRequestCanPickTheWorldFile) {
    zarvo::testing::TempDir world;
    std::ofstream(world.path() / "ficha_iphone.php.json") << R"({"equipo":"own"})";
    std::ofstream(world.path() / "ficha_iphone.php+id=7.json") << R"({"equipo":"seven"})";
    std::ofstream(world.path() / "secret.json") << R"({"secret":1})";
    FixtureOptions options;
    options.worldDir = world.path().string();
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.port());
    // Pairs a request body with the file content it must get. The first two show that the position
    // of id among the fields does not matter, and id=8 falls back because it has no file of its
    // own.
    const struct {
        const char* body;
        const char* served;
    } cases[] = {
        {"&misesion=x&id=7&juego=2", R"({"equipo":"seven"})"},
        {"&juego=2&id=7", R"({"equipo":"seven"})"},
        {"&id=8", R"({"equipo":"own"})"},
        {"", R"({"equipo":"own"})"},
        // The session never picks a file, nor a value that is no plain word.
        {"&misesion=7&id=..%2Fsecret", R"({"equipo":"own"})"},
    };
    for (const auto& c : cases) {
        auto res = http.Post("/game/ficha_iphone.php", c.body, kForm);
        ASSERT_TRUE(res) << c.body;
        EXPECT_EQ(res->body, c.served) << c.body;
    }
}

// Checks the demo world's files directly, without a server. The listed values must be strings,
// even where they hold numbers.
TEST(FixtureServerWorld, DemoWorldHasLoginAndSession) {
    for (const char* file : {"index_iphone.php.json", "session_iphone.php.json"}) {
        std::ifstream in(std::filesystem::path(ZARVO_DEMO_WORLD_DIR) / file);
        // A file that cannot be opened gives a discarded value, so the next assertion fails with
        // its name instead of an exception.
        const Json reply = Json::parse(in, nullptr, false);
        ASSERT_TRUE(reply.is_object()) << file;
        const auto session = reply.find("session");
        ASSERT_TRUE(session != reply.end() && session->is_array() && !session->empty()) << file;
        const Json& record = session->front();
        for (const char* key :
             {"user_vq", "idioma", "presupuesto", "energia", "config_iphone_abierto"}) {
            const auto it = record.find(key);
            EXPECT_TRUE(it != record.end() && it->is_string()) << file << " " << key;
        }
    }
}

// The home desk offers the call-up until one is accepted, then the line-up.
TEST(FixtureServerWorld, AnAcceptedCallUpIsRememberedInTheLoginAndHeaderRecords) {
    zarvo::testing::TempDir world;
    // Both files say "0" and stay unchanged on disk, so a later "1" can come from the server's
    // memory alone.
    const std::string record = R"({"session":[{"user_vq":"1","convo_realizada":"0"}]})";
    std::ofstream(world.path() / "index_iphone.php.json") << record;
    std::ofstream(world.path() / "session_iphone.php.json") << record;
    std::ofstream(world.path() / "convocatoria_mod_iphone.php.json")
        << R"({"salida":{"exito":0,"txt_error":"Faltan porteros"}})";

    FixtureOptions options;
    options.worldDir = world.path().string();
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.port());
    // Asks for a record and returns its call-up mark. ASSERT_TRUE cannot be used in a lambda that
    // returns a value, so a missing response is reported and parsed as empty text, which gives a
    // null Json.
    auto made = [&](const char* script) {
        auto res = http.Post(std::string("/game/") + script, "", kForm);
        EXPECT_TRUE(res);
        const Json reply = Json::parse(res ? res->body : "", nullptr, false);
        return reply.is_object() ? reply["session"][0]["convo_realizada"] : Json();
    };

    EXPECT_EQ(made("index_iphone.php"), "0");
    // A refused call-up changes nothing.
    ASSERT_TRUE(http.Post("/game/convocatoria_mod_iphone.php", "&convocados=[]", kForm));
    EXPECT_EQ(made("session_iphone.php"), "0");

    // Replaces the refusal with an acceptance while the server runs. The request sent next is the
    // same as before, so the exito in the reply decides whether the call-up is remembered.
    std::ofstream(world.path() / "convocatoria_mod_iphone.php.json", std::ios::trunc)
        << R"({"salida":{"exito":1,"txt_error":""}})";
    ASSERT_TRUE(http.Post("/game/convocatoria_mod_iphone.php", "&convocados=[]", kForm));
    EXPECT_EQ(made("session_iphone.php"), "1");
    EXPECT_EQ(made("index_iphone.php"), "1");
    // The mark is changed inside the record; its other fields stay.
    const Json rest = Json::parse(http.Post("/game/index_iphone.php", "", kForm)->body);
    EXPECT_EQ(rest["session"][0]["user_vq"], "1");
}

// The board shop sells from its lists; the login and header records then show
// the price paid and what was bought.
TEST(FixtureServerWorld, TheBoardShopsPurchasesShowInTheRecords) {
    zarvo::testing::TempDir world;
    // The starting point for the sums below: 25 escudos, a budget of 1200000, 3 of 10 energy and 3
    // squad places.
    const std::string record =
        R"({"session":[{"escudos":"25","presupuesto":"1.200.000","presupuesto_actual_usuario":"1200000",)"
        R"("energia":"3","energia_maxima":"10","socios":"340","max_jug_plantilla":"3"}]})";
    std::ofstream(world.path() / "index_iphone.php.json") << record;
    std::ofstream(world.path() / "session_iphone.php.json") << record;
    // The second offer has its id and price as numbers, the others as text, and the shop has to
    // accept both forms.
    std::ofstream(world.path() / "junta_directiva_iphone.php.json")
        << R"({"salida":{"error":0,"datos_directiva":[{"id":"2","titulo":"Energía","escudos":"5"},)"
           R"({"id":14,"titulo":"Ficha","escudos":4},{"id":"3","titulo":"Millón","escudos":"2"}]}})";
    std::ofstream(world.path() / "junta_equipamiento_iphone.php.json")
        << R"({"salida":{"error":0,"datos_directiva":[{"id":"60","titulo":"Botas","coste":"250000",)"
           R"("imagen":"eq_botas"}]}})";

    FixtureOptions options;
    options.worldDir = world.path().string();
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.port());
    auto post = [&](const std::string& script, const std::string& body) {
        auto res = http.Post("/game/" + script, body, kForm);
        EXPECT_TRUE(res);
        return Json::parse(res ? res->body : "", nullptr, false);
    };
    // Asks again on each call, so every check sees the record after the purchases made so far.
    auto session = [&] { return post("session_iphone.php", "&misesion=x")["session"][0]; };

    // The list is the world's file; nothing is bought by asking for it.
    EXPECT_EQ(post("junta_directiva_iphone.php", "&misesion=x")["salida"]["datos_directiva"].size(),
              3u);
    EXPECT_EQ(session()["escudos"], "25");

    const Json bought = post("junta_directiva_iphone.php", "&misesion=x&envio=1&zona=2");
    // In these replies error 2 reports a completed purchase and error 1 a refusal; the plain list
    // carries 0.
    EXPECT_EQ(bought["salida"]["error"], 2);
    EXPECT_NE(bought["salida"]["error_txt"]["texto"].get<std::string>().find("Energía"),
              std::string::npos);
    post("junta_directiva_iphone.php", "&misesion=x&envio=1&zona=14");
    post("junta_directiva_iphone.php", "&misesion=x&envio=1&zona=3");
    // Paid with money instead of escudos: 250000 comes off the budget.
    const Json equipment = post("junta_equipamiento_iphone.php",
                                "&misesion=x&envio=1&vg=60&modo_compra=dinero");
    EXPECT_EQ(equipment["salida"]["error"], 2);
    EXPECT_EQ(equipment["salida"]["concepto_fb"], "Botas");
    EXPECT_EQ(equipment["salida"]["imagen_fb"], "eq_botas");

    // Both records must agree. The escudos go 25 - 5 - 4 - 2 = 14, and energy rises to its maximum
    // of 10. The budget goes 1200000 + 1000000 - 250000 = 1950000, written plainly in one field
    // and with dots in the other.
    for (const Json& r : {session(), post("index_iphone.php", "")["session"][0]}) {
        EXPECT_EQ(r["escudos"], "14");
        EXPECT_EQ(r["energia"], "10");
        EXPECT_EQ(r["max_jug_plantilla"], "4");
        EXPECT_EQ(r["presupuesto_actual_usuario"], "1950000");
        EXPECT_EQ(r["presupuesto"], "1.950.000");
        // Nothing that was bought touches this field, so it keeps the file's value.
        EXPECT_EQ(r["socios"], "340");
    }
    // An offer the list does not hold is refused and costs nothing.
    const Json refused = post("junta_directiva_iphone.php", "&misesion=x&envio=1&zona=99");
    EXPECT_EQ(refused["salida"]["error"], 1);
    EXPECT_EQ(session()["escudos"], "14");
}

TEST(FixtureServerWorld, ServesItsImageFolderAndNamesItsOwnAddress) {
    zarvo::testing::TempDir world;
    std::filesystem::create_directories(world.path() / "imagenes");
    std::ofstream(world.path() / "imagenes" / "escudo.png", std::ios::binary) << "\x89PNG-bytes";
    std::ofstream(world.path() / "imagenes" / "notas.txt") << "not served";
    std::ofstream(world.path() / "secret.png") << "outside";
    // The port is not known until the server starts, so the file uses a placeholder for the
    // address. It must be replaced in each place it occurs, hence the second field.
    std::ofstream(world.path() / "session_iphone.php.json")
        << R"({"cdn":"{{base_url}}imagenes/","again":"{{base_url}}"})";
    FixtureOptions options;
    options.worldDir = world.path().string();
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client http("127.0.0.1", server.port());

    auto res = http.Get("/game/imagenes/escudo.png");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(res->body, "\x89PNG-bytes");
    // In order: a file that is no image, a climb out of the folder, an image outside it and a
    // missing one. The climb would end at secret.png, which exists, so its 404 is a refusal and
    // not a failed lookup.
    for (const char* path : {"/game/imagenes/notas.txt", "/game/imagenes/..%2Fsecret.png",
                             "/game/secret.png", "/game/imagenes/falta.png"}) {
        res = http.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }

    res = http.Post("/game/session_iphone.php", "", kForm);
    ASSERT_TRUE(res);
    // The base URL ends in a slash, so the placeholder joins "imagenes/" without another.
    EXPECT_EQ(Json::parse(res->body),
              (Json{{"cdn", server.baseUrl() + "imagenes/"}, {"again", server.baseUrl()}}));
}

// An unknown name gets the same JSON error inside and outside /game/, so a client can parse it
// like other replies.
TEST_F(FixtureServerTest, UnknownScriptIsJson404) {
    for (const std::string path : {"/game/nada_iphone.php", "/otra.php"}) {
        auto res = client->Post(path.c_str(), "", kForm);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(parsed(res), (Json{{"salida", {{"error", 1}, {"error_txt", "unknown script"}}}}));
    }
    EXPECT_EQ(server.lastTo("otra.php")->path, "/otra.php");
}

TEST_F(FixtureServerTest, MisbehavesOnRequest) {
    server.reply("roto.php", Reply::closeConnection());
    auto res = post("roto.php", "&a=1");
    // The client gets no response at all, yet the request was read and is counted.
    EXPECT_FALSE(res);
    EXPECT_EQ(server.countTo("roto.php"), 1u);

    server.reply("movido.php", Reply::redirect("http://127.0.0.1:1/otro.php", "se fue"));
    res = post("movido.php", "");
    ASSERT_TRUE(res);
    // httplib does not follow redirects unless told to, so the 302 itself is seen and the address
    // in it is not contacted.
    EXPECT_EQ(res->status, 302);
    EXPECT_EQ(res->get_header_value("Location"), "http://127.0.0.1:1/otro.php");
    EXPECT_EQ(res->body, "se fue");

    // The server keeps serving after a dropped connection.
    server.reply("roto.php", Json{{"ok", 1}});
    res = post("roto.php", "");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

// Holding delays a programmed reply without changing it: after the release the waiting client gets
// the same JSON.
TEST_F(FixtureServerTest, HeldReplyWaitsForRelease) {
    server.reply("lento.php", Json{{"ok", 1}});
    server.hold("lento.php");
    // The call blocks until the release, so it needs its own thread.
    auto pending = std::async(std::launch::async, [this] { return post("lento.php", ""); });
    // A held request is counted when it arrives. Without this wait, the timeout below could just
    // mean that it had not been sent yet.
    ASSERT_TRUE(waitForRequests(server, "lento.php", 1));
    EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    // Other scripts are not held.
    httplib::Client other("127.0.0.1", server.port());
    // Sent through a second client, because the fixture's own is still busy with the held request.
    auto res = other.Post("/url_iphone.php", "", kForm);
    ASSERT_TRUE(res);

    // Has to come before get(), which would otherwise wait until the client's ten-second read
    // timeout.
    server.release("lento.php");
    res = pending.get();
    ASSERT_TRUE(res);
    EXPECT_EQ(parsed(res), (Json{{"ok", 1}}));
}

// Stopping must cut off a reply that is held and one that is sleeping, instead of waiting for
// either.
TEST_F(FixtureServerTest, StopEndsHeldAndDelayedReplies) {
    server.hold("lento.php");
    Reply slow = Reply::json(Json::object());
    // An hour, far longer than the test may take, so stop() has to interrupt the delay.
    slow.delaySeconds = 3600;
    server.reply("dormido.php", slow);

    httplib::Client second("127.0.0.1", server.port());
    auto held = std::async(std::launch::async, [this] { return post("lento.php", ""); });
    auto delayed = std::async(std::launch::async,
                              [&second] { return second.Post("/game/dormido.php", "", kForm); });
    // Both requests must be inside the server before it stops; otherwise the failures below could
    // be mere refused connections.
    ASSERT_TRUE(waitForRequests(server, "lento.php", 1));
    ASSERT_TRUE(waitForRequests(server, "dormido.php", 1));

    server.stop();
    EXPECT_FALSE(held.get());
    EXPECT_FALSE(delayed.get());
    // A repeated stop must do no harm.
    server.stop();

    // It can serve again afterwards.
    ASSERT_TRUE(server.start());
    // The port is read again after the restart, as the fixture's client still holds the earlier
    // one.
    httplib::Client again("127.0.0.1", server.port());
    EXPECT_TRUE(again.Post("/url_iphone.php", "", kForm));
}

// With a fixed port that is in use, start() reports failure and does not move to another port.
TEST(FixtureServerPort, TakenPortFailsToStart) {
    FixtureServer first;
    ASSERT_TRUE(first.start());
    FixtureOptions options;
    options.port = first.port();
    FixtureServer second(options);
    EXPECT_FALSE(second.start());
}

// The standalone program, as a person starts it.
struct ProgramRun {
    // Stays -1 when the program could not be launched or did not exit normally, which no exit code
    // can equal.
    int status = -1;
    std::string out;
};

// The arguments go to the shell as they are, so callers can add redirections but must quote their
// own paths. The pipe carries standard output; error output is captured when the caller adds 2>&1.
ProgramRun runProgram(const std::string& args) {
    ProgramRun run;
    const std::string command = std::string("'") + ZARVO_FIXTURE_BINARY + "' " + args;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t n = 0;
    // Reads until the program closes its output, so a run that kept serving would block here.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // The exit code has a meaning only after a normal exit, not when a signal ended the process.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(FixtureServerProgram, HelpAndAMissingWorld) {
    const ProgramRun help = runProgram("--help 2>/dev/null");
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // Error output is discarded, so the usage text must come on standard output.
    EXPECT_EQ(help.out.rfind("usage: zarvo-fixture-server", 0), 0u) << help.out;

    zarvo::testing::TempDir tmp;
    const std::string missing = (tmp.path() / "no-such-world").string();
    const ProgramRun noWorld = runProgram("--port 0 --world '" + missing + "' 2>&1");
    EXPECT_EQ(noWorld.status, 2);
    EXPECT_NE(noWorld.out.find("--world is not a folder: \"" + missing + "\""), std::string::npos)
        << noWorld.out;
    // The folder has to be checked before the program announces that it is serving.
    EXPECT_EQ(noWorld.out.find("Serving"), std::string::npos) << noWorld.out;
}

} // namespace
} // namespace zarvo::server
