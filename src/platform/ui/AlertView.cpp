/*
 * Shows a centred box with a title, a message and buttons, and reports the answer to a delegate.
 * Titles and texts are kept as plain values; show finds the application's window, has build lay
 * out labels and buttons from those values, and then hands the box to the window's alert layer.
 * The overrides of ButtonPanel cover touches, removal and the delegate calls. Button indexes
 * follow from the order in buttonTitles, which both the layout and the index getters rely on.
 */
#include "platform/ui/AlertView.h"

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

// A static inside a function is set up on first use, so the colour is ready even if another file's
// static initialiser asks for it.
Color& panelColorSetting() {
    static Color color = Color::white(0.15f, 0.94f);
    return color;
}

} // namespace

void AlertView::setPanelColor(Color color) {
    panelColorSetting() = color;
}

Color AlertView::panelColor() {
    return panelColorSetting();
}

std::shared_ptr<AlertView> AlertView::make(std::string title, std::string message,
                                           AlertViewDelegate* delegate,
                                           std::optional<std::string> cancelTitle,
                                           std::vector<std::string> otherTitles) {
    return std::shared_ptr<AlertView>(new AlertView(std::move(title), std::move(message), delegate,
                                                    std::move(cancelTitle),
                                                    std::move(otherTitles)));
}

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
                     std::optional<std::string> cancelTitle, std::vector<std::string> otherTitles)
    : title_(std::move(title)), message_(std::move(message)), cancel_(std::move(cancelTitle)),
      others_(std::move(otherTitles)) {
    setDelegate(delegate);
    // The colour is taken once here, so a later setPanelColor leaves this alert as it is.
    setBackgroundColor(panelColor());
    setName("alertView");
}

// Updates a label that is already built, but does not run build again, so the box is not laid out
// anew for a longer text.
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

// The token is renewed with the pointer, since delegate() uses it to tell whether the pointer may
// still be followed.
void AlertView::setDelegate(AlertViewDelegate* d) {
    delegate_ = d;
    delegateToken_ = d ? d->alertDelegateLifetime_.token() : foundation::Lifetime::Token{};
}

// Cancel comes first here, whereas an ActionSheet puts it last; code that handles both must use
// cancelButtonIndex rather than a fixed number.
std::vector<std::string> AlertView::buttonTitles() const {
    std::vector<std::string> titles;
    if (cancel_) {
        titles.push_back(*cancel_);
    }
    titles.insert(titles.end(), others_.begin(), others_.end());
    return titles;
}

std::string AlertView::buttonTitleAt(int index) const {
    return titleAt(buttonTitles(), index);
}

int AlertView::firstOtherButtonIndex() const {
    if (others_.empty()) {
        return -1;
    }
    return cancel_ ? 1 : 0;
}

// The new title goes to the end of the order, so its index is the count less one: with cancel and
// one other present it gets 2. The button itself appears at the next build, which show runs.
int AlertView::addButton(std::string title) {
    others_.push_back(std::move(title));
    return numberOfButtons() - 1;
}

void AlertView::build() {
    clearBuilt();
    const float inner = kBoxWidth - 2 * kInset;
    float y = kInset;
    titleLabel_ = addBuiltLabel(title_, Font::boldSystem(17), kInset, y, inner, Color::whiteColor(),
                                "alertTitle");
    y = titleLabel_->frame().maxY() + 4;
    messageLabel_ = addBuiltLabel(message_, Font::system(15), kInset, y, inner, Color::whiteColor(),
                                  "alertMessage");
    y = messageLabel_->frame().maxY() + kInset;

    auto titles = buttonTitles();
    // Two buttons sit side by side, any other count is stacked.
    bool sideBySide = titles.size() == 2;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        Rect r;
        if (sideBySide) {
            float w = (inner - kGap) / 2;
            // The inner width is 284 - 24 = 260, so each button is (260 - 8) / 2 = 126 wide. The
            // second starts at 12 + 134 = 146 and ends at 272, leaving the same inset of 12 on the
            // right.
            r = Rect(kInset + static_cast<float>(i) * (w + kGap), y, w, kButtonHeight);
        } else {
            r = Rect(kInset, y, inner, kButtonHeight);
            y += kButtonHeight + kGap;
        }
        auto button = addBuiltButton(r, titles[i], "alertButton", static_cast<int>(i));
        button->setTitleColor(Color::whiteColor());
        bool isCancel = cancel_ && i == 0;
        button->setBackgroundColor(isCancel ? Color::rgb255(60, 72, 110)
                                            : Color::rgb255(90, 110, 160));
    }
    // The loop leaves y alone for a shared row, so it advances once here. Both layouts then end
    // one gap below the last button, as the height formula expects.
    if (sideBySide) {
        y += kButtonHeight + kGap;
    }
    // Swaps the trailing gap for a full inset: if the last button ends at 92, y is 100 and the
    // height 104. Without buttons the height is at least 24 + 43 = 67.
    float height = std::max(y + kInset - kGap, 2 * kInset + kButtonHeight);
    setFrame(
        Rect((Window::kWidth - kBoxWidth) / 2, (Window::kHeight - height) / 2, kBoxWidth, height));
    // Below whatever the caller added (text fields of a search alert).
    mountBuilt();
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
    // Built only once a window is known, and before the window receives the box, so the alert goes
    // in with its final frame and current texts.
    build();
    auto backdrop = makeBackdrop(Color::white(0, 0.4f), "alertBackdrop");
    setShownIn(window);
    window->showAlert(self);
}

bool AlertView::takesTouchesIn(const Window& window) const {
    return window.topAlert().get() == this;
}

void AlertView::removeFrom(Window& window) {
    window.removeAlert(this);
}

void AlertView::tellClicked(int index) {
    if (auto* d = delegate()) {
        d->clickedButton(*this, index);
    }
}

void AlertView::tellDismissed(int index) {
    if (auto* d = delegate()) {
        d->willDismiss(*this, index);
    }
    // willDismiss may end the delegate's life or set another one, so the pointer from above can't
    // be reused.
    if (auto* d = delegate()) {
        d->didDismiss(*this, index);
    }
}

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() {
    std::vector<std::shared_ptr<AlertView>> all;
    for (auto* w : Window::allWindows()) {
        all.insert(all.end(), w->alerts().begin(), w->alerts().end());
    }
    return all;
}

// The application's own window has priority. Only if it shows no alert does the search go through
// the other windows, where the last alert of the last window that has one wins.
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
