// The envelope readers on the shapes screens test, and on what a server may get wrong.
#include "common/ReplyEnvelope.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
using fd::Value;

// Runs the envelope readers over small JSON replies and compares each result with what a screen
// would act on. parsed turns a literal into a Reply, while std::nullopt stands for a reply that is
// no dictionary. The integer and text readers are driven from tables of reader, reply and expected
// value; the success flag is checked directly. A missing key, a null or a shape the reader cannot
// use gives 0, false or an empty string, so a caller cannot tell "absent" from a real zero or
// blank.
Reply parsed(const char* json) {
    return Value::parse(json);
}

// Numeric text is read as its number, so "1" gives 1, while null, a list or an object gives 0. A
// list holding 1 is not unwrapped.
TEST(ReplyEnvelope, IntegerReaders) {
    struct Case {
        const char* name;
        // One function type for every reader lets a single loop run them all.
        std::function<int(const Reply&)> read;
        Reply reply;
        int want;
    };
    // Several rows put the key at the wrong depth, because each reader looks at one level only.
    // For {"salida":{"error":{"error":"4"}}} nestedError gives 4, while salidaError gives 0 for an
    // object in that place; topError ignores an error found inside salida.
    const Case cases[] = {
        {"error number", envelope::salidaError, parsed(R"({"salida":{"error":2}})"), 2},
        {"error text", envelope::salidaError, parsed(R"({"salida":{"error":"1"}})"), 1},
        {"error null", envelope::salidaError, parsed(R"({"salida":{"error":null}})"), 0},
        {"error list", envelope::salidaError, parsed(R"({"salida":{"error":[1]}})"), 0},
        {"error nested object", envelope::salidaError,
         parsed(R"({"salida":{"error":{"error":1}}})"), 0},
        {"salida text", envelope::salidaError, parsed(R"({"salida":"1"})"), 0},
        {"salida list", envelope::salidaError, parsed(R"({"salida":[{"error":1}]})"), 0},
        {"no salida", envelope::salidaError, parsed(R"({"error":1})"), 0},
        {"no dictionary", envelope::salidaError, std::nullopt, 0},
        {"error2", envelope::salidaError2, parsed(R"({"salida":{"error":0,"error2":"3"}})"), 3},
        {"top error", envelope::topError, parsed(R"({"error":"2","salida":{"txt_error":"x"}})"), 2},
        {"top error absent", envelope::topError, parsed(R"({"salida":{"error":1}})"), 0},
        {"nested error", envelope::nestedError,
         parsed(R"({"salida":{"error":{"error":"4","txterror":"t"}}})"), 4},
        {"nested error flat", envelope::nestedError, parsed(R"({"salida":{"error":1}})"), 0},
        {"nested error no dictionary", envelope::nestedError, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // A non-fatal check, so one bad row does not hide the rest; the row's name identifies it
        // in the output.
        EXPECT_EQ(c.read(c.reply), c.want) << c.name;
    }
}

TEST(ReplyEnvelope, SuccessFlag) {
    EXPECT_TRUE(envelope::salidaExito(parsed(R"({"salida":{"exito":1}})")));
    // 2 counts as success too, so the flag is not a comparison with 1, and numeric text works like
    // a number.
    EXPECT_TRUE(envelope::salidaExito(parsed(R"({"salida":{"exito":"2"}})")));
    EXPECT_FALSE(envelope::salidaExito(parsed(R"({"salida":{"exito":0}})")));
    // Text that is not a number reads as no success, however affirmative it might look to a plain
    // non-empty test.
    EXPECT_FALSE(envelope::salidaExito(parsed(R"({"salida":{"exito":"no"}})")));
    EXPECT_FALSE(envelope::salidaExito(parsed(R"({"salida":{"txt_error":"x"}})")));
    EXPECT_FALSE(envelope::salidaExito(std::nullopt));
}

// A number becomes its text, so 5 gives "5", while null and objects give an empty string and never
// their JSON form.
TEST(ReplyEnvelope, TextReaders) {
    struct Case {
        const char* name;
        std::function<std::string(const Reply&)> read;
        Reply reply;
        std::string want;
    };
    // The keys error_txt, txt_error and txterror are distinct, and a reader does not fall back
    // from one to another. salidaText reads salida itself as text: the number 0 becomes "0", which
    // is not empty, and an object there gives an empty string.
    const Case cases[] = {
        {"error_txt", envelope::salidaErrorTxt,
         parsed(R"({"salida":{"error":1,"error_txt":"Sin dinero"}})"), "Sin dinero"},
        {"error_txt is not txt_error", envelope::salidaErrorTxt,
         parsed(R"({"salida":{"txt_error":"x"}})"), ""},
        {"txt_error", envelope::salidaTxtError, parsed(R"({"salida":{"txt_error":"Lleno"}})"),
         "Lleno"},
        {"txt_error number", envelope::salidaTxtError, parsed(R"({"salida":{"txt_error":5}})"),
         "5"},
        {"txt_error object", envelope::salidaTxtError,
         parsed(R"({"salida":{"txt_error":{"a":1}}})"), ""},
        {"nested txterror", envelope::nestedErrorText,
         parsed(R"({"salida":{"error":{"error":1,"txterror":"Sin rival"}}})"), "Sin rival"},
        {"nested txterror flat", envelope::nestedErrorText,
         parsed(R"({"salida":{"txterror":"x"}})"), ""},
        {"estado", envelope::salidaEstado,
         parsed(R"({"salida":{"estado":"ok","mensaje":"Hecho"}})"), "ok"},
        {"mensaje", envelope::salidaMensaje,
         parsed(R"({"salida":{"estado":"ok","mensaje":"Hecho"}})"), "Hecho"},
        {"mensaje null", envelope::salidaMensaje, parsed(R"({"salida":{"mensaje":null}})"), ""},
        {"texto", envelope::topTexto, parsed(R"({"error":0,"texto":"Fichado"})"), "Fichado"},
        {"texto inside salida only", envelope::topTexto, parsed(R"({"salida":{"texto":"x"}})"), ""},
        {"msg", envelope::topMsg, parsed(R"({"error":1,"msg":"Comprado"})"), "Comprado"},
        {"base url", envelope::salidaText, parsed(R"({"salida":"http://h/game/"})"),
         "http://h/game/"},
        {"base url number 0", envelope::salidaText, parsed(R"({"salida":0})"), "0"},
        {"base url object", envelope::salidaText, parsed(R"({"salida":{"error":1}})"), ""},
        {"no dictionary", envelope::salidaText, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(c.reply), c.want) << c.name;
    }
}

} // namespace
} // namespace zarvo::common
