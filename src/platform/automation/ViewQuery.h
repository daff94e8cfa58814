#pragma once

#include "platform/ui/View.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::automation {

// Finding views the way a person sees them. Only visible views count: not
// hidden, alpha at least 0.01 on the view and every ancestor, inside a layer
// of a window, and some of it inside the window and inside every ancestor
// that clips (scroll views, tables): a row scrolled away is not seen.
// Searches go front-most first: the top alert, then sheets, cover, modal and
// content.

// Visible on screen (see above).
bool isVisible(const ui::View& view);

// The visible views of the window, front-most first.
std::vector<ui::ViewPtr> allVisible(const ui::Window& window);

// The front-most visible view with that outlet name.
ui::ViewPtr findByName(const ui::Window& window, std::string_view name);
// The front-most visible view showing exactly that text.
ui::ViewPtr findByText(const ui::Window& window, std::string_view text);
// A target is an outlet name ("btnAceptar") or a quoted visible text ("\"Aceptar\"").
ui::ViewPtr findView(const ui::Window& window, std::string_view target);
// Every visible view the target names, front-most first.
std::vector<ui::ViewPtr> findAllViews(const ui::Window& window, std::string_view target);

// Like findView but among every view of the window, shown or not; for
// saying why a target was not found.
ui::ViewPtr findAnyView(const ui::Window& window, std::string_view target);
// Why findView found nothing: "btnX not found", or "Button btnX is not
// visible: hidden" when the view is there but not shown.
std::string notFoundReason(const ui::Window& window, std::string_view target);
// Why the view is not visible ("" when it is): "hidden", "alpha 0",
// "inside hidden View pnlX", "not in a window", "outside ScrollView scrX",
// "no size", "outside the window".
std::string invisibleReason(const ui::View& view);

// True for a quoted target; `text` gets the text between the quotes.
bool isTextTarget(std::string_view target, std::string* text = nullptr);

// "Button btnAceptar" / "Label \"Hola\"": how errors name a view.
std::string describe(const ui::View& view);

} // namespace zarvo::platform::automation
