// The wire: a session record into a form body, and a large squad reply back,
// beside simdjson's own tree and the reference reader on the same bytes.
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Value.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>

namespace {

using zarvo::platform::foundation::decodeReplyObject;
using zarvo::platform::foundation::FormBody;
using zarvo::platform::foundation::parseJsonReference;
using zarvo::platform::foundation::Value;
using zarvo::platform::foundation::writeJson;

Value sessionArray() {
    Value record = Value::object();
    for (int i = 0; i < 60; ++i) {
        record["clave_" + std::to_string(i)] = "valor \"" + std::to_string(i * 37) + "\" / año";
    }
    Value session = Value::array();
    session.push_back(record);
    return session;
}

Value player(int id) {
    Value p = Value::object();
    p["id_jugador"] = std::to_string(id);
    p["nombre"] = "Jugador Número " + std::to_string(id);
    p["posicion"] = std::to_string(1 + id % 4);
    p["equipo_real"] = "Norvia";
    p["id_equipo_real"] = "12";
    p["ef"] = "87";
    p["co"] = "64";
    p["ataque"] = "71";
    p["defensa"] = "55";
    p["limite_inf"] = "30";
    p["limite_sup"] = "70";
    p["titular"] = "1";
    p["convocado"] = "1";
    p["clausula"] = "1.500.000";
    p["sueldo"] = "25.000";
    p["puntos_jornada"] = "7";
    p["puntos_totales"] = "112";
    return p;
}

// Position lists of players until the reply is about 200 KB.
std::string squadReply() {
    Value reply = Value::object();
    const char* groups[] = {"porteros", "defensas", "medios", "delanteros"};
    for (const char* g : groups) {
        reply[g] = Value::array();
    }
    int id = 1;
    while (reply.dump().size() < 200 * 1024) {
        for (const char* g : groups) {
            for (int i = 0; i < 25; ++i) {
                reply[g].push_back(player(id++));
            }
        }
    }
    return reply.dump();
}

void BM_SessionFormBody(benchmark::State& state) {
    const Value session = sessionArray();
    for (auto _ : state) {
        FormBody body;
        body.add("misesion", writeJson(session));
        body.add("idioma", "es");
        benchmark::DoNotOptimize(body.str());
    }
}
BENCHMARK(BM_SessionFormBody);

// Throughput and the reply's size, for make bench's summary.
void countBytes(benchmark::State& state, const std::string& bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    state.counters["reply_bytes"] = static_cast<double>(bytes.size());
}

void BM_DecodeSquadReply(benchmark::State& state) {
    const std::string bytes = squadReply();
    for (auto _ : state) {
        auto reply = decodeReplyObject(bytes);
        benchmark::DoNotOptimize(reply);
    }
    countBytes(state, bytes);
}
BENCHMARK(BM_DecodeSquadReply);

// The yardstick: simdjson's own tree of the same bytes, no Value built.
void BM_SimdjsonSquadReply(benchmark::State& state) {
    const std::string bytes = squadReply();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson refused the reply");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
    countBytes(state, bytes);
}
BENCHMARK(BM_SimdjsonSquadReply);

// The reference reader on the same bytes (what replies were read with before).
void BM_DecodeSquadReplyReference(benchmark::State& state) {
    const std::string bytes = squadReply();
    for (auto _ : state) {
        auto reply = parseJsonReference(bytes);
        benchmark::DoNotOptimize(reply);
    }
    countBytes(state, bytes);
}
BENCHMARK(BM_DecodeSquadReplyReference);

} // namespace

BENCHMARK_MAIN();
