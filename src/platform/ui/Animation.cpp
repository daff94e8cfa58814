/*
 * Animates view properties by comparing their values before and after a block of changes. Opening
 * a block records the views in every window; the changes then set the real values at once, and
 * committing starts an animation for each recorded view whose values differ. No timer moves
 * anything: the presentation functions mix the old and new values by the clock whenever they are
 * asked. Open blocks form a stack and the setters act on the innermost one. All of this lives in
 * one static State without locking, so calls belong on a single thread.
 */
#include "platform/ui/Animation.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace zarvo::platform::ui {

namespace {

// The properties that can animate. A new one also needs a place in modelState, shownState and
// differs, plus a presentation function that reads it.
struct ViewState {
    Rect frame;
    float alpha = 1;
    AffineTransform transform;
    Color background;
};

ViewState modelState(const View& v) {
    return ViewState{v.frame(), v.alpha(), v.transform(), v.backgroundColor()};
}

// Two states are needed: model tells whether the block changed the view, while shown is where the
// new animation starts, so a view caught in mid-flight goes on from where it was drawn.
struct Snapshot {
    std::weak_ptr<View> view;
    ViewState model;
    ViewState shown; // what was drawn at that moment
};

// A view has at most one of these, covering all its properties with one start, duration and curve.
struct Running {
    std::weak_ptr<View> view;
    ViewState from;
    ViewState to;
    double start = 0;
    double duration = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
};

struct RunningTransition {
    std::weak_ptr<View> container;
    AnimationTransition kind = AnimationTransition::None;
    double start = 0;
    double duration = 0;
};

struct Block {
    std::string kind;
    double duration = Animation::kDefaultDuration;
    double delay = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    AnimationTransition transition = AnimationTransition::None;
    std::weak_ptr<View> container;
    std::function<void()> completion;
    foundation::Lifetime* owner = nullptr; // read only while ownerToken is alive
    foundation::Lifetime::Token ownerToken;
    std::unordered_map<const View*, Snapshot> before;
};

// The maps are keyed by address, and a new view may get the address of a destroyed one. Each entry
// therefore carries a weak pointer, which must still lead to the key before the entry is used.
struct State {
    std::vector<AnimationRecord> log;
    std::vector<Block> open;
    std::unordered_map<const View*, Running> running;
    std::unordered_map<const View*, RunningTransition> transitions;
};

State& state() {
    static State s;
    return s;
}

double now() {
    return foundation::RunLoop::main().now();
}

double eased(double t, AnimationCurve curve) {
    // Before a delayed start t is negative and becomes 0, which holds the view at its old state.
    // At t = 0.25, EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut 0.15625.
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
    case AnimationCurve::Linear:
        return t;
    case AnimationCurve::EaseIn:
        return t * t;
    case AnimationCurve::EaseOut:
        return t * (2 - t);
    case AnimationCurve::EaseInOut:
        break;
    }
    return t * t * (3 - 2 * t);
}

float mix(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}

Rect mix(const Rect& a, const Rect& b, double t) {
    return Rect(mix(a.x(), b.x(), t), mix(a.y(), b.y(), t), mix(a.width(), b.width(), t),
                mix(a.height(), b.height(), t));
}

AffineTransform mix(const AffineTransform& a, const AffineTransform& b, double t) {
    return {mix(a.a, b.a, t), mix(a.b, b.b, t),   mix(a.c, b.c, t),
            mix(a.d, b.d, t), mix(a.tx, b.tx, t), mix(a.ty, b.ty, t)};
}

Color mix(const Color& a, const Color& b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// The running animation of a view, while it lasts and the view lives.
const Running* runningFor(const View& v) {
    auto& running = state().running;
    if (running.empty()) {
        return nullptr; // the usual case, asked for every view drawn or marked
    }
    auto it = running.find(&v);
    if (it == running.end()) {
        return nullptr;
    }
    // Finished and orphaned entries are dropped on lookup. The end time itself counts as finished,
    // so from then on the model's value is used.
    if (it->second.view.lock().get() != &v || now() >= it->second.start + it->second.duration) {
        running.erase(it);
        return nullptr;
    }
    return &it->second;
}

double progressOf(const Running& r) {
    // Avoids a division by zero and puts the view straight at its target.
    if (r.duration <= 0) {
        return 1;
    }
    return eased((now() - r.start) / r.duration, r.curve);
}

// One property as drawn: on its way while an animation towards the model's
// value runs, else the model's value.
template <class T> T presented(const View& v, const T& model, T ViewState::*property) {
    const Running* r = runningFor(v);
    // If the value was set again outside a block, it no longer equals the target and applies at
    // once: with alpha on its way from 0 to 1, setting it to 0.5 draws 0.5. The view's other
    // properties keep animating.
    if (!r || !(model == r->to.*property)) {
        return model;
    }
    return mix(r->from.*property, r->to.*property, progressOf(*r));
}

ViewState shownState(const View& v) {
    return ViewState{Animation::presentationFrame(v), Animation::presentationAlpha(v),
                     Animation::presentationTransform(v),
                     Animation::presentationBackgroundColor(v)};
}

void collect(const std::shared_ptr<View>& v, std::unordered_map<const View*, Snapshot>& out) {
    // The first record of a view wins. When a container is collected again later in the block, its
    // values from the opening are kept, and changes made since then still count.
    if (!v || out.count(v.get())) {
        return;
    }
    out.emplace(v.get(), Snapshot{v, modelState(*v), shownState(*v)});
    for (const auto& sub : v->subviews()) {
        collect(sub, out);
    }
}

std::unordered_map<const View*, Snapshot> snapshot(const std::shared_ptr<View>& extra) {
    std::unordered_map<const View*, Snapshot> out;
    for (auto* w : Window::allWindows()) {
        for (const auto& layer : w->layers()) {
            collect(layer, out);
        }
    }
    // A transition's container may not be in a window yet; null is accepted and adds nothing.
    collect(extra, out);
    return out;
}

bool differs(const ViewState& a, const ViewState& b) {
    return !(a.frame == b.frame) || a.alpha != b.alpha || !(a.transform == b.transform) ||
           !(a.background == b.background);
}

void commit(Block block) {
    auto& s = state();
    double start = now() + block.delay;
    auto container = block.container.lock();
    bool recorded = false;
    for (auto& [key, snap] : block.before) {
        auto view = snap.view.lock();
        if (!view || view.get() != key) {
            continue;
        }
        ViewState to = modelState(*view);
        // Compares model with model, not with what is drawn, so a view that is still moving but
        // was not touched in this block keeps its earlier animation.
        if (!differs(snap.model, to)) {
            continue;
        }
        // Replaces the view's whole animation. If its frame is still moving when a block changes
        // only alpha, the frame also restarts from its drawn position and takes this block's
        // duration and curve.
        s.running[key] = Running{view, snap.shown, to, start, block.duration, block.curve};
        s.log.push_back(AnimationRecord{block.kind, block.duration, AnimationTransition::None,
                                        view->name(), start});
        recorded = true;
    }
    if (block.transition != AnimationTransition::None && container) {
        s.transitions[container.get()] =
            RunningTransition{container, block.transition, start, block.duration};
        s.log.push_back(AnimationRecord{"transition", block.duration, block.transition,
                                        container->name(), start});
        recorded = true;
    }
    // A block that changed nothing still leaves one record, with an empty view name, so the log
    // shows that it was committed.
    if (!recorded) {
        s.log.push_back(
            AnimationRecord{block.kind, block.duration, AnimationTransition::None, "", start});
    }
    // The token is checked before owner is followed, as the owner may have gone since the block
    // was opened. The completion does not depend on recorded: it is scheduled even if no view
    // changed.
    if (!block.completion || !block.owner || !block.ownerToken.alive()) {
        return;
    }
    foundation::RunLoop::main().performAfter(*block.owner, "ui.animation.completion",
                                             std::max(0.0, block.delay + block.duration),
                                             std::move(block.completion));
}

void open(std::string kind, const std::shared_ptr<View>& container) {
    Block b;
    b.kind = kind.empty() ? "block" : std::move(kind);
    b.container = container;
    // The snapshot has to be taken before any change is made, since whatever is set earlier would
    // count as the old state and not animate.
    b.before = snapshot(container);
    state().open.push_back(std::move(b));
}

Block* innermost() {
    auto& open = state().open;
    return open.empty() ? nullptr : &open.back();
}

// Applies to the innermost block; with none open the completion is dropped.
void setCompletion(std::function<void()> completion, foundation::Lifetime& owner) {
    if (auto* b = innermost()) {
        b->completion = std::move(completion);
        b->owner = &owner;
        b->ownerToken = owner.token();
    }
}

} // namespace

// Opens a block, sets it up and commits it around the changes. As commitAnimations closes the
// innermost block, changes must commit every block it begins, or the wrong one is closed here.
void Animation::animate(double duration, const std::function<void()>& changes) {
    open("block", nullptr);
    setAnimationDuration(duration);
    if (changes) {
        changes();
    }
    commitAnimations();
}

void Animation::animate(double duration, const std::function<void()>& changes,
                        std::function<void()> completion, foundation::Lifetime& owner) {
    open("block", nullptr);
    setAnimationDuration(duration);
    // Set before the changes run, while this block is certainly the innermost.
    setCompletion(std::move(completion), owner);
    if (changes) {
        changes();
    }
    commitAnimations();
}

void Animation::transition(View& container, AnimationTransition kind, double duration,
                           const std::function<void()>& changes) {
    // Unlike shared_from_this, this yields null instead of throwing when no shared_ptr owns the
    // container. The transition is then left out at commit, while changed properties still
    // animate.
    auto shared = container.weak_from_this().lock();
    open("transition", shared);
    setAnimationDuration(duration);
    if (auto* b = innermost()) {
        b->transition = kind;
    }
    if (changes) {
        changes();
    }
    commitAnimations();
}

void Animation::transition(View& container, AnimationTransition kind, double duration,
                           const std::function<void()>& changes, std::function<void()> completion,
                           foundation::Lifetime& owner) {
    auto shared = container.weak_from_this().lock();
    open("transition", shared);
    setAnimationDuration(duration);
    if (auto* b = innermost()) {
        b->transition = kind;
    }
    setCompletion(std::move(completion), owner);
    if (changes) {
        changes();
    }
    commitAnimations();
}

void Animation::beginAnimations(std::string name) {
    open(std::move(name), nullptr);
}

void Animation::setAnimationDuration(double seconds) {
    if (auto* b = innermost()) {
        // Negative times become zero, so an animation can't end before it starts.
        b->duration = std::max(0.0, seconds);
    }
}

void Animation::setAnimationDelay(double seconds) {
    if (auto* b = innermost()) {
        b->delay = std::max(0.0, seconds);
    }
}

void Animation::setAnimationCurve(AnimationCurve curve) {
    if (auto* b = innermost()) {
        b->curve = curve;
    }
}

void Animation::setAnimationTransition(AnimationTransition kind, View* container, bool) {
    auto* b = innermost();
    if (!b || !container) {
        return;
    }
    b->transition = kind;
    auto shared = container->weak_from_this().lock();
    b->container = shared;
    // The container may lie outside every window: take it in as it was.
    collect(shared, b->before);
}

void Animation::setAnimationCompletion(foundation::Lifetime& owner, std::function<void()> fn) {
    setCompletion(std::move(fn), owner);
}

void Animation::commitAnimations() {
    auto& open = state().open;
    if (open.empty()) {
        return;
    }
    // Taken off the stack first, which makes the enclosing block the innermost again. That block's
    // snapshot is older and also sees the inner changes: if the inner one took alpha from 1 to 0,
    // the outer commit finds the same difference and replaces the animation with its own timing.
    Block b = std::move(open.back());
    open.pop_back();
    commit(std::move(b));
}

bool Animation::inAnimationBlock() {
    return !state().open.empty();
}

Rect Animation::presentationFrame(const View& v) {
    return presented(v, v.frame(), &ViewState::frame);
}

float Animation::presentationAlpha(const View& v) {
    return presented(v, v.alpha(), &ViewState::alpha);
}

AffineTransform Animation::presentationTransform(const View& v) {
    return presented(v, v.transform(), &ViewState::transform);
}

Color Animation::presentationBackgroundColor(const View& v) {
    return presented(v, v.backgroundColor(), &ViewState::background);
}

bool Animation::isAnimating(const View& v) {
    return runningFor(v) != nullptr || presentationTransition(v).has_value();
}

std::optional<Animation::TransitionState> Animation::presentationTransition(const View& container) {
    auto& transitions = state().transitions;
    if (transitions.empty()) {
        return std::nullopt;
    }
    auto it = transitions.find(&container);
    if (it == transitions.end()) {
        return std::nullopt;
    }
    const auto& t = it->second;
    double end = t.start + t.duration;
    if (t.container.lock().get() != &container || now() >= end) {
        transitions.erase(it);
        return std::nullopt;
    }
    // Progress is linear, as transitions store no curve: 0.2 seconds into a duration of 0.5 gives
    // 0.4. During a delay the clamp holds it at 0.
    double progress = t.duration > 0 ? std::clamp((now() - t.start) / t.duration, 0.0, 1.0) : 1.0;
    return TransitionState{t.kind, progress};
}

// Clears out finished entries while gathering the live ones. A view with both a property animation
// and a transition appears twice in the result, and the returned pointers keep the views alive as
// long as the caller holds them.
std::vector<std::shared_ptr<View>> Animation::animatingViews() {
    std::vector<std::shared_ptr<View>> out;
    auto& s = state();
    if (s.running.empty() && s.transitions.empty()) {
        return out;
    }
    const double t = now();
    std::erase_if(s.running, [&](const auto& entry) {
        auto view = entry.second.view.lock();
        // A destroyed view locks to null, which can't equal the key, so this test also removes
        // dead entries.
        if (view.get() != entry.first || t >= entry.second.start + entry.second.duration) {
            return true;
        }
        out.push_back(std::move(view));
        return false;
    });
    std::erase_if(s.transitions, [&](const auto& entry) {
        auto view = entry.second.container.lock();
        if (view.get() != entry.first || t >= entry.second.start + entry.second.duration) {
            return true;
        }
        out.push_back(std::move(view));
        return false;
    });
    return out;
}

// Returns the live log, not a copy: later commits add to it and may move its records, so don't
// keep references to single entries.
const std::vector<AnimationRecord>& Animation::log() {
    return state().log;
}

void Animation::clearLog() {
    state().log.clear();
}

// Open blocks are discarded without being committed. Completions already handed to the run loop
// are not withdrawn here.
void Animation::resetForTesting() {
    auto& s = state();
    s.log.clear();
    s.open.clear();
    s.running.clear();
    s.transitions.clear();
}

} // namespace zarvo::platform::ui
