#pragma once

#include "platform/ui/View.h"

#include <string>
#include <string_view>

namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::automation {

// The outcome of an action: ok, or why a person's attempt would have failed.
struct ActionResult {
    bool ok = true;
    std::string error;

    static ActionResult success() { return {}; }
    static ActionResult failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// What a person does, through the window's own touch dispatch: the view is
// found (ViewQuery), the touch goes to the centre of it in window coordinates
// and reaches whatever the window's hit-test gives there. So a tap fails
// where a person's would: the view is covered, its screen is locked
// (interaction off on an ancestor), or it is a disabled control.
// A target is an outlet name or a quoted visible text.
// Seen as the script runner counts it: visible, and a tap at its centre
// would reach it, so not covered by another view and its screen not locked.
// A view that lets touches through (a label) needs only nothing in front of
// it; a disabled control is seen, though a tap on it fails.
ui::ViewPtr findSeen(const ui::Window& window, std::string_view target);
// Why findSeen found nothing: not there, not visible, covered or locked.
std::string notSeenReason(const ui::Window& window, std::string_view target);

ActionResult tap(ui::Window& window, std::string_view target);
ActionResult tapView(ui::Window& window, const ui::ViewPtr& view);

// Taps the field to focus it, then types into whatever took the focus.
ActionResult type(ui::Window& window, std::string_view target, std::string_view text);
// Return on the focused field or text view.
ActionResult pressReturn();
// Return on the target's keyboard: the target is tapped to take the focus first when it has not.
ActionResult pressReturn(ui::Window& window, std::string_view target);

// A person's drag on the target's nearest scroll view (the target itself or
// one around it) that moves its content offset by (dx, dy) points (the finger
// moves the other way): will-begin-dragging, the move, the paging snap,
// did-end-decelerating. Fails when nothing around the target scrolls, or the
// scroll view is hidden or covered.
ActionResult scroll(ui::Window& window, std::string_view target, float dx, float dy);

// motionBegan then motionEnded with the kind "shake".
ActionResult shake(ui::Window& window);

// Taps the button with that title, or at that index (the one its delegate
// hears), on the top alert / top action sheet.
ActionResult alertTap(ui::Window& window, std::string_view title);
ActionResult sheetTap(ui::Window& window, std::string_view title);
ActionResult alertTap(ui::Window& window, int index);
ActionResult sheetTap(ui::Window& window, int index);

// The seen target shows exactly `text`.
ActionResult expectText(const ui::Window& window, std::string_view target, std::string_view text);

// The visible views, one line each, indented by depth under their layer:
// class, outlet name, frame (in its superview), text, image name, and
// "visible" or "out of sight" (scrolled or clipped away, outside the window).
std::string dump(const ui::Window& window);

} // namespace zarvo::platform::automation
