#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/ButtonPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class Button;
class Label;
class Window;

// A modal question. Button indexes: cancel 0 when present, the others from 1
// in order; without a cancel button the others start at 0. The view is the
// alert's box; while shown it sits on a dimming backdrop in the window's
// alert layer, newest on top. Custom subviews stay above the built content.
class AlertView : public ButtonPanel {
public:
    static std::shared_ptr<AlertView> make(std::string title, std::string message,
                                           AlertViewDelegate* delegate,
                                           std::optional<std::string> cancelTitle,
                                           std::vector<std::string> otherTitles = {});
    const char* className() const override { return "AlertView"; }

    const std::string& title() const { return title_; }
    void setTitle(std::string t);
    const std::string& message() const { return message_; }
    void setMessage(std::string m);

    // Null once the delegate is gone.
    AlertViewDelegate* delegate() const;
    void setDelegate(AlertViewDelegate* d);

    // In index order.
    std::vector<std::string> buttonTitles() const;
    int numberOfButtons() const { return static_cast<int>(buttonTitles().size()); }
    std::string buttonTitleAt(int index) const; // "" outside
    int cancelButtonIndex() const { return cancel_ ? 0 : -1; }
    int firstOtherButtonIndex() const;
    // Appends a button; returns its index.
    int addButton(std::string title);

    // Into the key window's alert layer, above any alert already shown.
    void show();

    // The built labels, null before the first show.
    std::shared_ptr<Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<Label> messageLabel() const { return messageLabel_; }

    std::string visibleText() const override { return title_; }

    // The box's colour for alerts made from now on; the application sets its
    // own look at start-up.
    static void setPanelColor(Color color);
    static Color panelColor();

    // Shown alerts of every window, oldest first.
    static std::vector<std::shared_ptr<AlertView>> visibleAlerts();
    static std::shared_ptr<AlertView> topVisibleAlert();

protected:
    AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
              std::optional<std::string> cancelTitle, std::vector<std::string> otherTitles = {});

    // Only the top alert takes touches.
    bool takesTouchesIn(const Window& window) const override;
    void removeFrom(Window& window) override;
    void tellClicked(int index) override;
    void tellDismissed(int index) override;

private:
    void build();

    std::string title_;
    std::string message_;
    AlertViewDelegate* delegate_ = nullptr;
    foundation::Lifetime::Token delegateToken_;
    std::optional<std::string> cancel_;
    std::vector<std::string> others_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
};

using AlertViewPtr = std::shared_ptr<AlertView>;

} // namespace zarvo::platform::ui
