#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class View;

enum class AnimationTransition { None, FlipFromLeft, FlipFromRight, CurlUp, CurlDown };
enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

// One started animation, as tests see it: one record per view whose frame,
// alpha, transform or background changed (or one with no view name when
// nothing did); a transition gives one record for its container.
struct AnimationRecord {
    std::string kind; // "block", "transition", or the name given to beginAnimations
    double duration = 0;
    AnimationTransition transition = AnimationTransition::None;
    std::string viewName;
    double startTime = 0;
};

// Block animations. Changes take their final model values at once; what is
// drawn moves from the old values to the new over the duration by the clock
// (presentation*), and the completion runs on the run loop after the duration
// under the caller's Lifetime, which every completion must name. The changes are found by comparing
// every view in the live windows (and the transition's container) before and after.
class Animation {
public:
    static constexpr double kDefaultDuration = 0.2;

    static void animate(double duration, const std::function<void()>& changes);
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void()> completion, foundation::Lifetime& owner);
    static void animate(const std::function<void()>& changes) {
        animate(kDefaultDuration, changes);
    }
    // Subview changes inside apply at once; the renderer draws the effect.
    static void transition(View& container, AnimationTransition kind, double duration,
                           const std::function<void()>& changes);
    static void transition(View& container, AnimationTransition kind, double duration,
                           const std::function<void()>& changes, std::function<void()> completion,
                           foundation::Lifetime& owner);

    // The begin/commit form; the settings apply to the innermost open block.
    static void beginAnimations(std::string name = {});
    static void setAnimationDuration(double seconds);
    static void setAnimationDelay(double seconds);
    static void setAnimationCurve(AnimationCurve curve);
    static void setAnimationTransition(AnimationTransition kind, View* container, bool cache);
    static void setAnimationBeginsFromCurrentState(bool) {}
    static void setAnimationCompletion(foundation::Lifetime& owner, std::function<void()> fn);
    static void commitAnimations();
    static bool inAnimationBlock();

    // What the renderer draws now: the model value, or the value on its way there.
    static Rect presentationFrame(const View& v);
    static float presentationAlpha(const View& v);
    static AffineTransform presentationTransform(const View& v);
    static Color presentationBackgroundColor(const View& v);
    static bool isAnimating(const View& v);
    struct TransitionState {
        AnimationTransition kind = AnimationTransition::None;
        double progress = 0; // 0..1
    };
    // A transition running on the container, if any.
    static std::optional<TransitionState> presentationTransition(const View& container);
    // The live views drawn differently as the clock moves: those with a running
    // animation or transition (a delayed one included).
    static std::vector<std::shared_ptr<View>> animatingViews();

    static const std::vector<AnimationRecord>& log();
    static void clearLog();
    // Drops the log, open blocks and running presentations.
    static void resetForTesting();
};

} // namespace zarvo::platform::ui
