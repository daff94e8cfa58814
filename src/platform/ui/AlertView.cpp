#include "platform/ui/AlertView.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace zarvo::platform::ui {

namespace {

constexpr float kBoxWidth = 284;
constexpr float kInset = 12;
constexpr float kButtonHeight = 43;
constexpr float kGap = 8;

std::shared_ptr<Label> makeTextLabel(const std::string& text, Font font, float y) {
    float width = kBoxWidth - 2 * kInset;
    Size s = font.sizeForText(text, {width, 0}, LineBreak::WordWrap);
    auto label = Label::make(Rect(kInset, y, width, std::max(s.height, font.lineHeight())), text);
    label->setFont(std::move(font));
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreak::WordWrap);
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(Color::whiteColor());
    return label;
}

} // namespace

std::shared_ptr<AlertView> AlertView::make(std::string title, std::string message,
                                           AlertViewDelegate* delegate,
                                           std::optional<std::string> cancelTitle,
                                           std::vector<std::string> otherTitles) {
    return std::make_shared<AlertView>(std::move(title), std::move(message), delegate,
                                       std::move(cancelTitle), std::move(otherTitles));
}

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
                     std::optional<std::string> cancelTitle, std::vector<std::string> otherTitles)
    : title_(std::move(title)), message_(std::move(message)), cancel_(std::move(cancelTitle)),
      others_(std::move(otherTitles)) {
    setDelegate(delegate);
    setBackgroundColor(Color::rgb255(24, 40, 86, 0.94f));
    setName("alertView");
}

void AlertView::setTitle(std::string t) {
    title_ = std::move(t);
    if (titleLabel_) {
        titleLabel_->setText(title_);
    }
}

void AlertView::setMessage(std::string m) {
    message_ = std::move(m);
    if (messageLabel_) {
        messageLabel_->setText(message_);
    }
}

AlertViewDelegate* AlertView::delegate() const {
    return delegate_ && delegateToken_.alive() ? delegate_ : nullptr;
}

void AlertView::setDelegate(AlertViewDelegate* d) {
    delegate_ = d;
    delegateToken_ = d ? d->alertDelegateLifetime_.token() : foundation::Lifetime::Token{};
}

std::vector<std::string> AlertView::buttonTitles() const {
    std::vector<std::string> titles;
    if (cancel_) {
        titles.push_back(*cancel_);
    }
    titles.insert(titles.end(), others_.begin(), others_.end());
    return titles;
}

std::string AlertView::buttonTitleAt(int index) const {
    auto titles = buttonTitles();
    if (index < 0 || static_cast<std::size_t>(index) >= titles.size()) {
        return "";
    }
    return titles[static_cast<std::size_t>(index)];
}

int AlertView::firstOtherButtonIndex() const {
    if (others_.empty()) {
        return -1;
    }
    return cancel_ ? 1 : 0;
}

int AlertView::addButton(std::string title) {
    others_.push_back(std::move(title));
    return numberOfButtons() - 1;
}

std::shared_ptr<Button> AlertView::buttonAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= buttons_.size()) {
        return nullptr;
    }
    return buttons_[static_cast<std::size_t>(index)];
}

void AlertView::build() {
    for (auto& v : built_) {
        v->removeFromSuperview();
    }
    built_.clear();
    buttons_.clear();
    float y = kInset;
    titleLabel_ = makeTextLabel(title_, Font::boldSystem(17), y);
    titleLabel_->setName("alertTitle");
    y = titleLabel_->frame().maxY() + 4;
    messageLabel_ = makeTextLabel(message_, Font::system(15), y);
    messageLabel_->setName("alertMessage");
    y = messageLabel_->frame().maxY() + kInset;
    built_.push_back(titleLabel_);
    built_.push_back(messageLabel_);

    auto titles = buttonTitles();
    const float inner = kBoxWidth - 2 * kInset;
    // Two buttons sit side by side, any other count is stacked.
    bool sideBySide = titles.size() == 2;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        Rect r;
        if (sideBySide) {
            float w = (inner - kGap) / 2;
            r = Rect(kInset + static_cast<float>(i) * (w + kGap), y, w, kButtonHeight);
        } else {
            r = Rect(kInset, y, inner, kButtonHeight);
            y += kButtonHeight + kGap;
        }
        auto button = Button::make(r);
        button->setTitle(titles[i]);
        button->setTitleColor(Color::whiteColor());
        bool isCancel = cancel_ && i == 0;
        button->setBackgroundColor(isCancel ? Color::rgb255(60, 72, 110) : Color::rgb255(90, 110, 160));
        button->setName("alertButton");
        int index = static_cast<int>(i);
        button->addTarget(this, "clickButton", ControlEvent::TouchUpInside, lifetime(),
                          [this, index](Control&) { clickButton(index); });
        buttons_.push_back(button);
        built_.push_back(button);
    }
    if (sideBySide) {
        y += kButtonHeight + kGap;
    }
    float height = std::max(y + kInset - kGap, 2 * kInset + kButtonHeight);
    setFrame(Rect((Window::kWidth - kBoxWidth) / 2, (Window::kHeight - height) / 2, kBoxWidth, height));
    // Built parts go below whatever the caller added (text fields of a search alert).
    for (std::size_t i = 0; i < built_.size(); ++i) {
        insertSubviewAt(built_[i], i);
    }
}

Window* AlertView::liveWindow() const {
    const auto& windows = Window::allWindows();
    return std::find(windows.begin(), windows.end(), shownIn_) != windows.end() ? shownIn_ : nullptr;
}

void AlertView::show() {
    if (liveWindow()) {
        return;
    }
    auto self = std::static_pointer_cast<AlertView>(shared_from_this());
    Window* window = Application::shared().window();
    if (!window) {
        return;
    }
    build();
    auto backdrop = View::make(Window::bounds());
    backdrop->setBackgroundColor(Color::white(0, 0.4f));
    backdrop->setName("alertBackdrop");
    backdrop->addSubview(self);
    shownIn_ = window;
    window->showAlert(self);
}

void AlertView::clickButton(int index) {
    Window* window = liveWindow();
    // Only the top alert takes touches.
    if (!window || window->topAlert().get() != this) {
        return;
    }
    auto self = std::static_pointer_cast<AlertView>(shared_from_this());
    if (auto* d = delegate()) {
        d->clickedButton(*this, index);
    }
    dismissWithClickedButtonIndex(index, true);
}

void AlertView::dismissWithClickedButtonIndex(int index, bool) {
    Window* window = liveWindow();
    shownIn_ = nullptr;
    if (!window) {
        return;
    }
    auto self = std::static_pointer_cast<AlertView>(shared_from_this());
    window->removeAlert(this);
    foundation::RunLoop::main().post(lifetime(), [self, index] {
        if (auto* d = self->delegate()) {
            d->willDismiss(*self, index);
        }
        if (auto* d = self->delegate()) {
            d->didDismiss(*self, index);
        }
    });
}

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() {
    std::vector<std::shared_ptr<AlertView>> all;
    for (auto* w : Window::allWindows()) {
        all.insert(all.end(), w->alerts().begin(), w->alerts().end());
    }
    return all;
}

std::shared_ptr<AlertView> AlertView::topVisibleAlert() {
    if (auto* w = Application::shared().window()) {
        if (auto top = w->topAlert()) {
            return top;
        }
    }
    auto all = visibleAlerts();
    return all.empty() ? nullptr : all.back();
}

} // namespace zarvo::platform::ui
