#pragma once

#include "platform/ui/View.h"

namespace zarvo::platform::ui {

// The spinning wheel. Hidden while stopped unless hidesWhenStopped is off.
class ActivityIndicator : public View {
public:
    enum class Style { LargeWhite, White, Gray };

    // Sized for the style (37 x 37 large, 20 x 20 otherwise) at the origin.
    static std::shared_ptr<ActivityIndicator> make(Style style = Style::White, Point origin = {});
    const char* className() const override { return "ActivityIndicator"; }

    Style style() const { return style_; }
    // Resizes about the centre to the style's size.
    void setStyle(Style s);
    static Size sizeForStyle(Style s);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool h);

    // The wheel's turn in 0..1 by the Clock (one turn a second), for drawing.
    double phase() const;

    Size sizeThatFits(Size) const override { return sizeForStyle(style_); }
    void draw(Painter& painter, Rect bounds) const override;
    bool movesOnItsOwn() const override { return animating_; }

protected:
    explicit ActivityIndicator(Style style = Style::White);

private:
    Style style_ = Style::White;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
    double start_ = 0;
};

using ActivityIndicatorPtr = std::shared_ptr<ActivityIndicator>;

} // namespace zarvo::platform::ui
