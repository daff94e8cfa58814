#pragma once

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace zarvo::platform::ui {

class Button;

enum class BarStyle { Default, Black };

// A 44-point bar of items, laid out left to right: titled items as buttons
// (subviews of the bar), fixed spaces at their width, flexible spaces sharing
// what is left.
class Toolbar : public View {
public:
    static constexpr float kHeight = 44;

    static std::shared_ptr<Toolbar> make(Rect frame = {});
    const char* className() const override { return "Toolbar"; }

    BarStyle barStyle() const { return barStyle_; }
    void setBarStyle(BarStyle s);

    const std::vector<BarButtonItemPtr>& items() const { return items_; }
    // Null entries are dropped.
    void setItems(std::vector<BarButtonItemPtr> items, bool animated = false);
    // The titled item with that title, or null.
    BarButtonItemPtr itemWithTitle(std::string_view title) const;
    // Where item i sits in the bar (empty when out of range).
    Rect frameForItem(std::size_t index) const;

    Size sizeThatFits(Size s) const override;
    void layoutSubviews() override;

protected:
    explicit Toolbar(Rect frame = {}) : View(frame) {}
    void frameSizeChanged(Size oldSize) override;

private:
    friend class BarButtonItem;
    void styleButton(Button& button, const BarButtonItem& item) const;
    void layoutItems();

    BarStyle barStyle_ = BarStyle::Default;
    std::vector<BarButtonItemPtr> items_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<Rect> itemFrames_;
};

using ToolbarPtr = std::shared_ptr<Toolbar>;

} // namespace zarvo::platform::ui
