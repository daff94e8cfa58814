#pragma once

#include "platform/render/Canvas.h"
#include "platform/ui/WebLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace litehtml {
class document;
}

namespace zarvo::platform::render {

class Renderer;
class HtmlContainer;

// A page parsed and laid out by litehtml at one width: fonts come from the
// FontCache, text, boxes and the pictures it is given are drawn on our Canvas.
// It fetches nothing itself (the web view fetches the pictures it lists, and
// style sheets never) and scripts do not run.
class HtmlDocument final : public ui::WebLayout {
public:
    // A layout that runs longer than this is abandoned, the page left empty.
    static constexpr double kLayoutBudgetSeconds = 1.0;

    // Null when the width is not positive. Pictures not in `images` take the
    // size the page gives them, blank. The page is bounded first (PageBounds.h):
    // nesting flattened, and a page too costly to style left empty, as is one
    // whose layout outruns the budget.
    static std::shared_ptr<HtmlDocument> make(const std::string& html, float width,
                                              const ui::WebImages& images = {},
                                              double budgetSeconds = kLayoutBudgetSeconds);
    ~HtmlDocument() override;
    HtmlDocument(const HtmlDocument&) = delete;
    HtmlDocument& operator=(const HtmlDocument&) = delete;

    float contentHeight() const override { return height_; }
    float width() const { return width_; }
    const std::vector<ui::WebLink>& links() const override { return links_; }
    const std::vector<std::string>& imageSources() const override;

    // The page with its top at -scrollY in the canvas' local coordinates, kept
    // to `clip` (local too).
    void draw(Renderer& renderer, Canvas& canvas, float scrollY, ui::Rect clip);

private:
    HtmlDocument() = default;
    void collectLinks();

    std::unique_ptr<HtmlContainer> container_;
    std::shared_ptr<litehtml::document> document_;
    std::vector<ui::WebLink> links_;
    float width_ = 0;
    float height_ = 0;
};

// Makes WebView lay pages out and hit-test links with HtmlDocument.
void installWebEngine();

} // namespace zarvo::platform::render
