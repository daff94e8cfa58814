/*
 * Logs a fault first, then hands its bare text to the installed handler, or without one prints it
 * and aborts unless NDEBUG is defined.
 */
#include "platform/foundation/WiringFault.h"

#include "platform/foundation/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zarvo::platform::foundation {

namespace {

// Built on first use, so even another file's static initialiser can reach it.
WiringFaultHandler& handler() {
    static WiringFaultHandler h;
    return h;
}

} // namespace

void wiringFault(std::string_view what) {
    const std::string line = "Wiring fault: " + std::string(what);
    log(line);
    if (handler()) {
        handler()(what);
        return;
    }
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
#endif
}

void setWiringFaultHandler(WiringFaultHandler h) {
    handler() = std::move(h);
}

} // namespace zarvo::platform::foundation
