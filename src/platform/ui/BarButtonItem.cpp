/*
 * Keeps the data of a toolbar entry and passes edits on to the toolbar and button that show it.
 * Both are held weakly, so an item off a toolbar just stores its values. Title, style and width
 * changes restyle the button and lay out the toolbar again, while the enabled flag goes straight
 * to the button.
 */
#include "platform/ui/BarButtonItem.h"

#include "platform/ui/Button.h"
#include "platform/ui/Toolbar.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

std::shared_ptr<BarButtonItem> BarButtonItem::make(std::string title, BarButtonItemStyle style) {
    return std::make_shared<BarButtonItem>(Kind::Titled, std::move(title), style, 0.0f);
}

std::shared_ptr<BarButtonItem> BarButtonItem::flexibleSpace() {
    return std::make_shared<BarButtonItem>(Kind::FlexibleSpace, "", BarButtonItemStyle::Plain,
                                           0.0f);
}

std::shared_ptr<BarButtonItem> BarButtonItem::fixedSpace(float width) {
    return std::make_shared<BarButtonItem>(Kind::FixedSpace, "", BarButtonItemStyle::Plain, width);
}

// The stored width is finite and not negative: -5, NaN and infinity all become 0.
BarButtonItem::BarButtonItem(Kind kind, std::string title, BarButtonItemStyle style, float width)
    : kind_(kind), title_(std::move(title)), style_(style),
      width_(std::isfinite(width) ? std::max(0.0f, width) : 0.0f) {}

// A space has no button, so for it only the layout is redone. Restyling comes first so that the
// layout works from the updated button.
void BarButtonItem::changed() {
    auto toolbar = toolbar_.lock();
    auto button = button_.lock();
    if (toolbar && button) {
        toolbar->styleButton(*button, *this);
    }
    if (toolbar) {
        toolbar->layoutItems();
    }
}

void BarButtonItem::setTitle(std::string title) {
    title_ = std::move(title);
    changed();
}

void BarButtonItem::setStyle(BarButtonItemStyle s) {
    style_ = s;
    changed();
}

void BarButtonItem::setWidth(float w) {
    width_ = std::isfinite(w) ? std::max(0.0f, w) : 0.0f;
    changed();
}

void BarButtonItem::setEnabled(bool e) {
    enabled_ = e;
    if (auto button = button_.lock()) {
        button->setEnabled(e);
    }
}

void BarButtonItem::setTarget(const void* target, std::string action, foundation::Lifetime& owner,
                              Handler handler) {
    target_ = target;
    action_ = std::move(action);
    // A token is kept instead of a reference, so hasAction can still ask about an owner that is
    // gone.
    owner_ = owner.token();
    handler_ = std::move(handler);
}

void BarButtonItem::clearTarget() {
    target_ = nullptr;
    action_.clear();
    owner_.reset();
    handler_ = nullptr;
}

bool BarButtonItem::hasAction() const {
    // Once the owner has ended, the item acts as if it had no target, though action() still
    // returns the stored name.
    return handler_ && owner_ && owner_->alive();
}

void BarButtonItem::sendAction() {
    if (!enabled_ || !hasAction()) {
        return;
    }
    Handler handler = handler_; // the handler may replace the target
    handler(*this);
}

} // namespace zarvo::platform::ui
