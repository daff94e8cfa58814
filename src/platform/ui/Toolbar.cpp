/*
 * Turns a list of bar items into buttons and places them from left to right. setItems rebuilds the
 * buttons and links each titled item to its button and bar; layoutItems then computes one frame
 * per item, spaces included. buttons_ holds one entry per titled item in item order, so loops over
 * items_ step through buttons_ with a second index that skips spaces. A tap goes from the button
 * through a weak reference to the item's sendAction.
 */
#include "platform/ui/Toolbar.h"

#include "platform/ui/Button.h"

#include <algorithm>

namespace zarvo::platform::ui {

namespace {
constexpr float kEdge = 6; // between the bar's ends and the first and last item
constexpr float kGap = 8;  // between two titled items side by side
constexpr float kButtonHeight = 30;
constexpr float kTitlePadding = 10; // each side of a title
constexpr float kMinButtonWidth = 30;
constexpr float kWidth = 320;
} // namespace

std::shared_ptr<Toolbar> Toolbar::make(Rect frame) {
    return std::shared_ptr<Toolbar>(new Toolbar(frame));
}

void Toolbar::setBarStyle(BarStyle s) {
    barStyle_ = s;
    for (std::size_t i = 0, b = 0; i < items_.size(); ++i) {
        // Spaces have no button, so `b` advances only on titled items.
        if (!items_[i]->isSpace() && b < buttons_.size()) {
            styleButton(*buttons_[b++], *items_[i]);
        }
    }
    setNeedsDisplay();
}

void Toolbar::styleButton(Button& button, const BarButtonItem& item) const {
    button.setTitle(item.title());
    button.setTitleColor(Color::whiteColor());
    button.setTitleFont(Font::boldSystem(12));
    button.setEnabled(item.enabled());
    switch (item.style()) {
    case BarButtonItemStyle::Done:
        button.setBackgroundColor(Color::rgb255(40, 96, 200));
        break;
    case BarButtonItemStyle::Bordered:
        // Only bordered items look different between the bar styles, which is why setBarStyle has
        // to restyle the buttons.
        button.setBackgroundColor(barStyle_ == BarStyle::Black ? Color::white(0.3f)
                                                               : Color::rgb255(96, 118, 150));
        break;
    case BarButtonItemStyle::Plain:
        button.setBackgroundColor(Color::clear());
        break;
    }
}

void Toolbar::setItems(std::vector<BarButtonItemPtr> items, bool) {
    for (auto& button : buttons_) {
        button->removeFromSuperview();
    }
    buttons_.clear();
    for (auto& item : items_) {
        // An item may have been given to another bar since; its links then belong to that bar and
        // must stay.
        if (item->toolbar_.lock().get() == this) {
            item->toolbar_.reset();
            item->button_.reset();
        }
    }
    // Done before the items are stored, because the loops here and in layoutItems dereference each
    // entry unchecked.
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    items_ = std::move(items);

    // Null when no shared_ptr owns the bar yet; the items then get an empty link to it.
    auto self = std::dynamic_pointer_cast<Toolbar>(weak_from_this().lock());
    for (auto& item : items_) {
        if (item->isSpace()) {
            continue;
        }
        auto button = Button::make();
        styleButton(*button, *item);
        // Weak, so a button does not keep its item alive; a tap after the item is gone does
        // nothing.
        std::weak_ptr<BarButtonItem> weakItem = item;
        // The bar owns its buttons, so the route lasts as long as the bar.
        button->addTarget(this, "barItemTapped", ControlEvent::TouchUpInside, lifetime(),
                          [weakItem](Control&) {
                              if (auto it = weakItem.lock()) {
                                  it->sendAction();
                              }
                          });
        addSubview(button);
        item->button_ = button;
        item->toolbar_ = self;
        buttons_.push_back(std::move(button));
    }
    layoutItems();
}

BarButtonItemPtr Toolbar::itemWithTitle(std::string_view title) const {
    // When titles repeat, the leftmost item wins.
    for (const auto& item : items_) {
        if (!item->isSpace() && item->title() == title) {
            return item;
        }
    }
    return nullptr;
}

Rect Toolbar::frameForItem(std::size_t index) const {
    // itemFrames_ has an entry for spaces too, so the index is the same as in items().
    return index < itemFrames_.size() ? itemFrames_[index] : Rect{};
}

Size Toolbar::sizeThatFits(Size s) const {
    // The height is fixed; a width of zero or less falls back to kWidth.
    return {s.width > 0 ? s.width : kWidth, kHeight};
}

void Toolbar::layoutSubviews() {
    layoutItems();
}

void Toolbar::frameSizeChanged(Size oldSize) {
    // The base class may resize the buttons by their autoresizing masks, so the bar's own layout
    // comes after it and has the last word.
    View::frameSizeChanged(oldSize);
    layoutItems();
}

// Works in two passes: the first adds up the fixed widths and gaps, the second places the items
// once the flexible share is known. In a 320-wide bar with items of 60 and 80 around one flexible
// space, used is 12 + 60 + 80 = 152 and the space gets 168. The frames then start at 6, 66 and
// 234, and the last ends at 314, 6 short of the bar's end.
void Toolbar::layoutItems() {
    const float height = bounds().height();
    std::vector<float> widths(items_.size(), 0);
    float used = 2 * kEdge;
    int flexible = 0;
    bool previousTitled = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = *items_[i];
        switch (item.kind()) {
        case BarButtonItem::Kind::FlexibleSpace:
            ++flexible;
            break;
        case BarButtonItem::Kind::FixedSpace:
            widths[i] = item.width();
            break;
        case BarButtonItem::Kind::Titled: {
            const float text =
                Font::boldSystem(12).sizeForText(item.title(), {}, LineBreak::Clip).width;
            // A width set on the item wins. Otherwise a title 40 wide gives 60, and one 8 wide
            // gives the minimum of 30 rather than 28.
            widths[i] = item.width() > 0 ? item.width()
                                         : std::max(kMinButtonWidth, text + 2 * kTitlePadding);
            // The gap applies only between direct neighbours with titles; a space between them
            // replaces it. The second pass must add it under the same condition, or the total
            // would not match.
            if (previousTitled) {
                used += kGap;
            }
            break;
        }
        }
        used += widths[i];
        previousTitled = !item.isSpace();
    }
    if (flexible > 0) {
        // When the items already fill the bar, the flexible spaces shrink to 0 and the row may run
        // past the right end.
        const float each = std::max(0.0f, (bounds().width() - used) / static_cast<float>(flexible));
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i]->kind() == BarButtonItem::Kind::FlexibleSpace) {
                widths[i] = each;
            }
        }
    }

    itemFrames_.assign(items_.size(), Rect{});
    float x = kEdge;
    previousTitled = false;
    std::size_t b = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool titled = !items_[i]->isSpace();
        if (titled && previousTitled) {
            x += kGap;
        }
        if (titled) {
            // Centred vertically: in a bar 44 high, a button starts at (44 - 30) / 2 = 7.
            itemFrames_[i] = Rect(x, (height - kButtonHeight) / 2, widths[i], kButtonHeight);
            if (b < buttons_.size()) {
                buttons_[b++]->setFrame(itemFrames_[i]);
            }
        } else {
            itemFrames_[i] = Rect(x, 0, widths[i], height);
        }
        x += widths[i];
        previousTitled = titled;
    }
}

} // namespace zarvo::platform::ui
