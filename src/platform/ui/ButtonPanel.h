#pragma once

#include "platform/ui/DelegateRef.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class Button;
class Label;
class Window;

// What alerts and action sheets share: parts built anew on every show, the
// buttons among them by index, and the window layer showing the panel.
class ButtonPanel : public View {
public:
    // Null outside the buttons, and before the first show.
    std::shared_ptr<Button> buttonAt(int index) const;
    bool visible() const { return liveWindow() != nullptr; }
    // What a tap on button i does while the panel is the one taking touches:
    // the delegate's clickedButton, then the dismissal.
    void clickButton(int index);
    // Closes it; willDismiss and didDismiss with the index follow on the run loop.
    void dismissWithClickedButtonIndex(int index, bool animated);

protected:
    explicit ButtonPanel(Rect frame = {}) : View(frame) {}
    // What differs between alerts and sheets: whether the panel takes touches
    // in its window, how the window lets it go, and the delegate's calls.
    virtual bool takesTouchesIn(const Window& window) const = 0;
    virtual void removeFrom(Window& window) = 0;
    virtual void tellClicked(int index) = 0;
    virtual void tellDismissed(int index) = 0; // willDismiss, then didDismiss

    // "" outside.
    static std::string titleAt(const std::vector<std::string>& titles, int index);

    // Takes the parts of the previous show out.
    void clearBuilt();
    // A built, centred, word-wrapped label at least a line high.
    std::shared_ptr<Label> addBuiltLabel(const std::string& text, Font font, float x, float y,
                                         float width, Color color, const char* name);
    // A built button whose tap is clickButton(index).
    std::shared_ptr<Button> addBuiltButton(Rect frame, const std::string& title, const char* name,
                                           int index);
    // Built parts go below whatever the caller added.
    void mountBuilt();

    // The window showing the panel, while it still exists.
    Window* liveWindow() const { return shownIn_.get(); }
    void setShownIn(Window* window);
    // Modal: a dimming backdrop over the whole window, holding the panel, takes
    // every touch outside it. Only the caller holds it until a window layer does.
    [[nodiscard]] ViewPtr makeBackdrop(Color dim, const char* name);

    std::vector<ViewPtr> built_;
    std::vector<std::shared_ptr<Button>> buttons_;
    DelegateRef<Window> shownIn_; // held weakly: the window may go first
};

} // namespace zarvo::platform::ui
