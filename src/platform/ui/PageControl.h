#pragma once

#include "platform/ui/Control.h"

namespace zarvo::platform::ui {

// Dots for paged content. A tap on the left or right half moves one page and
// sends value-changed; setting the page from code sends nothing.
class PageControl : public Control {
public:
    static std::shared_ptr<PageControl> make(Rect frame = {});
    const char* className() const override { return "PageControl"; }

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int n);
    int currentPage() const { return current_; }
    // Clamped to 0..numberOfPages - 1.
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool h) {
        hidesForSinglePage_ = h;
        setNeedsDisplay();
    }

    Color pageIndicatorColor() const { return dot_; }
    void setPageIndicatorColor(Color c) {
        dot_ = c;
        setNeedsDisplay();
    }
    Color currentPageIndicatorColor() const { return currentDot_; }
    void setCurrentPageIndicatorColor(Color c) {
        currentDot_ = c;
        setNeedsDisplay();
    }

    void touchEnded(Point p) override;
    void draw(Painter& painter, Rect bounds) const override;

protected:
    explicit PageControl(Rect frame = {}) : Control(frame) {}

private:
    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
    Color dot_ = Color::white(1.0f, 0.3f);
    Color currentDot_ = Color::whiteColor();
};

using PageControlPtr = std::shared_ptr<PageControl>;

} // namespace zarvo::platform::ui
