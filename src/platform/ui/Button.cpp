/*
 * Stores title, colour and images per control state and works out what the button shows now. The
 * setters fill one state's slot and ask for a redraw. For reading, state() reduces the control's
 * flags to one state, lookupOrder() turns that into a search order and current() walks it
 * separately for each property, so the title may come from one state and the image from another.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Painter.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<Button> Button::make(Rect frame) {
    // make_shared cannot reach the protected constructor, so the object is created with new.
    return std::shared_ptr<Button>(new Button(frame));
}

void Button::setTitle(std::string title, ControlState state) {
    // An empty title still counts as set: the optional then holds "", which stops the fallback to
    // the normal title.
    states_[index(state)].title = std::move(title);
    setNeedsDisplay();
}

void Button::setTitleColor(Color color, ControlState state) {
    states_[index(state)].titleColor = color;
    setNeedsDisplay();
}

void Button::setImage(ImagePtr image, ControlState state) {
    states_[index(state)].image = std::move(image);
    setNeedsDisplay();
}

void Button::setImage(std::string_view name, ControlState state) {
    // An empty name stores null, which means "not set" for this state, so lookups go on to the
    // next one.
    setImage(name.empty() ? nullptr : Image::named(name), state);
}

void Button::setBackgroundImage(ImagePtr image, ControlState state) {
    states_[index(state)].background = std::move(image);
    setNeedsDisplay();
}

void Button::setBackgroundImage(std::string_view name, ControlState state) {
    setBackgroundImage(name.empty() ? nullptr : Image::named(name), state);
}

std::optional<std::string> Button::title(ControlState state) const {
    return states_[index(state)].title;
}

ImagePtr Button::image(ControlState state) const {
    return states_[index(state)].image;
}

ImagePtr Button::backgroundImage(ControlState state) const {
    return states_[index(state)].background;
}

ControlState Button::state() const {
    if (!enabled()) {
        return ControlState::Disabled;
    }
    if (highlighted()) {
        return ControlState::Highlighted;
    }
    if (selected()) {
        return ControlState::Selected;
    }
    return ControlState::Normal;
}

std::array<ControlState, 3> Button::lookupOrder() const {
    ControlState s = state();
    // A selected button being pressed keeps its selected look unless the
    // highlighted state has its own.
    ControlState second = s == ControlState::Highlighted && selected() ? ControlState::Selected
                                                                       : ControlState::Normal;
    // Pressed and selected gives Highlighted, Selected, Normal; pressed alone gives Highlighted,
    // Normal, Normal. The repeated entry only costs a second look.
    return {s, second, ControlState::Normal};
}

// Pick returns an optional or an image pointer. Both test false when unset, and the empty value
// returned at the end tells the caller that no consulted state had one.
template <typename Pick>
auto Button::current(Pick pick) const -> decltype(pick(std::declval<const PerState&>())) {
    for (ControlState s : lookupOrder()) {
        if (auto v = pick(states_[index(s)])) {
            return v;
        }
    }
    return {};
}

std::string Button::currentTitle() const {
    return current([](const PerState& p) { return p.title; }).value_or("");
}

Color Button::currentTitleColor() const {
    return current([](const PerState& p) { return p.titleColor; }).value_or(Color::whiteColor());
}

ImagePtr Button::currentImage() const {
    return current([](const PerState& p) { return p.image; });
}

ImagePtr Button::currentBackgroundImage() const {
    return current([](const PerState& p) { return p.background; });
}

Size Button::sizeThatFits(Size) const {
    Size text = titleFont_.sizeForText(currentTitle(), {}, LineBreak::Clip);
    Size img = currentImage() ? currentImage()->size() : Size{};
    Size bg = currentBackgroundImage() ? currentBackgroundImage()->size() : Size{};
    // Title and image widths add up, while the background only sets a minimum. A 40x18 title, a
    // 20x20 image and a 50x30 background give a content of 60x20 and a result of 60x30.
    Size content{text.width + img.width, std::max(text.height, img.height)};
    return {std::max(content.width, bg.width), std::max(content.height, bg.height)};
}

std::string Button::visibleImageName() const {
    if (auto img = currentImage()) {
        return img->name();
    }
    if (auto bg = currentBackgroundImage()) {
        return bg->name();
    }
    return "";
}

void Button::draw(Painter& painter, Rect bounds) const {
    // Later calls paint over earlier ones, so the order is background, image, title and last the
    // pressed shade.
    if (auto bg = currentBackgroundImage()) {
        painter.drawImage(*bg, bounds, ContentMode::ScaleToFill);
    }
    if (auto img = currentImage()) {
        // Centred at its own size, shrunk to fit when larger than the button.
        const Size s = img->size();
        // Both sides must fit: a 30x30 image in a 44x20 button is too tall and gets AspectFit.
        const bool fits = s.width <= bounds.width() && s.height <= bounds.height();
        painter.drawImage(*img, bounds, fits ? ContentMode::Center : ContentMode::AspectFit);
    }
    const std::string title = currentTitle();
    if (!title.empty()) {
        Painter::TextOptions options;
        options.alignment = TextAlignment::Center;
        painter.drawText(titleFont(), title, currentTitleColor(), bounds, options);
    }
    // These getters do not fall back. currentImage() would return the normal image here and hide
    // that the highlighted state has none.
    if (highlighted() && !image(ControlState::Highlighted) &&
        !backgroundImage(ControlState::Highlighted)) {
        // Without images of its own, a pressed button darkens.
        painter.fillRect(bounds, Color::white(0, 0.25f));
    }
}

} // namespace zarvo::platform::ui
