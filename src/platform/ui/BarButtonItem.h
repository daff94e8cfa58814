#pragma once

#include "platform/foundation/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarvo::platform::ui {

class Button;
class Toolbar;

enum class BarButtonItemStyle { Plain, Bordered, Done };

// An entry of a toolbar: a titled button, a flexible space (the room left,
// shared among them) or a fixed space. It is no view: the toolbar makes a
// button for each titled item and sends the item's action, with the item as
// sender, when that button is tapped.
class BarButtonItem {
public:
    enum class Kind { Titled, FlexibleSpace, FixedSpace };
    using Handler = std::function<void(BarButtonItem& sender)>;

    static std::shared_ptr<BarButtonItem>
    make(std::string title, BarButtonItemStyle style = BarButtonItemStyle::Plain);
    static std::shared_ptr<BarButtonItem> flexibleSpace();
    static std::shared_ptr<BarButtonItem> fixedSpace(float width);
    BarButtonItem(Kind kind, std::string title, BarButtonItemStyle style, float width);
    BarButtonItem(const BarButtonItem&) = delete;
    BarButtonItem& operator=(const BarButtonItem&) = delete;

    Kind kind() const { return kind_; }
    bool isSpace() const { return kind_ != Kind::Titled; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    BarButtonItemStyle style() const { return style_; }
    void setStyle(BarButtonItemStyle s);
    // Fixed spaces take it; titled items too when above zero (else they fit the title).
    float width() const { return width_; }
    void setWidth(float w);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // One target-action per item; setting another replaces it. The handler
    // runs only while the owner's Lifetime lasts.
    void setTarget(const void* target, std::string action, foundation::Lifetime& owner,
                   Handler handler);
    void clearTarget();
    const void* target() const { return hasAction() ? target_ : nullptr; }
    const std::string& action() const { return action_; }
    bool hasAction() const;
    // What a tap on its button does: the action, unless disabled.
    void sendAction();

    // The button its toolbar made for it (null for spaces and off a toolbar).
    std::shared_ptr<Button> button() const { return button_.lock(); }

private:
    friend class Toolbar;
    void changed();

    Kind kind_ = Kind::Titled;
    std::string title_;
    BarButtonItemStyle style_ = BarButtonItemStyle::Plain;
    float width_ = 0;
    bool enabled_ = true;
    int tag_ = 0;
    const void* target_ = nullptr;
    std::string action_;
    std::optional<foundation::Lifetime::Token> owner_;
    Handler handler_;
    std::weak_ptr<Button> button_;
    std::weak_ptr<Toolbar> toolbar_;
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

} // namespace zarvo::platform::ui
