#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/RunLoop.h"

#include <functional>
#include <string>

namespace zarvo::shell {

// The club header's energy countdown: `m` seconds left in the running energy
// period, shown once a second as minutes and seconds, then counted down. When
// it runs out the owner recharges the energy and fills the header again.
class EnergyCountdown {
public:
    // show: the text of each tick; atZero: the first tick that finds m below 1,
    // after the timer has stopped.
    EnergyCountdown(std::function<void(const std::string&)> show, std::function<void()> atZero)
        : show_(std::move(show)), atZero_(std::move(atZero)) {}

    // "%@%i:%@%i" with a "0" before minutes under ten and seconds under ten:
    // 605 -> "10:05", 65 -> "01:05", 9 -> "00:09".
    static std::string text(int seconds);

    void startTime();
    void updateTime();
    void timerStop();
    bool running() const { return thetimer.isValid(); }

    int m = 0;

private:
    std::function<void(const std::string&)> show_;
    std::function<void()> atZero_;
    platform::foundation::TimerHandle thetimer;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::shell
