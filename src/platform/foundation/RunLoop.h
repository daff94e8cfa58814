#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::foundation {

namespace detail {
struct TimerState;
}

// A repeating or one-shot timer. Dropping the handle does not stop the timer;
// invalidate() or the end of the owner's Lifetime does.
class TimerHandle {
public:
    TimerHandle() = default;
    void invalidate();
    bool isValid() const;

private:
    friend class RunLoop;
    explicit TimerHandle(std::shared_ptr<detail::TimerState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TimerState> state_;
};

// Something the loop polls once a turn (network transfers, input).
class RunLoopSource {
public:
    virtual ~RunLoopSource() = default;
    // Delivers the callbacks of whatever progressed since the last turn.
    virtual void dispatch() = 0;
    // Work in flight that may still produce callbacks.
    virtual bool busy() const = 0;
    // Blocks up to `seconds` of real time waiting for progress.
    virtual void wait(double seconds);
};

// The one main run loop. Everything runs on the main thread.
// A turn handles, in order: input, sources, due timers and delayed calls (in
// due-time order, ties in scheduling order), posted calls, layout, drawing.
class RunLoop {
public:
    explicit RunLoop(std::shared_ptr<Clock> clock);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // The loop the process (or the running test) uses. setMain(nullptr) clears it.
    static RunLoop& main();
    static RunLoop* current();
    static void setMain(RunLoop* loop);

    Clock& clock() { return *clock_; }
    const Clock& clock() const { return *clock_; }
    double now() const { return clock_->now(); }

    // Timers keep their phase; one overdue by more than an interval fires once.
    TimerHandle scheduleTimer(Lifetime& owner, double interval, bool repeats,
                              std::function<void()> fn);

    // Delayed calls; delay 0 means a later turn, never inside the current callback.
    void performAfter(Lifetime& owner, std::string name, double delay, std::function<void()> fn);
    void cancelPerforms(const Lifetime& owner, std::string_view name);
    void cancelPerforms(const Lifetime& owner);

    // Runs fn in the posted-calls step of the next turn.
    void post(Lifetime& owner, std::function<void()> fn);

    void addSource(RunLoopSource* source);
    void removeSource(RunLoopSource* source);

    // Hooks of the window and the desktop host; each may be empty.
    void setInputHandler(std::function<void()> fn) { input_ = std::move(fn); }
    void setLayoutHandler(std::function<void()> fn) { layout_ = std::move(fn); }
    // The view layer's layout pass, for every loop without a handler of its own,
    // made before or after the window.
    static void setDefaultLayoutHandler(std::function<void()> fn);
    void setDrawHandler(std::function<void()> fn) { draw_ = std::move(fn); }
    // Draws a frame while the main thread is held (sleepFor, synchronous requests).
    void setHoldFrameHandler(std::function<void()> fn) { holdFrame_ = std::move(fn); }

    // One turn at the current time.
    void turn();
    // Turns until quit() (real clock); waits between turns for the next due item.
    void run();
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }

    // Async-signal-safe, for SIGINT and SIGTERM handlers: the loop ends at its
    // next turn and blocking work (the hold, synchronous transfers) returns early.
    static void requestStop(int signal) noexcept;
    // The signal that asked the process to stop, 0 when none.
    static int stopSignal() noexcept;
    static void clearStopForTesting() noexcept;

    // Tests: turns while anything is ready at the current time or a source is
    // busy, bounded in real time. Never moves the clock. False when the bound hit.
    bool runUntilIdle(double realTimeLimit = 10.0);
    // Tests: true when every busy source only waits on what the test holds back
    // (a reply it releases later), so runUntilIdle need not wait for it.
    void setHeldCheck(std::function<bool()> fn) { heldOnly_ = std::move(fn); }

    // Manual clock only: steps to each due point up to now + seconds, firing in order.
    void advance(double seconds);

    // The hold: blocks the calling handler. Frames keep drawing (real clock),
    // nothing is dispatched. On the manual clock it moves the clock at once.
    void sleepFor(double seconds);
    bool holding() const { return holdDepth_ > 0; }
    // For blocking work (synchronous requests): draws a frame if one is due.
    void holdFrame();
    // RAII marker of a hold, for blocking work done outside sleepFor.
    class Hold {
    public:
        explicit Hold(RunLoop& loop) : loop_(loop) { ++loop_.holdDepth_; }
        ~Hold() { --loop_.holdDepth_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        RunLoop& loop_;
    };

    // Earliest due time among live timers and delayed calls.
    std::optional<double> nextDue() const;
    // Something can run at the current time without waiting.
    bool hasReadyWork() const;

private:
    struct Item;
    void fireDue(std::uint64_t limit);
    void runPosted(std::uint64_t limit);
    void sweep();
    // Turns until nothing is ready at the current time (bounded); at least one.
    int settle();
    bool anySourceBusy() const;
    RunLoopSource* firstBusySource() const;

    std::shared_ptr<Clock> clock_;
    std::vector<std::shared_ptr<Item>> items_;
    std::vector<std::shared_ptr<Item>> posted_;
    std::vector<RunLoopSource*> sources_;
    std::function<void()> input_, layout_, draw_, holdFrame_;
    std::function<bool()> heldOnly_;
    std::uint64_t nextSeq_ = 1;
    double lastHoldFrame_ = 0.0;
    int holdDepth_ = 0;
    bool quit_ = false;
};

} // namespace zarvo::platform::foundation
