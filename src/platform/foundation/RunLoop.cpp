/*
 * Runs timers, delayed calls, posted calls and polled sources against a clock that is real or
 * manual. Work is queued as shared items tied to an owner's Lifetime, and a turn passes over them
 * in fixed steps before layout and drawing. Cancelling only marks an item and a later sweep
 * removes it, so callbacks can schedule and cancel while a pass is under way. The drivers differ
 * in how they get from turn to turn: run() sleeps or jumps a manual clock, advance() steps it, and
 * runUntilIdle() leaves it alone. A hold suspends turns while frames can still be drawn.
 */
#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace zarvo::platform::foundation {

namespace {

// Due times computed from sums of intervals drift by a few ulps; a due time
// this close to "now" counts as reached.
constexpr double kEpsilon = 1e-9;
// Repeating timers never fire more often than this (guards interval <= 0).
constexpr double kMinInterval = 0.001;
constexpr double kFrameInterval = 1.0 / 60.0;
// Longest wait between turns of run() on a real clock, so input is still polled when nothing is
// due.
constexpr double kRunWait = 0.016;
constexpr double kIdleSourceWait = 0.003;
// Bounds settle(), so a callback that keeps making ready work can't trap it.
constexpr int kSettleTurns = 1000;

// The steady clock, so a change of the system time doesn't stretch a wait or a time limit. Only
// differences between its values mean anything.
double realSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleepReal(double seconds) {
    if (seconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

bool reached(double due, double now) {
    return due <= now + kEpsilon;
}

// Not owned. The loop's destructor clears it if it still points there.
RunLoop* installedLoop = nullptr;

// Written from signal handlers, so it must be lock-free.
std::atomic<int> pendingStop{0};
static_assert(std::atomic<int>::is_always_lock_free);
// A blocking wait never sleeps longer than this, so a stop is seen promptly.
constexpr double kStopPollInterval = 0.02;

std::function<void()>& defaultLayout() {
    static std::function<void()> fn;
    return fn;
}

// Empty until main() is called with no loop installed; current() looks at it without creating one.
std::unique_ptr<RunLoop>& fallbackLoop() {
    static std::unique_ptr<RunLoop> loop;
    return loop;
}

} // namespace

namespace detail {
// Shared by a TimerHandle and its Item. The handle clears valid to stop the item, and a one-shot
// that fires clears it so that the handle reports the timer as over.
struct TimerState {
    Lifetime::Token owner;
    bool valid = true;
};
} // namespace detail

// One piece of queued work. Timers and delayed calls wait in items_, posted calls in posted_,
// where due and interval play no part. seq rises with each scheduling; it breaks ties between
// equal due times and tells whether an item is old enough for the current turn.
struct RunLoop::Item {
    enum class Kind { Timer, Delayed, Posted };
    Kind kind = Kind::Delayed;
    Lifetime::Token owner;
    std::string name;
    double due = 0.0;
    double interval = 0.0;
    bool repeats = false;
    std::uint64_t seq = 0;
    bool done = false; // fired (one-shot) or cancelled
    std::shared_ptr<detail::TimerState> timer;
    std::function<void()> fn;

    // The test made before an item is run or counted: not done, owner still alive, and for a
    // timer, not invalidated through its handle.
    bool live() const {
        if (done || !owner.alive()) {
            return false;
        }
        return !timer || timer->valid;
    }
};

// ---- TimerHandle ----

void TimerHandle::invalidate() {
    if (state_) {
        state_->valid = false;
    }
}

bool TimerHandle::isValid() const {
    return state_ && state_->valid && state_->owner.alive();
}

// ---- RunLoopSource ----

void RunLoopSource::wait(double seconds) {
    // Sleeps the full time. A source that can notice progress sooner has to override this.
    sleepReal(seconds);
}

// ---- RunLoop ----

RunLoop::RunLoop(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = std::make_shared<RealClock>();
    }
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) {
        manual->attach(this);
    }
}

RunLoop::~RunLoop() {
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) {
        // Detaches only while this loop is the attached one, so another loop attached to the same
        // clock since then stays in place.
        if (manual->attached() == this) {
            manual->attach(nullptr);
        }
    }
    if (installedLoop == this) {
        installedLoop = nullptr;
    }
}

void RunLoop::setDefaultLayoutHandler(std::function<void()> fn) {
    defaultLayout() = std::move(fn);
}

RunLoop& RunLoop::main() {
    if (installedLoop) {
        return *installedLoop;
    }
    auto& fallback = fallbackLoop();
    if (!fallback) {
        fallback = std::make_unique<RunLoop>(std::make_shared<RealClock>());
    }
    return *fallback;
}

// Null when no loop is installed and main() has not yet had to create the fallback.
RunLoop* RunLoop::current() {
    return installedLoop ? installedLoop : fallbackLoop().get();
}

void RunLoop::setMain(RunLoop* loop) {
    installedLoop = loop;
}

TimerHandle RunLoop::scheduleTimer(Lifetime& owner, double interval, bool repeats,
                                   std::function<void()> fn) {
    auto state = std::make_shared<detail::TimerState>();
    state->owner = owner.token();
    // Without a function nothing is queued, and the caller gets a handle that is already invalid.
    if (!fn) {
        state->valid = false;
        return TimerHandle(state);
    }
    // A NaN due time would never compare as reached, so NaN is treated like a negative interval:
    // no delay.
    if (std::isnan(interval) || interval < 0) {
        interval = 0;
    }
    // fireDue() divides by the interval of a repeating timer, so it must stay above zero.
    if (repeats) {
        interval = std::max(interval, kMinInterval);
    }
    auto item = std::make_shared<Item>();
    item->kind = Item::Kind::Timer;
    item->owner = state->owner;
    item->due = now() + interval;
    item->interval = interval;
    item->repeats = repeats;
    item->seq = nextSeq_++;
    item->timer = state;
    item->fn = std::move(fn);
    items_.push_back(std::move(item));
    return TimerHandle(state);
}

void RunLoop::performAfter(Lifetime& owner, std::string name, double delay,
                           std::function<void()> fn) {
    if (!fn) {
        return;
    }
    if (std::isnan(delay) || delay < 0) {
        delay = 0;
    }
    auto item = std::make_shared<Item>();
    item->kind = Item::Kind::Delayed;
    item->owner = owner.token();
    item->name = std::move(name);
    item->due = now() + delay;
    item->seq = nextSeq_++;
    item->fn = std::move(fn);
    items_.push_back(std::move(item));
}

// Cancels every delayed call of this owner with exactly this name, not just the first. Items are
// marked and not erased because fireDue() may hold them in its list at this moment. Timers and
// posted calls are left alone.
void RunLoop::cancelPerforms(const Lifetime& owner, std::string_view name) {
    for (auto& item : items_) {
        if (item->kind == Item::Kind::Delayed && item->owner.id() == owner.id() &&
            item->name == name) {
            item->done = true;
        }
    }
}

void RunLoop::cancelPerforms(const Lifetime& owner) {
    for (auto& item : items_) {
        if (item->kind == Item::Kind::Delayed && item->owner.id() == owner.id()) {
            item->done = true;
        }
    }
}

void RunLoop::post(Lifetime& owner, std::function<void()> fn) {
    if (!fn) {
        return;
    }
    auto item = std::make_shared<Item>();
    item->kind = Item::Kind::Posted;
    item->owner = owner.token();
    item->seq = nextSeq_++;
    item->fn = std::move(fn);
    posted_.push_back(std::move(item));
}

void RunLoop::addSource(RunLoopSource* source) {
    // A second add is ignored, so a source is dispatched once a turn. The pointer is not owned: a
    // source must be removed before it is destroyed.
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
        sources_.push_back(source);
    }
}

void RunLoop::removeSource(RunLoopSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

bool RunLoop::anySourceBusy() const {
    return std::any_of(sources_.begin(), sources_.end(),
                       [](const RunLoopSource* s) { return s->busy(); });
}

RunLoopSource* RunLoop::firstBusySource() const {
    for (auto* s : sources_) {
        if (s->busy()) {
            return s;
        }
    }
    return nullptr;
}

void RunLoop::turn() {
    // The hold dispatches nothing; whatever is pending runs after it.
    if (holding()) {
        return;
    }
    // Only what was registered before this turn began may run in it.
    const std::uint64_t limit = nextSeq_;
    sweep();
    if (input_) {
        input_();
    }
    // A dispatch may add or remove sources, so this walks a copy and looks each one up in the
    // current list. One removed by an earlier callback, and perhaps destroyed, is skipped; one
    // just added waits for the next turn.
    const auto sources = sources_;
    for (auto* source : sources) {
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) {
            source->dispatch();
        }
    }
    fireDue(limit);
    runPosted(limit);
    // After the callbacks and before drawing, so the frame shows what they changed.
    if (layout_) {
        layout_();
    } else if (const auto& fallback = defaultLayout()) {
        fallback();
    }
    if (draw_) {
        draw_();
    }
    // Releases what this turn finished or cancelled, along with anything its functions captured.
    sweep();
}

// Gathers the due items first and runs them from that list, since callbacks may append to items_.
// Only items numbered below limit qualify: with a limit of 8, a call scheduled by this turn's
// input handler gets number 8 or more and waits, even if it is already due.
void RunLoop::fireDue(std::uint64_t limit) {
    const double t = now();
    std::vector<std::shared_ptr<Item>> ready;
    for (const auto& item : items_) {
        if (item->seq < limit && item->live() && reached(item->due, t)) {
            ready.push_back(item);
        }
    }
    std::stable_sort(ready.begin(), ready.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (const auto& item : ready) {
        // An earlier callback may have cancelled it or ended its owner.
        if (!item->live()) {
            continue;
        }
        const double fireTime = now();
        // Due time or done flag is updated before the callback runs, so a turn() nested inside it
        // doesn't fire the same tick again.
        if (item->repeats) {
            // Keep the phase; a timer that fell more than one interval behind
            // fires once and skips the ticks it missed.
            double next = item->due + item->interval;
            if (reached(next, fireTime)) {
                // Due at 10 with interval 2 and now 15: 12 is already past, behind is floor(5 / 2)
                // = 2, and next becomes 10 + 3 * 2 = 16. The ticks at 12 and 14 are skipped.
                const double behind = std::floor((fireTime - item->due) / item->interval);
                next = item->due + (behind + 1) * item->interval;
                // Rounding can leave next within kEpsilon of now, which would count as reached
                // again at once.
                while (reached(next, fireTime)) {
                    next += item->interval;
                }
            }
            item->due = next;
        } else {
            item->done = true;
            if (item->timer) {
                item->timer->valid = false;
            }
        }
        // `ready` keeps the item alive even if the callback cancels it.
        item->fn();
    }
}

// Splits the queue before running anything, so a function may post again without changing the list
// being walked. Its new call lands in posted_ and waits for a later turn.
void RunLoop::runPosted(std::uint64_t limit) {
    std::vector<std::shared_ptr<Item>> batch;
    std::vector<std::shared_ptr<Item>> later;
    for (auto& item : posted_) {
        (item->seq < limit ? batch : later).push_back(std::move(item));
    }
    posted_ = std::move(later);
    for (const auto& item : batch) {
        if (item->live()) {
            item->done = true;
            item->fn();
        }
    }
}

void RunLoop::sweep() {
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [](const auto& item) { return !item->live(); }),
                 items_.end());
    posted_.erase(std::remove_if(posted_.begin(), posted_.end(),
                                 [](const auto& item) { return !item->live(); }),
                  posted_.end());
}

void RunLoop::requestStop(int signal) noexcept {
    // 0 means no stop was requested, so a signal of 0 or less is stored as 1. Relaxed order is
    // enough, as no other data is handed over with the number.
    pendingStop.store(signal > 0 ? signal : 1, std::memory_order_relaxed);
}

int RunLoop::stopSignal() noexcept {
    return pendingStop.load(std::memory_order_relaxed);
}

void RunLoop::clearStopForTesting() noexcept {
    pendingStop.store(0, std::memory_order_relaxed);
}

void RunLoop::run() {
    // Forgets an earlier quit(), so calling quit() before run() has no effect. A pending stop is
    // kept and ends the loop before its first turn.
    quit_ = false;
    const bool manual = clock_->isManual();
    while (!quit_ && !stopSignal()) {
        turn();
        if (quit_ || stopSignal()) {
            break;
        }
        // Something can run already, such as a call posted during the turn, so neither sleep nor
        // move the clock.
        if (hasReadyWork()) {
            continue;
        }
        const auto due = nextDue();
        if (manual) {
            // Nothing moves a manual clock but us: jump to the next due item,
            // wait for busy sources, or stop when nothing can ever happen.
            if (auto* busy = firstBusySource()) {
                busy->wait(kIdleSourceWait);
            } else if (due && std::isfinite(*due)) {
                static_cast<ManualClock&>(*clock_).setNow(std::max(*due, now()));
            } else {
                break;
            }
            continue;
        }
        double wait = kRunWait;
        if (due) {
            // An item due in 5 ms shortens the wait to 0.005; one due in a second leaves it at
            // kRunWait.
            wait = std::min(wait, std::max(0.0, *due - now()));
        }
        if (wait <= 0) {
            continue;
        }
        if (auto* busy = firstBusySource()) {
            busy->wait(wait);
        } else {
            sleepReal(wait);
        }
    }
}

bool RunLoop::runUntilIdle(double realTimeLimit) {
    // turn() does nothing during a hold, so looping would only use up the time limit; report the
    // state as it stands.
    if (holding()) {
        return !hasReadyWork() && !anySourceBusy();
    }
    const double start = realSeconds();
    for (;;) {
        turn();
        // Items due later don't count as work here, because this loop never moves the clock to
        // them.
        const bool ready = hasReadyWork();
        auto* busy = firstBusySource();
        if (!ready && (!busy || (heldOnly_ && heldOnly_()))) {
            return true;
        }
        // Checked after the turn, so even a limit of 0 gets one turn.
        if (realSeconds() - start >= realTimeLimit) {
            return false;
        }
        if (!ready && busy) {
            busy->wait(kIdleSourceWait);
        }
    }
}

// One turn is not enough because a call scheduled by a callback waits for the next turn: a chain
// of three zero-delay calls takes three.
int RunLoop::settle() {
    int turns = 0;
    do {
        turn();
        ++turns;
    } while (turns < kSettleTurns && hasReadyWork());
    return turns;
}

void RunLoop::advance(double seconds) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    if (!manual) {
        return;
    }
    if (std::isnan(seconds) || seconds < 0) {
        seconds = 0;
    }
    // From 0 with items due at 1 and 3, advance(2) settles at 0, steps to 1 and settles, finds 3
    // beyond the end, then sets the clock to 2 and settles once more.
    const double end = now() + seconds;
    settle();
    for (;;) {
        const auto due = nextDue();
        if (!due || !reached(*due, end)) {
            break;
        }
        if (*due > now()) {
            manual->setNow(*due);
        } else {
            // Still due after settling: the turn bound stopped a callback
            // loop here; don't spin on it.
            break;
        }
        settle();
    }
    // A callback may have moved the clock past end, for example through sleepFor(), and it must
    // not go back.
    manual->setNow(std::max(end, now()));
    settle();
}

void RunLoop::sleepFor(double seconds) {
    if (std::isnan(seconds) || seconds < 0) {
        seconds = 0;
    }
    // Covers the whole call, so a turn() made from the frame handler returns without dispatching
    // anything.
    Hold hold(*this);
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) {
        manual->setNow(now() + seconds);
        // One frame so animations driven by the clock show where they got to.
        if (holdFrame_) {
            lastHoldFrame_ = realSeconds();
            holdFrame_();
        }
        return;
    }
    const double end = realSeconds() + seconds;
    for (;;) {
        holdFrame();
        const double t = realSeconds();
        if (t >= end || stopSignal()) {
            break;
        }
        // Short naps instead of one long sleep, so a stop request is noticed and the next frame
        // comes on time. The 1 ms floor below keeps an overdue frame from turning this into a busy
        // loop.
        double nap = std::min(end - t, kStopPollInterval);
        if (holdFrame_) {
            nap = std::min(nap, std::max(0.001, lastHoldFrame_ + kFrameInterval - t));
        }
        sleepReal(nap);
    }
}

void RunLoop::holdFrame() {
    if (!holdFrame_) {
        return;
    }
    const double t = realSeconds();
    if (t - lastHoldFrame_ < kFrameInterval) {
        return;
    }
    // Stored before drawing, so the interval runs from the start of one frame to the start of the
    // next, however long drawing takes.
    lastHoldFrame_ = t;
    holdFrame_();
}

// Searches the whole list because items_ is in scheduling order, not due order. The result may lie
// in the past for an overdue item. Posted calls have no due time and are not covered;
// hasReadyWork() reports those.
std::optional<double> RunLoop::nextDue() const {
    std::optional<double> best;
    for (const auto& item : items_) {
        if (item->live() && (!best || item->due < *best)) {
            best = item->due;
        }
    }
    return best;
}

// Applies no seq limit, unlike a turn, so work scheduled during the last turn counts and brings on
// another one.
bool RunLoop::hasReadyWork() const {
    if (std::any_of(posted_.begin(), posted_.end(),
                    [](const auto& item) { return item->live(); })) {
        return true;
    }
    const double t = now();
    return std::any_of(items_.begin(), items_.end(),
                       [t](const auto& item) { return item->live() && reached(item->due, t); });
}

} // namespace zarvo::platform::foundation
