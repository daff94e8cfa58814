#include "common/AppContext.h"

namespace zarvo::common {

namespace {
AppContext* currentContext = nullptr;
}

AppContext* AppContext::current() {
    return currentContext;
}

void AppContext::setCurrent(AppContext* context) {
    currentContext = context;
}

} // namespace zarvo::common
