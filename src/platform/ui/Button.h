/*
 * Declares a control whose title, title colour, image and background are set per state and looked
 * up with fallback. Each state has one slot in an array indexed by the enum value. Getters that
 * take a state read just that slot, while the current ones search several slots, and drawing and
 * sizing build on the latter.
 */
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace zarvo::platform::ui {

// The values serve as array indexes in Button, so they must run from 0 without gaps, and a new
// state needs a larger states_.
enum class ControlState { Normal, Highlighted, Disabled, Selected };

// Title, colour and images per state. Lookups fall back to the normal state.
class Button : public Control {
public:
    static std::shared_ptr<Button> make(Rect frame = {});
    const char* className() const override { return "Button"; }

    void setTitle(std::string title, ControlState state = ControlState::Normal);
    void setTitleColor(Color color, ControlState state = ControlState::Normal);
    void setImage(ImagePtr image, ControlState state = ControlState::Normal);
    void setImage(std::string_view name, ControlState state = ControlState::Normal);
    void setBackgroundImage(ImagePtr image, ControlState state = ControlState::Normal);
    void setBackgroundImage(std::string_view name, ControlState state = ControlState::Normal);
    // Clearing with a plain nullptr picks neither a name nor a pointer.
    void setImage(std::nullptr_t, ControlState state = ControlState::Normal) {
        // The typed null selects the ImagePtr overload; passing nullptr itself would call this
        // function again without end.
        setImage(ImagePtr{}, state);
    }
    void setBackgroundImage(std::nullptr_t, ControlState state = ControlState::Normal) {
        setBackgroundImage(ImagePtr{}, state);
    }

    // Exactly what was set for the state (no fallback).
    std::optional<std::string> title(ControlState state) const;
    ImagePtr image(ControlState state) const;
    ImagePtr backgroundImage(ControlState state) const;

    // Disabled, else highlighted, else selected, else normal.
    ControlState state() const;
    std::string currentTitle() const;
    Color currentTitleColor() const;
    ImagePtr currentImage() const;
    ImagePtr currentBackgroundImage() const;

    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(Font f) {
        titleFont_ = std::move(f);
        setNeedsDisplay();
    }

    Size sizeThatFits(Size s) const override;
    std::string visibleText() const override { return currentTitle(); }
    std::string visibleImageName() const override;
    void draw(Painter& painter, Rect bounds) const override;
    Rect drawnArea() const override { return titleFont_.areaForCentredText(View::drawnArea()); }

protected:
    explicit Button(Rect frame = {}) : Control(frame) {}

private:
    // An empty optional or null pointer means "not set" and sends the lookup on to the next state.
    struct PerState {
        std::optional<std::string> title;
        std::optional<Color> titleColor;
        ImagePtr image;
        ImagePtr background;
    };
    static std::size_t index(ControlState s) { return static_cast<std::size_t>(s); }
    // The states to consult for the current one, most specific first.
    std::array<ControlState, 3> lookupOrder() const;
    // Defined in the .cpp file, so it can be used only there; a use from another source file would
    // not link.
    template <typename Pick>
    auto current(Pick pick) const -> decltype(pick(std::declval<const PerState&>()));

    // Normal is slot 0, Highlighted 1, Disabled 2 and Selected 3.
    std::array<PerState, 4> states_{};
    Font titleFont_ = Font::boldSystem(15);
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace zarvo::platform::ui
