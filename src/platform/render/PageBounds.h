#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo::platform::render {

// A page as it is handed to the layout engine. The engine recurses once per
// level of nesting, walks every element's ancestors for its styles and
// matches every style rule against every element: a page nested thousands of
// levels deep overflows the stack, and one of many rules over many elements
// takes minutes. Both are bounded here, on the page's text, before layout.
struct BoundedPage {
    // Deeper elements lose their tags and keep their content.
    static constexpr std::size_t kMaxDepth = 256;
    // Each table lays its cells out several times over: tables inside tables
    // cost exponentially. Deeper ones lose their table tag.
    static constexpr std::size_t kMaxTableDepth = 8;
    // Style selectors times elements past this are not laid out at all.
    static constexpr std::size_t kMaxStyleWork = 500'000;

    std::string html;
    std::size_t flattened = 0; // start tags dropped for their depth
    std::size_t elements = 0;  // start tags kept
    std::size_t selectors = 0; // counted over the page's style elements, generously

    bool tooCostly() const;
};

// The nesting is read as an HTML parser would build it, near enough: void
// elements and raw text (scripts, styles, comments) open nothing, an end tag
// closes up to its element, and a paragraph, list item, row or cell closes
// the one of its kind still open beside it. Errors lean towards deeper, so a
// page within the bound is never deeper than it after parsing.
BoundedPage boundPage(std::string_view html);

} // namespace zarvo::platform::render
