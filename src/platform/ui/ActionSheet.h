#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/ButtonPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class Button;
class Label;
class Window;

// A modal choice anchored to the bottom of the window. Button indexes: the
// destructive one first, then the others, then cancel; cancelButtonIndex and
// destructiveButtonIndex are -1 when absent. Any subview may be added (a
// toolbar and a picker) and bounds may be set after showing: the sheet stays
// anchored to the bottom.
class ActionSheet : public ButtonPanel {
public:
    static std::shared_ptr<ActionSheet> make(std::string title, ActionSheetDelegate* delegate,
                                             std::optional<std::string> cancelTitle,
                                             std::optional<std::string> destructiveTitle,
                                             std::vector<std::string> otherTitles = {});
    const char* className() const override { return "ActionSheet"; }

    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }

    ActionSheetDelegate* delegate() const;
    void setDelegate(ActionSheetDelegate* d);

    std::vector<std::string> buttonTitles() const;
    int numberOfButtons() const { return static_cast<int>(buttonTitles().size()); }
    std::string buttonTitleAt(int index) const;
    int destructiveButtonIndex() const { return destructive_ ? 0 : -1; }
    int cancelButtonIndex() const { return cancel_ ? numberOfButtons() - 1 : -1; }
    int firstOtherButtonIndex() const;

    // Into the window of view (else the key window), in its sheet layer.
    void showInView(const View* view);

    std::shared_ptr<Label> titleLabel() const { return titleLabel_; }

    std::string visibleText() const override { return title_; }

    static std::vector<std::shared_ptr<ActionSheet>> visibleSheets();
    static std::shared_ptr<ActionSheet> topVisibleSheet();

protected:
    ActionSheet(std::string title, ActionSheetDelegate* delegate,
                std::optional<std::string> cancelTitle, std::optional<std::string> destructiveTitle,
                std::vector<std::string> otherTitles = {});
    void frameSizeChanged(Size oldSize) override;
    // The newest sheet takes touches while no alert is shown.
    bool takesTouchesIn(const Window& window) const override;
    void removeFrom(Window& window) override;
    void tellClicked(int index) override;
    void tellDismissed(int index) override;

private:
    void build();
    void anchorToBottom();

    std::string title_;
    ActionSheetDelegate* delegate_ = nullptr;
    foundation::Lifetime::Token delegateToken_;
    std::optional<std::string> cancel_;
    std::optional<std::string> destructive_;
    std::vector<std::string> others_;
    std::shared_ptr<Label> titleLabel_;
};

using ActionSheetPtr = std::shared_ptr<ActionSheet>;

} // namespace zarvo::platform::ui
