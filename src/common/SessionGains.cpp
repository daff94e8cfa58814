#include "common/SessionGains.h"

#include "common/MoneyText.h"
#include "platform/foundation/Text.h"

#include <limits>

namespace zarvo::common {

namespace fd = platform::foundation;

namespace {

// The record's figures come from the server and may be anything up to the
// readers' limits: sums and products saturate instead of overflowing.
std::int64_t plus(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}

std::int64_t times(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}

} // namespace

GainsUpdate gainsUpdate(const fd::Value& record, const Gains& gains) {
    const std::int64_t e = fd::int64Value(fd::find(record, "energia"));
    const std::int64_t x = fd::int64Value(fd::find(record, "experiencia"));
    const std::int64_t m = fd::int64Value(fd::find(record, "presupuesto_actual_usuario"));
    const std::int64_t t = fd::int64Value(fd::find(record, "config_energia_time"));
    const std::int64_t s = fd::int64Value(fd::find(record, "siguiente_nivel"));
    const std::int64_t a = fd::int64Value(fd::find(record, "anterior_nivel"));

    const std::int64_t presupuesto = plus(m, gains.money);
    const std::int64_t experiencia = plus(x, gains.experience);
    const std::string energia = std::to_string(plus(e, -std::int64_t{gains.energyCost}));
    GainsUpdate update;
    update.keys = {
        {"energia", energia},
        {"USER_ENERG", energia},
        {"countdown_energia", std::to_string(plus(times(t, 60), -1))},
        {"countdown_energia_fake", "00:00"},
        {"experiencia", std::to_string(experiencia)},
        {"presupuesto_actual_usuario", std::to_string(presupuesto)},
        {"presupuesto", getformatedNumber(presupuesto)},
    };
    if (s > a) {
        const auto done =
            static_cast<float>(static_cast<double>(experiencia) - static_cast<double>(a));
        const auto width = static_cast<float>(static_cast<double>(s) - static_cast<double>(a));
        const float share = done * 100.0f / width / 100.0f;
        update.keys.emplace_back("nivel_%", fd::format("%.2f", static_cast<double>(share)));
    }
    update.levelReached = experiencia >= s;
    return update;
}

} // namespace zarvo::common
