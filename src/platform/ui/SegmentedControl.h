#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Font.h"

#include <string>
#include <vector>

namespace zarvo::platform::ui {

enum class SegmentedControlStyle { Plain, Bordered, Bar };

// Equal-width segments with titles. Value-changed goes out on every tap, the
// selected segment included, and on every set of selectedSegmentIndex, the
// same index included: screens rely on re-selecting to refresh.
class SegmentedControl : public Control {
public:
    static constexpr int kNoSegment = -1;

    static std::shared_ptr<SegmentedControl> make(Rect frame = {},
                                                  std::vector<std::string> titles = {});
    const char* className() const override { return "SegmentedControl"; }

    int numberOfSegments() const { return static_cast<int>(titles_.size()); }
    // "" for an index out of range.
    std::string titleForSegment(int index) const;
    // Out of range: ignored.
    void setTitle(std::string title, int index);
    // Clamped to 0..numberOfSegments; a selection at or after it moves along.
    void insertSegment(std::string title, int index, bool animated = false);
    // Removing the selected segment leaves none selected.
    void removeSegment(int index, bool animated = false);
    void removeAllSegments();

    int selectedSegmentIndex() const { return selected_; }
    // An index out of range means none (-1). Always sends value-changed.
    void setSelectedSegmentIndex(int index);

    SegmentedControlStyle style() const { return style_; }
    void setStyle(SegmentedControlStyle s) {
        style_ = s;
        setNeedsDisplay();
    }
    Color tintColor() const { return tint_; }
    void setTintColor(Color c) {
        tint_ = c;
        setNeedsDisplay();
    }
    const Font& font() const { return font_; }
    void setFont(Font f) {
        font_ = std::move(f);
        setNeedsDisplay();
    }

    // Segment i's area in the control's coordinates (empty when out of range).
    Rect segmentRect(int index) const;
    // The segment under a point of the control, or -1.
    int segmentAt(Point p) const;

    // A tap selects the segment under it and sends value-changed.
    void touchEnded(Point p) override;
    // The titles, separated by " | ", for dumps.
    std::string visibleText() const override;

protected:
    SegmentedControl() = default;
    explicit SegmentedControl(Rect frame, std::vector<std::string> titles = {});

private:
    std::vector<std::string> titles_;
    int selected_ = kNoSegment;
    SegmentedControlStyle style_ = SegmentedControlStyle::Plain;
    Color tint_ = Color::rgb255(66, 110, 180);
    Font font_ = Font::boldSystem(13);
};

using SegmentedControlPtr = std::shared_ptr<SegmentedControl>;

} // namespace zarvo::platform::ui
