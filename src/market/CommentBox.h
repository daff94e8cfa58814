#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TextViewDelegate.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace zarvo::market {

// The comment box of the market's offers: a text view holding the "comenta"
// text as its placeholder. When editing begins on a screen that is not moved
// up, the placeholder goes and the screen's view rises 140 points in 0.3 s, so
// the box clears the keyboard; the return key ends editing, and the view comes
// back down. The box is the delegate of every comment view it set up.
class CommentBox final : public platform::ui::TextViewDelegate {
public:
    static constexpr float kRaise = 140;
    static constexpr double kDuration = 0.3;

    // The view that moves, and the placeholder text.
    void setUp(const platform::ui::ViewPtr& screenView, std::string placeholder);
    // Arial 12, black on white, holding the placeholder; this box its delegate.
    void add(platform::ui::TextView& comment, const platform::foundation::Lifetime& owner);
    // Watches `comment` begin editing, once for the life of the box's owner.
    void observe(const platform::ui::TextViewPtr& comment, platform::foundation::Lifetime& owner);

    const std::string& placeholder() const { return placeholder_; }
    // The screen's view stands above its place (origin y below 0).
    bool movedUp() const;
    void setViewMovedUp(bool movedUp);

    // Editing began on the watched comment view.
    void textedit(platform::ui::TextView& comment);
    void didEndEditing(platform::ui::TextView& comment) override;
    bool shouldChangeText(platform::ui::TextView& comment, platform::ui::TextRange range,
                          std::string_view replacement) override;

private:
    std::weak_ptr<platform::ui::View> screenView_;
    std::string placeholder_;
    platform::foundation::ObserverToken observer_;
};

} // namespace zarvo::market
