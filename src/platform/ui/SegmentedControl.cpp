/*
 * Keeps a row of titles and one selected index, and turns taps into selection changes. A tap runs
 * from touchEnded through segmentAt to setSelectedSegmentIndex, so a tap and a set from code share
 * one path that ends in sendActions. Edits to the titles shift or clear the index, so it stays
 * with its title or becomes kNoSegment; they send no event.
 */
#include "platform/ui/SegmentedControl.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

std::shared_ptr<SegmentedControl> SegmentedControl::make(Rect frame,
                                                         std::vector<std::string> titles) {
    return std::shared_ptr<SegmentedControl>(new SegmentedControl(frame, std::move(titles)));
}

SegmentedControl::SegmentedControl(Rect frame, std::vector<std::string> titles)
    : Control(frame), titles_(std::move(titles)) {}

std::string SegmentedControl::titleForSegment(int index) const {
    if (index < 0 || index >= numberOfSegments()) {
        return "";
    }
    return titles_[static_cast<std::size_t>(index)];
}

void SegmentedControl::setTitle(std::string title, int index) {
    setNeedsDisplay();
    if (index < 0 || index >= numberOfSegments()) {
        return;
    }
    titles_[static_cast<std::size_t>(index)] = std::move(title);
}

void SegmentedControl::insertSegment(std::string title, int index, bool) {
    index = std::clamp(index, 0, numberOfSegments());
    titles_.insert(titles_.begin() + index, std::move(title));
    // With A and B shown and B selected (1), an insert at 1 gives A, new, B and moves the
    // selection to 2. With nothing selected, -1 is below any clamped index and stays.
    if (selected_ >= index) {
        ++selected_;
    }
    setNeedsDisplay();
}

void SegmentedControl::removeSegment(int index, bool) {
    setNeedsDisplay();
    if (index < 0 || index >= numberOfSegments()) {
        return;
    }
    titles_.erase(titles_.begin() + index);
    if (selected_ == index) {
        selected_ = kNoSegment;
    } else if (selected_ > index) {
        --selected_;
    }
}

void SegmentedControl::removeAllSegments() {
    titles_.clear();
    selected_ = kNoSegment;
    setNeedsDisplay();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    selected_ = index >= 0 && index < numberOfSegments() ? index : kNoSegment;
    // The new index is stored first, so a handler that reads it back sees the new value.
    sendActions(ControlEvent::ValueChanged);
    setNeedsDisplay();
}

Rect SegmentedControl::segmentRect(int index) const {
    const int n = numberOfSegments();
    if (index < 0 || index >= n) {
        return {};
    }
    const float w = bounds().width() / static_cast<float>(n);
    return {w * static_cast<float>(index), 0, w, bounds().height()};
}

int SegmentedControl::segmentAt(Point p) const {
    const int n = numberOfSegments();
    if (n == 0 || !bounds().contains(p) || bounds().width() <= 0) {
        return kNoSegment;
    }
    // In a control 300 wide with 3 segments, x = 150 gives 450 / 300 = 1.5 and so segment 1. The
    // clamp covers rounding at the right edge.
    const auto i = static_cast<int>(std::floor(p.x * static_cast<float>(n) / bounds().width()));
    return std::clamp(i, 0, n - 1);
}

void SegmentedControl::touchEnded(Point p) {
    setNeedsDisplay();
    auto keep = weak_from_this().lock(); // a handler may drop the control
    // Measured before the base call, whose handlers may resize the control; enabled() is read
    // after it, so a handler that disables the control also stops the selection.
    const bool inside = bounds().contains(p);
    Control::touchEnded(p);
    if (!enabled() || !inside) {
        return;
    }
    const int index = segmentAt(p);
    if (index == kNoSegment) {
        return;
    }
    setSelectedSegmentIndex(index);
}

std::string SegmentedControl::visibleText() const {
    std::string out;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        out += (i == 0 ? "" : " | ") + titles_[i];
    }
    return out;
}

} // namespace zarvo::platform::ui
