/*
 * Counts `m` down with a repeating one-second timer and reports the end once. The owner may change
 * `m` between ticks without restarting the timer.
 */
#include "shell/EnergyCountdown.h"

namespace zarvo::shell {

namespace fd = platform::foundation;

std::string EnergyCountdown::text(int seconds) {
    const int s = seconds % 60;
    const int minutes = (seconds - s) / 60;
    // With 605, s is 5 and the remaining 600 is not below 600, so the minutes get no extra zero.
    return std::string(seconds - s < 600 ? "0" : "") + std::to_string(minutes) + ":" +
           (s < 10 ? "0" : "") + std::to_string(s);
}

void EnergyCountdown::startTime() {
    timerStop();
    // The run loop has one mode, so the timer ticks while the player scrolls.
    thetimer = fd::RunLoop::main().scheduleTimer(lifetime_, 1.0, true, [this] { updateTime(); });
}

void EnergyCountdown::timerStop() {
    if (thetimer.isValid()) {
        thetimer.invalidate();
    }
    thetimer = {};
}

void EnergyCountdown::updateTime() {
    // Shows first and subtracts after: from 3 the ticks show 3, 2 and 1, and the fourth ends the
    // countdown.
    if (m >= 1) {
        show_(text(m));
        --m;
        return;
    }
    if (!running()) {
        return;
    }
    // Stopped before the call, so that an owner filling the header from atZero finds running()
    // false and can start the next period.
    timerStop();
    atZero_();
}

} // namespace zarvo::shell
