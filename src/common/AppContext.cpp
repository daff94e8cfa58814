/*
 * Keeps one process-wide raw pointer that it does not own: current() may return null, while app()
 * checks the wiring before dereferencing it.
 */
#include "common/AppContext.h"

#include "platform/foundation/WiringFault.h"

namespace zarvo::common {

namespace {
AppContext* currentContext = nullptr;
}

AppContext* AppContext::current() {
    return currentContext;
}

AppContext& app() {
    platform::foundation::checkWiring(currentContext != nullptr, "no application context");
    return *currentContext;
}

void AppContext::setCurrent(AppContext* context) {
    currentContext = context;
}

} // namespace zarvo::common
