#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <vector>

namespace zarvo::platform::ui {

// Shows a still image, or cycles through animation frames by the Clock.
// Takes no touches by default.
class ImageView : public View {
public:
    static std::shared_ptr<ImageView> make(Rect frame = {}, ImagePtr image = nullptr);
    const char* className() const override { return "ImageView"; }

    ImagePtr image() const { return image_; }
    void setImage(ImagePtr image) {
        image_ = std::move(image);
        setNeedsDisplay();
    }

    const std::vector<ImagePtr>& animationImages() const { return frames_; }
    void setAnimationImages(std::vector<ImagePtr> frames);
    // One cycle, in seconds; 0 means 1/30 s per frame.
    double animationDuration() const { return duration_; }
    void setAnimationDuration(double seconds) {
        duration_ = seconds < 0 ? 0 : seconds;
        setNeedsDisplay();
    }
    // Cycles before stopping; 0 repeats for ever.
    int animationRepeatCount() const { return repeatCount_; }
    void setAnimationRepeatCount(int n) {
        repeatCount_ = n < 0 ? 0 : n;
        setNeedsDisplay();
    }

    void startAnimating();
    void stopAnimating() {
        animating_ = false;
        setNeedsDisplay();
    }
    // False again once the repeat count has run out.
    bool isAnimating() const;

    // While animating frame floor(elapsed / duration * n) mod n, else image().
    ImagePtr displayedImage() const;

    Size sizeThatFits(Size s) const override;
    std::string visibleImageName() const override;
    void draw(Painter& painter, Rect bounds) const override;
    Rect drawnArea() const override;
    bool movesOnItsOwn() const override { return animating_ && !frames_.empty(); }

protected:
    ImageView();
    explicit ImageView(Rect frame);

private:
    double cycle() const;
    double elapsed() const;

    ImagePtr image_;
    std::vector<ImagePtr> frames_;
    double duration_ = 0;
    int repeatCount_ = 0;
    bool animating_ = false;
    double start_ = 0;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

} // namespace zarvo::platform::ui
