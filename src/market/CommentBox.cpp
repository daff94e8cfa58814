/*
 * Raises a screen's view while a comment is being edited and lowers it afterwards. The
 * begin-editing notification leads to textedit, while the end of editing and the return key arrive
 * as delegate calls. Whether the view is raised is read from its frame, not kept in a flag. setUp
 * must run before add, which copies the stored placeholder into the text view.
 */
#include "market/CommentBox.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Font.h"

namespace zarvo::market {

namespace fd = platform::foundation;
namespace ui = platform::ui;

void CommentBox::setUp(const ui::ViewPtr& screenView, std::string placeholder) {
    screenView_ = screenView;
    placeholder_ = std::move(placeholder);
}

void CommentBox::add(ui::TextView& comment, const fd::Lifetime& owner) {
    comment.setFont(ui::Font::named("Arial", 12));
    comment.setTextColor(ui::Color::black());
    comment.setBackgroundColor(ui::Color::whiteColor());
    comment.setText(placeholder_);
    comment.setDelegate(this, owner);
}

void CommentBox::observe(const ui::TextViewPtr& comment, fd::Lifetime& owner) {
    if (observer_.active()) {
        return;
    }
    // The callback holds the text view weakly, so it does not keep the view alive.
    std::weak_ptr<ui::TextView> watched = comment;
    observer_ = fd::NotificationCenter::defaultCenter().observe(
        ui::TextView::kDidBeginEditingNotification, comment.get(), owner,
        [this, watched](const fd::Notification&) {
            if (auto view = watched.lock()) {
                textedit(*view);
            }
        });
}

bool CommentBox::movedUp() const {
    auto view = screenView_.lock();
    return view && view->frame().y() < 0;
}

void CommentBox::setViewMovedUp(bool up) {
    auto view = screenView_.lock();
    if (!view) {
        return;
    }
    const float shift = up ? kRaise : -kRaise;
    ui::Animation::animate(kDuration, [view, shift] {
        // The height grows by as much as the origin rises, so the bottom edge stays put: y 0 and
        // height 400 become y -140 and height 540, and lowering reverses it.
        const ui::Rect f = view->frame();
        view->setFrame(ui::Rect(f.x(), f.y() - shift, f.width(), f.height() + shift));
    });
}

void CommentBox::textedit(ui::TextView& comment) {
    // Without this return, editing that begins while the view is up would raise it another 140
    // points.
    if (movedUp()) {
        return;
    }
    if (comment.text() == placeholder_) {
        comment.setText("");
    }
    setViewMovedUp(true);
}

void CommentBox::didEndEditing(ui::TextView&) {
    if (movedUp()) {
        setViewMovedUp(false);
    }
}

bool CommentBox::shouldChangeText(ui::TextView& comment, ui::TextRange, std::string_view text) {
    if (text == "\n") {
        comment.resignFirstResponder();
        return false;
    }
    return true;
}

} // namespace zarvo::market
