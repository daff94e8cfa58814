// Reading player records and lists as the server sends them: numbers as text
// or JSON numbers, missing keys, JSON null, entries of the wrong kind.
#include "common/PlayerRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
using fd::Value;

// One record mixes the forms for the same kind of field, such as limite_inf as text beside
// limite_sup as a number, so each getter has to convert by itself.
TEST(PlayerRecord, ReadsTextAndNumbersWhicheverWayTheyArrive) {
    const Value record = Value::parse(R"({
        "id_jugador": 1047, "nombre": "Adrián Lobo", "posicion": "3", "ef": 64.0, "co": "71",
        "limite_inf": "40", "limite_sup": 70, "ataque": 82, "defensa": "55", "vendedor": null,
        "extracomunitario": true, "comprado": "0", "vendido": 1})");
    const PlayerRecord p(record);
    struct Case {
        const char* what;
        std::string got;
        std::string want;
    };
    // A missing key and a JSON null give different texts, "(null)" and "<null>", and the two must
    // not be merged.
    const Case cases[] = {
        {"numeric id as text", p.idJugador(), "1047"},
        {"name", p.nombre(), "Adrián Lobo"},
        {"number shown as text", p.ataque(), "82"},
        {"absent key", p.equipoReal(), "(null)"},
        {"JSON null", p.vendedor(), "<null>"},
        {"posicion from text", std::to_string(p.posicion()), "3"},
        {"ef from a float", std::to_string(p.ef()), "64"},
        {"co from text", std::to_string(p.co()), "71"},
        {"thresholds", std::to_string(p.limiteInf()) + "/" + std::to_string(p.limiteSup()),
         "40/70"},
        {"flags", std::to_string(p.comprado()) + std::to_string(p.vendido()), "01"},
        {"non-EU", std::string(p.nationalityImage()), "extracomunitario.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    // idJugador() turns the id into text, but value() hands out the stored JSON, where a number
    // without a sign is parsed as unsigned.
    EXPECT_EQ(p.value("id_jugador")->type(), Value::value_t::number_unsigned)
        << "ids go back in the type they came in";
}

// With both flags set, titular wins. The text "0" must count as zero and not as set because it
// isn't empty. Without the extracomunitario flag the picture is the euro one.
TEST(PlayerRecord, LineUpMarkerPrefersTheStartingEleven) {
    const struct {
        const char* record;
        const char* marker;
        const char* flag;
    } cases[] = {
        {R"({"titular":1,"suplente":1})", "marca_ali.png", "euro.png"},
        {R"({"titular":"0","suplente":"1","extracomunitario":0})", "marca_ban.png", "euro.png"},
        {R"({"titular":"1"})", "marca_ali.png", "euro.png"},
        {R"({})", "", "euro.png"},
        {R"([1,2])", "", "euro.png"},
    };
    for (const auto& c : cases) {
        const Value v = Value::parse(c.record);
        // An array has no keys to look up, so it reads like an empty record: no marker and the
        // default flag.
        EXPECT_EQ(PlayerRecord(v).lineUpMarkerImage(), c.marker) << c.record;
        EXPECT_EQ(PlayerRecord(v).nationalityImage(), c.flag) << c.record;
    }
    // A null record is accepted too and gives the same text as a missing key.
    EXPECT_EQ(PlayerRecord(nullptr).nombre(), "(null)");
}

// An absent key gives no list at all, while null or text under the key gives an empty list, so a
// caller can tell "not sent" from "none". Inside a list, entries that aren't objects are dropped
// and the order of the rest is kept.
TEST(PlayerList, NullIsEmptyAbsentIsNothingAndOnlyRecordsBecomeRows) {
    const Value reply = Value::parse(R"({
        "porteros": null, "defensas": [{"nombre":"A"},{"nombre":"B"}],
        "medios": "none", "delanteros": [{"nombre":"C"}, 7, null, "x", [1], {"nombre":"D"}]})");
    struct Case {
        const char* key;
        bool present;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"porteros", true, {}},           {"defensas", true, {"A", "B"}}, {"medios", true, {}},
        {"delanteros", true, {"C", "D"}}, {"missing", false, {}},
    };
    for (const Case& c : cases) {
        const auto list = readPlayerList(fd::find(reply, c.key));
        ASSERT_EQ(list.has_value(), c.present) << c.key;
        std::vector<std::string> names;
        // value_or returns a list by value, and the loop keeps that list alive until it ends, so p
        // stays valid.
        for (const Value& p : list.value_or(PlayerList{})) {
            names.push_back(PlayerRecord(p).nombre());
        }
        EXPECT_EQ(names, c.names) << c.key;
    }
}

// The ids are written in the order of the pointers and not by value, and text keeps its quotes: b
// before a gives ["12",7].
TEST(PlayerList, IdListKeepsOrderAndEachIdsJsonType) {
    const Value a = Value::parse(R"({"id_jugador": 7})");
    const Value b = Value::parse(R"({"id_jugador": "12", "nombre": "B"})");
    const Value big = Value::parse(R"({"id_jugador": 12345678901})");
    // A record without an id keeps its place, so the server sees what was ticked.
    const Value none = Value::parse(R"({"nombre": "C"})");
    EXPECT_EQ(idList({}), "[]");
    EXPECT_EQ(idList({&b, &a}), R"(["12",7])");
    // A missing id is written as null so that later ids don't move up. The last id is too large
    // for 32 bits and must come through whole.
    EXPECT_EQ(idList({&a, &none, &big}), "[7,null,12345678901]");
}

} // namespace
} // namespace zarvo::common
