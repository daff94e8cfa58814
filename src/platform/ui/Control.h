#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

enum class ControlEvent {
    TouchUpInside,
    ValueChanged,
    EditingDidBegin,
    EditingDidEnd,
    EditingDidEndOnExit
};

// A view that sends actions to targets per event. Adding the same (target,
// action, event) twice changes nothing; different pairs fire in the order
// added. Removals are exact.
class Control : public View {
public:
    using Handler = std::function<void(Control& sender)>;

    static std::shared_ptr<Control> make(Rect frame = {});
    const char* className() const override { return "Control"; }
    bool handlesTouches() const override { return true; }

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    bool selected() const { return selected_; }
    virtual void setSelected(bool s) {
        selected_ = s;
        setNeedsDisplay();
    }
    bool highlighted() const { return highlighted_; }
    virtual void setHighlighted(bool h) {
        highlighted_ = h;
        setNeedsDisplay();
    }

    // The handler runs only while the owner's Lifetime lasts; screens pass
    // their own (a control targeting itself its own), so nothing reaches a
    // destroyed target.
    void addTarget(const void* target, std::string action, ControlEvent event,
                   foundation::Lifetime& owner, Handler handler);
    void removeTarget(const void* target, std::string_view action, ControlEvent event);
    void removeTarget(const void* target);
    bool hasTarget(const void* target, std::string_view action, ControlEvent event) const;
    // Number of live (target, action) pairs for the event.
    std::size_t targetCount(ControlEvent event) const;

    // Runs the event's handlers in the order added; one removed meanwhile is skipped.
    void sendActions(ControlEvent event);

    // Touch tracking: highlighted while the finger is inside; a lift inside
    // sends touch-up-inside when enabled.
    void touchBegan(Point p) override;
    void touchMoved(Point p) override;
    void touchEnded(Point p) override;
    void touchCancelled() override;

protected:
    explicit Control(Rect frame = {}) : View(frame) {}

private:
    struct Action {
        std::uint64_t id = 0;
        const void* target = nullptr;
        std::string action;
        ControlEvent event = ControlEvent::TouchUpInside;
        foundation::Lifetime::Token owner;
        Handler handler;
        bool live() const { return owner.alive(); }
    };
    void prune();

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    std::vector<Action> actions_;
    std::uint64_t nextId_ = 1;
};

using ControlPtr = std::shared_ptr<Control>;

} // namespace zarvo::platform::ui
