/*
 * Paints the content of segmented controls, switches, pickers and toolbars with flat rectangles
 * and text, in the view's local coordinates. drawChoiceParts tests the view's dynamic type and
 * hands it to one painter; its result tells the caller whether the view was taken. Nothing is kept
 * between calls: a painter reads the control's current state and draws back to front, so later
 * fills cover earlier ones.
 */
#include "platform/render/ControlDrawing.h"

#include "platform/render/Renderer.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Toolbar.h"

#include <algorithm>

namespace zarvo::platform::render {

namespace {

using Options = Renderer::TextOptions;

Options centred() {
    Options o;
    o.alignment = ui::TextAlignment::Center;
    return o;
}

void drawSegments(Renderer& renderer, const ui::SegmentedControl& control, Canvas& canvas,
                  ui::Rect bounds) {
    const ui::Color tint = control.tintColor();
    const ui::Color face = ui::Color::white(0.97f);
    canvas.fillRect(bounds, face);
    const int n = control.numberOfSegments();
    for (int i = 0; i < n; ++i) {
        const ui::Rect r = control.segmentRect(i);
        const bool selected = i == control.selectedSegmentIndex();
        if (selected) {
            canvas.fillRect(r, tint);
        }
        // The separator sits on a segment's left edge, so the first segment gets none; the outline
        // closes the control there.
        if (i > 0) {
            canvas.fillRect({r.x(), 0, 1, bounds.height()}, tint);
        }
        renderer.drawText(canvas, control.font(), control.titleForSegment(i),
                          selected ? ui::Color::whiteColor() : tint, r, centred());
    }
    // Comes after the loop, because a selected segment's fill would otherwise cover the outline.
    canvas.strokeRect(bounds, 1, tint);
    // Disabled is shown by a half-transparent white veil over the finished control, so it has to
    // be the last thing drawn.
    if (!control.enabled()) {
        canvas.fillRect(bounds, ui::Color::white(1, 0.5f));
    }
}

// Off: a grey track with the white knob at the left; on: the tint with the
// knob at the right. The state's word shows only where it fits beside the
// knob, so a narrow switch is never a blank white box.
void drawSwitch(Renderer& renderer, const ui::Switch& control, Canvas& canvas, ui::Rect bounds) {
    const bool on = control.isOn();
    canvas.fillRect(bounds, on ? control.onTintColor() : ui::Color::white(0.72f));
    canvas.strokeRect(bounds, 1, ui::Color::white(0.5f));
    // The knob is one and a half times as wide as it is high, but at most half the track: bounds
    // of 80 x 27 give min(40.5, 40) = 40 and leave 40 points for the word.
    const float thumbWidth = std::min(bounds.height() * 1.5f, bounds.width() / 2);
    const ui::Rect thumb(on ? bounds.width() - thumbWidth : 0, 0, thumbWidth, bounds.height());
    const ui::Rect rest(on ? 0 : thumbWidth, 0, bounds.width() - thumbWidth, bounds.height());
    canvas.fillRect(thumb, ui::Color::white(0.99f));
    canvas.strokeRect(thumb, 1, ui::Color::white(0.5f));
    const ui::Font font = ui::Font::boldSystem(14);
    const char* word = on ? "ON" : "OFF";
    // The huge box puts no limit on the word, so its full width is compared with the free part of
    // the track less 4 points.
    if (font.sizeForText(word, ui::Size{1e6f, 1e6f}, ui::LineBreak::Clip).width <=
        rest.width() - 4) {
        renderer.drawText(canvas, font, word, on ? ui::Color::whiteColor() : ui::Color::white(0.2f),
                          rest, centred());
    }
    if (!control.enabled()) {
        canvas.fillRect(bounds, ui::Color::white(1, 0.5f));
    }
}

void drawPicker(Renderer& renderer, const ui::PickerView& picker, Canvas& canvas, ui::Rect bounds) {
    canvas.fillRect(bounds, ui::Color::rgb255(52, 54, 66));
    const int n = picker.numberOfComponents();
    for (int c = 0; c < n; ++c) {
        const ui::Rect column = picker.componentRect(c);
        if (column.width() > 0) {
            // The white column leaves 4 points of the dark frame above and below, so a height of
            // 216 gives 208; the max keeps a picker lower than 8 points from getting a negative
            // height.
            canvas.fillRect({column.x(), 4, column.width(), std::max(0.0f, bounds.height() - 8)},
                            ui::Color::whiteColor());
        }
    }
    Options left;
    left.alignment = ui::TextAlignment::Left;
    constexpr float kInset = 10;
    const ui::Font font = ui::Font::boldSystem(18);
    for (const auto& row : picker.visibleRows()) {
        // clipTo can only narrow the clip, so each row saves and restores it; otherwise one
        // column's clip would cut off the rows of the next.
        canvas.save();
        canvas.clipTo(picker.componentRect(row.component));
        if (row.view) {
            renderer.drawView(*row.view, canvas);
        } else {
            // The inset applies to both sides: a row 100 wide leaves 80 for its title, and one
            // narrower than 20 leaves zero.
            const ui::Rect box(row.frame.x() + kInset, row.frame.y(),
                               std::max(0.0f, row.frame.width() - 2 * kInset), row.frame.height());
            renderer.drawText(canvas, font, row.title, ui::Color::black(), box, left);
        }
        canvas.restore();
    }
    if (picker.showsSelectionIndicator()) {
        const ui::Rect band = picker.selectionBandRect();
        // Drawn over the rows at 45% opacity, so the selected titles stay readable through the
        // band.
        canvas.fillRect(band, ui::Color::rgb255(158, 179, 216, 0.45f));
        canvas.strokeRect(band, 1, ui::Color::rgb255(110, 130, 170));
    }
}

void drawToolbar(const ui::Toolbar& toolbar, Canvas& canvas, ui::Rect bounds) {
    // Any alpha above zero counts, so even a faint background colour replaces both the bar's fill
    // and its top highlight.
    if (toolbar.backgroundColor().a > 0) {
        return; // a colour of the screen's own was filled already
    }
    const bool black = toolbar.barStyle() == ui::BarStyle::Black;
    canvas.fillRect(bounds, black ? ui::Color::white(0.08f) : ui::Color::rgb255(109, 132, 162));
    canvas.fillRect({0, 0, bounds.width(), 1},
                    black ? ui::Color::white(0.3f) : ui::Color::rgb255(160, 178, 200));
}

} // namespace

bool drawChoiceParts(Renderer& renderer, const ui::View& view, Canvas& canvas, ui::Rect bounds) {
    if (const auto* segmented = dynamic_cast<const ui::SegmentedControl*>(&view)) {
        drawSegments(renderer, *segmented, canvas, bounds);
        return true;
    }
    if (const auto* toggle = dynamic_cast<const ui::Switch*>(&view)) {
        drawSwitch(renderer, *toggle, canvas, bounds);
        return true;
    }
    if (const auto* picker = dynamic_cast<const ui::PickerView*>(&view)) {
        drawPicker(renderer, *picker, canvas, bounds);
        return true;
    }
    if (const auto* toolbar = dynamic_cast<const ui::Toolbar*>(&view)) {
        drawToolbar(*toolbar, canvas, bounds);
        // True even when drawToolbar left the bar to its own background colour: the view still
        // counts as handled.
        return true;
    }
    return false;
}

} // namespace zarvo::platform::render
