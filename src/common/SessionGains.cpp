/*
 * Works out what a played challenge or finished job changes in a session record, without storing
 * anything itself. The record's figures are read as integers, the gains are applied with
 * saturating arithmetic, and the results come back as key and text pairs in the shape
 * SessionStore::patch and SessionStore::setKeys take.
 */
#include "common/SessionGains.h"

#include "common/MoneyText.h"
#include "platform/foundation/Saturating.h"
#include "platform/foundation/Text.h"

namespace zarvo::common {

namespace fd = platform::foundation;

GainsUpdate gainsUpdate(const fd::Value& record, const Gains& gains) {
    const std::int64_t e = fd::int64Value(fd::find(record, "energia"));
    const std::int64_t x = fd::int64Value(fd::find(record, "experiencia"));
    const std::int64_t m = fd::int64Value(fd::find(record, "presupuesto_actual_usuario"));
    const std::int64_t t = fd::int64Value(fd::find(record, "config_energia_time"));
    const std::int64_t s = fd::int64Value(fd::find(record, "siguiente_nivel"));
    const std::int64_t a = fd::int64Value(fd::find(record, "anterior_nivel"));

    // The record's figures come from the server and may be anything up to
    // the readers' limits.
    const std::int64_t presupuesto = fd::saturatingAdd(m, gains.money);
    const std::int64_t experiencia = fd::saturatingAdd(x, gains.experience);
    const std::string energia =
        std::to_string(fd::saturatingSub(e, std::int64_t{gains.energyCost}));
    GainsUpdate update;
    // The countdown turns minutes into seconds and takes one off: a "config_energia_time" of 5
    // gives 5 * 60 - 1 = "299".
    update.keys = {
        {"energia", energia},
        {"USER_ENERG", energia},
        {"countdown_energia", std::to_string(fd::saturatingSub(
                                  fd::saturatingMul(t, std::int64_t{60}), std::int64_t{1}))},
        {"countdown_energia_fake", "00:00"},
        {"experiencia", std::to_string(experiencia)},
        {"presupuesto_actual_usuario", std::to_string(presupuesto)},
        {"presupuesto", getformatedNumber(presupuesto)},
    };
    // The test keeps the width above zero, so the division below is always defined.
    if (s > a) {
        const auto done =
            static_cast<float>(static_cast<double>(experiencia) - static_cast<double>(a));
        const auto width = static_cast<float>(static_cast<double>(s) - static_cast<double>(a));
        // The share is a fraction, despite the key's name: levels at 100 and 300 with 150
        // experience give 50 * 100 / 200 / 100, stored as "0.25".
        const float share = done * 100.0f / width / 100.0f;
        update.keys.emplace_back("nivel_%", fd::format("%.2f", static_cast<double>(share)));
    }
    update.levelReached = experiencia >= s;
    return update;
}

} // namespace zarvo::common
