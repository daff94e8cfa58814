#pragma once

#include <functional>
#include <string_view>

namespace zarvo::platform::foundation {

// A fault a correct program never has: a layout nobody registered, an outlet
// its layout never set, a screen made outside the app. It is logged as
// "Wiring fault: <what>" where it is made; debug and test builds then stop at
// once, so the fault shows with its name rather than later as a missing
// view. Release builds go on.
void wiringFault(std::string_view what);
// `ok`, after a fault when it is false:
//   if (!checkWiring(cell != nullptr, "layout \"TableCellX\" handed no cell")) { ... }
inline bool checkWiring(bool ok, std::string_view what) {
    if (!ok) {
        wiringFault(what);
    }
    return ok;
}

// What a fault does after it is logged, instead of stopping; tests that make
// one on purpose record it. Null brings the default back.
using WiringFaultHandler = std::function<void(std::string_view what)>;
void setWiringFaultHandler(WiringFaultHandler handler);

} // namespace zarvo::platform::foundation
