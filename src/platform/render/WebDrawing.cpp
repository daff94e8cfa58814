/*
 * Draws the page of a web view. False tells the caller that the view is of another kind; true
 * means it was handled, even when its layout is no HtmlDocument and no page content is drawn.
 */
#include "platform/render/ControlDrawing.h"

#include "platform/render/HtmlDocument.h"
#include "platform/ui/WebView.h"

namespace zarvo::platform::render {

bool drawWebParts(Renderer& renderer, const ui::View& view, Canvas& canvas, ui::Rect bounds) {
    const auto* web = dynamic_cast<const ui::WebView*>(&view);
    if (web == nullptr) {
        return false;
    }
    installWebEngine();
    if (web->opaque() && web->backgroundColor().a < 1) {
        // An opaque page paints its whole area.
        canvas.fillRect(bounds, ui::Color::whiteColor());
    }
    auto layout = web->layout();
    if (auto* doc = dynamic_cast<HtmlDocument*>(layout.get())) {
        doc->draw(renderer, canvas, web->scrollOffset(), bounds);
    }
    return true;
}

} // namespace zarvo::platform::render
