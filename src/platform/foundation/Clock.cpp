/*
 * Measures real seconds on the steady clock from the clock's construction, and moves manual time
 * either directly or through the attached run loop, which then sets the time itself.
 */
#include "platform/foundation/Clock.h"

#include "platform/foundation/RunLoop.h"

#include <chrono>

namespace zarvo::platform::foundation {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

RealClock::RealClock() : origin_(steadySeconds()) {}

double RealClock::now() const {
    return steadySeconds() - origin_;
}

void ManualClock::advance(double seconds) {
    if (loop_) {
        loop_->advance(seconds);
    } else {
        now_ += seconds;
    }
}

} // namespace zarvo::platform::foundation
