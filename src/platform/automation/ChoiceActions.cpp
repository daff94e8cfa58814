/*
 * Works pickers, segmented controls, switches and toolbar items by outlet name, quoted text or
 * title, and answers with an ActionResult whose error names the view and the cause. A target is
 * looked up and cast by findAs, a point in window coordinates is worked out from its bounds,
 * missReason judges that point, and only then does touchAt send the touch. The picker shares the
 * check but has its row set directly, and a toolbar item's button goes to tapView instead. Nothing
 * is remembered between calls, so each one looks its target up afresh.
 */
#include "platform/automation/ChoiceActions.h"

#include "platform/automation/ViewQuery.h"
#include "platform/ui/Button.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"

#include <string>

namespace zarvo::platform::automation {

namespace {

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Why a touch at `point` (window coordinates) would miss the view, or "".
std::string missReason(const ui::Window& window, const ui::ViewPtr& view, ui::Point point) {
    // Visibility comes before the hit-test so that a hidden view is reported with its own cause,
    // not as covered by whatever lies at the point.
    if (!isVisible(*view)) {
        return describe(*view) + " is not visible: " + invisibleReason(*view);
    }
    ui::ViewPtr hit = window.hitTest(point);
    if (!hit) {
        return describe(*view) + " does not take touches";
    }
    // A hit on the view or on something inside it counts as reaching it. A hit on its superview or
    // on a sibling does not, and is reported as covering it.
    if (hit != view && !hit->isDescendantOf(view.get())) {
        return describe(*view) + " is covered by " + describe(*hit);
    }
    // Being disabled is tested last, so a control that is both covered and disabled is reported as
    // covered. Views that are not controls give a null cast and skip the test.
    if (auto* control = dynamic_cast<ui::Control*>(view.get()); control && !control->enabled()) {
        return describe(*view) + " is disabled";
    }
    return "";
}

// A touch at a point of the window, on whatever the window's hit-test gives there.
void touchAt(ui::Window& window, ui::Point point) {
    // The receiver is used without a null check, so callers must first get an empty missReason for
    // this same point. The conversion starts from the alert layer, which takes that layer's
    // coordinates to be the window's.
    ui::ViewPtr receiver = window.hitTest(point);
    const ui::Point at = window.alertLayer()->convertPoint(point, receiver.get());
    receiver->touchBegan(at);
    receiver->touchEnded(at);
}

// A null result means error has been filled in, either with why nothing was found or with the type
// mismatch. On success error is left as it was.
template <typename T>
std::shared_ptr<T> findAs(const ui::Window& window, std::string_view target, const char* kind,
                          std::string& error) {
    auto view = findView(window, target);
    if (!view) {
        error = notFoundReason(window, target);
        return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<T>(view);
    if (!typed) {
        error = describe(*view) + " is not a " + kind;
    }
    return typed;
}

} // namespace

ActionResult pickRow(ui::Window& window, std::string_view pickerTarget, int component, int row) {
    std::string error;
    auto picker = findAs<ui::PickerView>(window, pickerTarget, "picker", error);
    if (!picker) {
        return ActionResult::failure(error);
    }
    const ui::Rect b = picker->bounds();
    // The centre of the picker only proves that a finger could reach it; no touch is sent there.
    if (auto why = missReason(window, picker, picker->convertPoint({b.midX(), b.midY()}, nullptr));
        !why.empty()) {
        return ActionResult::failure(why);
    }
    const int components = picker->numberOfComponents();
    // The component is checked before it is used to ask for the row count. With 3 components, 0 to
    // 2 pass, and -1 or 3 fails.
    if (component < 0 || component >= components) {
        return ActionResult::failure(describe(*picker) + " has no component " +
                                     std::to_string(component) + " (it has " +
                                     std::to_string(components) + ")");
    }
    const int rows = picker->numberOfRows(component);
    if (row < 0 || row >= rows) {
        return ActionResult::failure(describe(*picker) + " has no row " + std::to_string(row) +
                                     " in component " + std::to_string(component) + " (it has " +
                                     std::to_string(rows) + ")");
    }
    // The picker takes the row first and the component second, the reverse of this function's own
    // parameters. Both are ints, so a swap would compile.
    picker->pickRow(row, component);
    return ActionResult::success();
}

ActionResult tapSegment(ui::Window& window, std::string_view target, int index) {
    std::string error;
    auto control = findAs<ui::SegmentedControl>(window, target, "segmented control", error);
    if (!control) {
        return ActionResult::failure(error);
    }
    // The index is checked first because segmentRect is asked for that very segment.
    if (index < 0 || index >= control->numberOfSegments()) {
        return ActionResult::failure(describe(*control) + " has no segment " +
                                     std::to_string(index) + " (it has " +
                                     std::to_string(control->numberOfSegments()) + ")");
    }
    const ui::Rect r = control->segmentRect(index);
    // The segment's own centre is aimed at, not the control's: a segment at x 100 that is 50 wide
    // is touched at x 125.
    const ui::Point local{r.midX(), r.midY()};
    const ui::Point point = control->convertPoint(local, nullptr);
    if (auto why = missReason(window, control, point); !why.empty()) {
        return ActionResult::failure(why);
    }
    // The touch goes where the window sends it (the control, or a view inside it).
    touchAt(window, point);
    return ActionResult::success();
}

ActionResult tapSegment(ui::Window& window, std::string_view target, std::string_view title) {
    std::string error;
    auto control = findAs<ui::SegmentedControl>(window, target, "segmented control", error);
    if (!control) {
        return ActionResult::failure(error);
    }
    std::string seen;
    for (int i = 0; i < control->numberOfSegments(); ++i) {
        // Titles must match exactly, and the first of several equal titles wins. The index
        // overload then repeats the lookup and does the range and touch checks.
        if (control->titleForSegment(i) == title) {
            return tapSegment(window, target, i);
        }
        seen += (seen.empty() ? "" : ", ") + inQuotes(control->titleForSegment(i));
    }
    return ActionResult::failure(describe(*control) + " has no segment " + inQuotes(title) +
                                 " (segments: " + seen + ")");
}

ActionResult setSwitch(ui::Window& window, std::string_view target, bool on) {
    std::string error;
    auto control = findAs<ui::Switch>(window, target, "switch", error);
    if (!control) {
        return ActionResult::failure(error);
    }
    const ui::Rect b = control->bounds();
    const ui::Point point = control->convertPoint({b.midX(), b.midY()}, nullptr);
    // Reachability is checked before the state, so a covered or disabled switch fails even when it
    // already has the wanted value.
    if (auto why = missReason(window, control, point); !why.empty()) {
        return ActionResult::failure(why);
    }
    if (control->isOn() != on) {
        touchAt(window, point);
    }
    return ActionResult::success();
}

ActionResult tapBarItem(ui::Window& window, std::string_view title) {
    std::string seen;
    for (const auto& view : allVisible(window)) {
        auto toolbar = std::dynamic_pointer_cast<ui::Toolbar>(view);
        if (!toolbar) {
            continue;
        }
        // The first toolbar in allVisible's order that has the title decides the result; if its
        // item has no button the search ends there, without trying later toolbars.
        if (auto item = toolbar->itemWithTitle(title)) {
            if (auto button = item->button()) {
                return tapView(window, button);
            }
            return ActionResult::failure("the toolbar item " + inQuotes(title) + " has no button");
        }
        for (const auto& item : toolbar->items()) {
            // Spaces are left out of the list, so the error offers only items that could be named.
            if (!item->isSpace()) {
                seen += (seen.empty() ? "" : ", ") + inQuotes(item->title());
            }
        }
    }
    return ActionResult::failure("no visible toolbar has the item " + inQuotes(title) +
                                 (seen.empty() ? std::string() : " (items: " + seen + ")"));
}

} // namespace zarvo::platform::automation
