/*
 * Shows a panel of stacked buttons at the bottom of a window and reports the answer to a delegate.
 * The stored titles are the source for everything: button order and indexes are worked out from
 * them on demand, and showInView has build turn them into a label and buttons before the window
 * takes the sheet. The overrides of ButtonPanel then cover touches, removal and the calls to the
 * delegate. The delegate is a raw pointer guarded by a lifetime token, so it is read through
 * delegate() each time.
 */
#include "platform/ui/ActionSheet.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace zarvo::platform::ui {

namespace {
constexpr float kInset = 20;
constexpr float kButtonHeight = 44;
constexpr float kGap = 8;
} // namespace

std::shared_ptr<ActionSheet> ActionSheet::make(std::string title, ActionSheetDelegate* delegate,
                                               std::optional<std::string> cancelTitle,
                                               std::optional<std::string> destructiveTitle,
                                               std::vector<std::string> otherTitles) {
    return std::shared_ptr<ActionSheet>(
        new ActionSheet(std::move(title), delegate, std::move(cancelTitle),
                        std::move(destructiveTitle), std::move(otherTitles)));
}

ActionSheet::ActionSheet(std::string title, ActionSheetDelegate* delegate,
                         std::optional<std::string> cancelTitle,
                         std::optional<std::string> destructiveTitle,
                         std::vector<std::string> otherTitles)
    : title_(std::move(title)), cancel_(std::move(cancelTitle)),
      destructive_(std::move(destructiveTitle)), others_(std::move(otherTitles)) {
    setDelegate(delegate);
    setBackgroundColor(Color::white(0.1f, 0.9f));
    setName("actionSheet");
}

ActionSheetDelegate* ActionSheet::delegate() const {
    return delegate_ && delegateToken_.alive() ? delegate_ : nullptr;
}

// Pointer and token change together, because delegate() trusts the pointer only as long as this
// token is alive.
void ActionSheet::setDelegate(ActionSheetDelegate* d) {
    delegate_ = d;
    delegateToken_ = d ? d->sheetDelegateLifetime_.token() : foundation::Lifetime::Token{};
}

// The push order defines the indexes. With a destructive title, two others and cancel, they are 0,
// then 1 and 2, then 3; the index getters count on this order.
std::vector<std::string> ActionSheet::buttonTitles() const {
    std::vector<std::string> titles;
    if (destructive_) {
        titles.push_back(*destructive_);
    }
    titles.insert(titles.end(), others_.begin(), others_.end());
    if (cancel_) {
        titles.push_back(*cancel_);
    }
    return titles;
}

std::string ActionSheet::buttonTitleAt(int index) const {
    return titleAt(buttonTitles(), index);
}

int ActionSheet::firstOtherButtonIndex() const {
    if (others_.empty()) {
        return -1;
    }
    return destructive_ ? 1 : 0;
}

void ActionSheet::build() {
    clearBuilt();
    // An empty title builds no label, so without this reset titleLabel() would still return the
    // one from an earlier build.
    titleLabel_.reset();
    const float inner = Window::kWidth - 2 * kInset;
    float y = kGap;
    if (!title_.empty()) {
        titleLabel_ = addBuiltLabel(title_, Font::system(13), kInset, y, inner, Color::white(0.85f),
                                    "sheetTitle");
        y = titleLabel_->frame().maxY() + kGap;
    }
    auto titles = buttonTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        int index = static_cast<int>(i);
        auto button =
            addBuiltButton(Rect(kInset, y, inner, kButtonHeight), titles[i], "sheetButton", index);
        Color background = Color::rgb255(225, 228, 234);
        Color text = Color::black();
        // Absent buttons have index -1, which the loop index can't equal, so a missing cancel or
        // destructive title colours nothing.
        if (index == destructiveButtonIndex()) {
            background = Color::rgb255(200, 30, 30);
            text = Color::whiteColor();
        } else if (index == cancelButtonIndex()) {
            background = Color::rgb255(70, 70, 76);
            text = Color::whiteColor();
        }
        button->setBackgroundColor(background);
        button->setTitleColor(text);
        y += kButtonHeight + kGap;
    }
    // y already includes the gap below the last button: with no title and two buttons it goes 8,
    // 60, 112, and 112 is the height. With nothing to show y stays 8 and the height becomes 16.
    float height = std::max(y, 2 * kGap);
    setFrame(Rect(0, Window::kHeight - height, Window::kWidth, height));
    mountBuilt();
}

// Moves the sheet without resizing it, and leaves the frame alone when its lower edge is already
// in place.
void ActionSheet::anchorToBottom() {
    auto host = superview();
    float bottom = host ? host->bounds().height() : Window::kHeight;
    Rect f = frame();
    if (f.maxY() != bottom) {
        setFrame(Rect(f.x(), bottom - f.height(), f.width(), f.height()));
    }
}

void ActionSheet::frameSizeChanged(Size oldSize) {
    View::frameSizeChanged(oldSize);
    if (visible()) {
        anchorToBottom();
    }
}

void ActionSheet::showInView(const View* view) {
    if (liveWindow()) {
        return;
    }
    Window* window = view ? view->window() : nullptr;
    if (!window) {
        window = Application::shared().window();
    }
    if (!window) {
        return;
    }
    // shared_from_this needs an owning shared_ptr, which make provides; the constructor is
    // protected for that reason.
    auto self = std::static_pointer_cast<ActionSheet>(shared_from_this());
    build();
    auto backdrop = makeBackdrop(Color::white(0, 0.3f), "sheetBackdrop");
    setShownIn(window);
    window->showSheet(self);
    // build placed the sheet by the constant window height; now that it has been handed to the
    // window, the superview's real height can decide.
    anchorToBottom();
}

bool ActionSheet::takesTouchesIn(const Window& window) const {
    return window.topSheet().get() == this && window.alerts().empty();
}

void ActionSheet::removeFrom(Window& window) {
    window.removeSheet(this);
}

void ActionSheet::tellClicked(int index) {
    if (auto* d = delegate()) {
        d->clickedButton(*this, index);
    }
}

void ActionSheet::tellDismissed(int index) {
    if (auto* d = delegate()) {
        d->willDismiss(*this, index);
    }
    // Asked for again because willDismiss may have destroyed or replaced the delegate.
    if (auto* d = delegate()) {
        d->didDismiss(*this, index);
    }
}

std::vector<std::shared_ptr<ActionSheet>> ActionSheet::visibleSheets() {
    std::vector<std::shared_ptr<ActionSheet>> all;
    for (auto* w : Window::allWindows()) {
        all.insert(all.end(), w->sheets().begin(), w->sheets().end());
    }
    return all;
}

// The list runs window by window, so this is the last sheet of the last window that has one.
std::shared_ptr<ActionSheet> ActionSheet::topVisibleSheet() {
    auto all = visibleSheets();
    return all.empty() ? nullptr : all.back();
}

} // namespace zarvo::platform::ui
