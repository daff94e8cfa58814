#pragma once

namespace zarvo::platform::foundation {

class RunLoop;

// Monotonic seconds. Real in the program, manual in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
    virtual bool isManual() const { return false; }
};

class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;

private:
    double origin_;
};

// Moves only when a test advances it. advance() steps through every due point
// of the run loop it is attached to, firing what falls due in time order.
class ManualClock final : public Clock {
public:
    double now() const override { return now_; }
    bool isManual() const override { return true; }

    void advance(double seconds);
    // Used by the run loop while it steps; tests call advance().
    void setNow(double t) { now_ = t; }
    void attach(RunLoop* loop) { loop_ = loop; }
    RunLoop* attached() const { return loop_; }

private:
    double now_ = 0.0;
    RunLoop* loop_ = nullptr;
};

} // namespace zarvo::platform::foundation
