#include "common/LogRedaction.h"

#include "platform/foundation/Log.h"

namespace zarvo::common {

void installLogRedaction() {
    platform::foundation::setRedaction({
        .fields = {"misesion", "deviceuid", "deviceDuid", "devicetoken", "user_fb", "nombre_fb",
                   "email", "amigos"},
        // The stored array and every reply that hands a new one.
        .records = {"session"},
    });
}

} // namespace zarvo::common
