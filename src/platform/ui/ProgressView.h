/*
 * Holds a bar's progress and its two colours; each setter asks for a redraw, and draw reads the
 * values back through the getters.
 */
#pragma once

#include "platform/ui/View.h"

namespace zarvo::platform::ui {

// A bar filled to progress (0..1).
class ProgressView : public View {
public:
    static std::shared_ptr<ProgressView> make(Rect frame = {});
    const char* className() const override { return "ProgressView"; }

    float progress() const { return progress_; }
    // Clamped to 0..1; NaN reads as 0.
    void setProgress(float p);
    Color progressTintColor() const { return tint_; }
    void setProgressTintColor(Color c) {
        tint_ = c;
        setNeedsDisplay();
    }
    Color trackTintColor() const { return track_; }
    void setTrackTintColor(Color c) {
        track_ = c;
        setNeedsDisplay();
    }
    void draw(Painter& painter, Rect bounds) const override;

protected:
    // Protected, so code outside the class hierarchy gets its instances from make, already held by
    // a shared pointer.
    explicit ProgressView(Rect frame = {}) : View(frame) {}

private:
    float progress_ = 0;
    Color tint_ = Color::rgb255(0, 122, 255);
    Color track_ = Color::white(0.8f);
};

using ProgressViewPtr = std::shared_ptr<ProgressView>;

} // namespace zarvo::platform::ui
