/*
 * Builds a panel's labels and buttons and carries a tap through to its click and dismissal
 * reports. New parts are collected in built_, with buttons also in buttons_, and become subviews
 * only when mountBuilt runs. A tap reports the click at once and then dismisses the panel, while
 * the dismissal report follows on a later run-loop turn.
 */
#include "platform/ui/ButtonPanel.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<Button> ButtonPanel::buttonAt(int index) const {
    // A negative index is ruled out before the cast, which would turn it into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= buttons_.size()) {
        return nullptr;
    }
    return buttons_[static_cast<std::size_t>(index)];
}

std::string ButtonPanel::titleAt(const std::vector<std::string>& titles, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= titles.size()) {
        return "";
    }
    return titles[static_cast<std::size_t>(index)];
}

void ButtonPanel::clearBuilt() {
    // Only views made by the addBuilt helpers are removed; other subviews stay.
    for (auto& v : built_) {
        v->removeFromSuperview();
    }
    built_.clear();
    buttons_.clear();
}

std::shared_ptr<Label> ButtonPanel::addBuiltLabel(const std::string& text, Font font, float x,
                                                  float y, float width, Color color,
                                                  const char* name) {
    Size s = font.sizeForText(text, {width, 0}, LineBreak::WordWrap);
    // The height follows the wrapped text but is at least one line, so empty text still takes up a
    // line. The font is measured before it is moved into the label.
    auto label = Label::make(Rect(x, y, width, std::max(s.height, font.lineHeight())), text);
    label->setFont(std::move(font));
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreak::WordWrap);
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(color);
    label->setName(name);
    built_.push_back(label);
    return label;
}

std::shared_ptr<Button> ButtonPanel::addBuiltButton(Rect frame, const std::string& title,
                                                    const char* name, int index) {
    auto button = Button::make(frame);
    button->setTitle(title);
    button->setName(name);
    // The handler holds a raw this, so it is tied to the panel's own Lifetime.
    button->addTarget(this, "clickButton", ControlEvent::TouchUpInside, lifetime(),
                      [this, index](Control&) { clickButton(index); });
    buttons_.push_back(button);
    built_.push_back(button);
    return button;
}

void ButtonPanel::mountBuilt() {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        // Built views take the first places in building order: A and B mounted beside an existing
        // X give A, B, X.
        insertSubviewAt(built_[i], i);
    }
}

void ButtonPanel::clickButton(int index) {
    Window* window = liveWindow();
    if (!window || !takesTouchesIn(*window)) {
        return;
    }
    auto self = shared_from_this(); // the delegate may let go of the panel
    tellClicked(index);
    // If the delegate already dismissed the panel during tellClicked, this call finds no live
    // window and does nothing more.
    dismissWithClickedButtonIndex(index, true);
}

void ButtonPanel::dismissWithClickedButtonIndex(int index, bool) {
    // The window is read before the link is cleared. Clearing it ahead of the removal makes a
    // repeated or nested dismissal return early, so the report is posted once.
    Window* window = liveWindow();
    setShownIn(nullptr);
    if (!window) {
        return;
    }
    auto self = std::static_pointer_cast<ButtonPanel>(shared_from_this());
    removeFrom(*window);
    // The captured self keeps the panel alive until the report has run, even if its superview held
    // the last other reference.
    foundation::RunLoop::main().post(lifetime(), [self, index] { self->tellDismissed(index); });
}

void ButtonPanel::setShownIn(Window* window) {
    if (window) {
        // Stored with the window's Lifetime, so that a destroyed window is not used through the
        // old pointer.
        shownIn_.set(window, window->lifetime());
    } else {
        shownIn_.clear();
    }
}

ViewPtr ButtonPanel::makeBackdrop(Color dim, const char* name) {
    auto backdrop = View::make(Window::bounds());
    backdrop->setBackgroundColor(dim);
    backdrop->setName(name);
    // shared_from_this needs a panel already owned by a shared_ptr, so this cannot be called from
    // a constructor.
    backdrop->addSubview(shared_from_this());
    return backdrop;
}

} // namespace zarvo::platform::ui
