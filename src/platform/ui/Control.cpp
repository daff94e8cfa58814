/*
 * Keeps a list of actions and runs the ones registered for an event. The touch methods move the
 * tracking and highlight state, and a lift inside the bounds of an enabled control ends in
 * sendActions. An entry whose owner's Lifetime has ended may stay in the list, but lookups and
 * sends pass over it until the next addTarget sweeps it out.
 */
#include "platform/ui/Control.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<Control> Control::make(Rect frame) {
    // The constructor is protected, so std::make_shared could not reach it.
    return std::shared_ptr<Control>(new Control(frame));
}

void Control::setEnabled(bool e) {
    enabled_ = e;
    if (!e) {
        // Disabling in mid-touch also drops the tracking, so later moves of the same finger no
        // longer highlight.
        highlighted_ = false;
        tracking_ = false;
    }
    setNeedsDisplay();
}

void Control::prune() {
    actions_.erase(
        std::remove_if(actions_.begin(), actions_.end(), [](const Action& a) { return !a.live(); }),
        actions_.end());
}

void Control::addTarget(const void* target, std::string action, ControlEvent event,
                        foundation::Lifetime& owner, Handler handler) {
    prune();
    // An empty std::function would throw when called. For a triple already present the first
    // handler stays and the new one is dropped.
    if (!handler || hasTarget(target, action, event)) {
        return;
    }
    actions_.push_back(
        Action{nextId_++, target, std::move(action), event, owner.token(), std::move(handler)});
}

void Control::removeTarget(const void* target, std::string_view action, ControlEvent event) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [&](const Action& a) {
                                      return a.target == target && a.action == action &&
                                             a.event == event;
                                  }),
                   actions_.end());
}

void Control::removeTarget(const void* target) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [&](const Action& a) { return a.target == target; }),
                   actions_.end());
}

bool Control::hasTarget(const void* target, std::string_view action, ControlEvent event) const {
    return std::any_of(actions_.begin(), actions_.end(), [&](const Action& a) {
        return a.live() && a.target == target && a.action == action && a.event == event;
    });
}

std::size_t Control::targetCount(ControlEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(actions_.begin(), actions_.end(),
                      [&](const Action& a) { return a.live() && a.event == event; }));
}

void Control::sendActions(ControlEvent event) {
    // A handler may drop the last reference to this control, or change the list.
    auto keep = weak_from_this().lock();
    // Ids are gathered first, so an action added by a handler waits for the next send.
    std::vector<std::uint64_t> ids;
    for (const auto& a : actions_) {
        if (a.event == event) {
            ids.push_back(a.id);
        }
    }
    for (auto id : ids) {
        // Looked up afresh each time because a handler can shift or reallocate the vector. With
        // ids 1, 2 and 3, if 1 removes 2, then 2 is not found and 3 still runs.
        auto it = std::find_if(actions_.begin(), actions_.end(),
                               [id](const Action& a) { return a.id == id; });
        if (it == actions_.end() || !it->live()) {
            continue;
        }
        Handler handler = it->handler; // the entry may go while it runs
        handler(*this);
    }
}

void Control::touchBegan(Point) {
    tracking_ = enabled_;
    setHighlighted(enabled_);
    setNeedsDisplay();
}

void Control::touchMoved(Point p) {
    // False after a cancel or a touch begun while disabled, so such a drag never lights the
    // control.
    if (tracking_) {
        setHighlighted(bounds().contains(p));
    }
    setNeedsDisplay();
}

void Control::touchEnded(Point p) {
    // No touchBegan needed: a tap may arrive as a lone touchEnded.
    tracking_ = false;
    setHighlighted(false);
    if (enabled_ && bounds().contains(p)) {
        sendActions(ControlEvent::TouchUpInside);
    }
    setNeedsDisplay();
}

void Control::touchCancelled() {
    tracking_ = false;
    setHighlighted(false);
    setNeedsDisplay();
}

} // namespace zarvo::platform::ui
