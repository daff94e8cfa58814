#pragma once

#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

namespace zarvo::platform::ui {

// One box of a link (a link broken over lines has several), in page
// coordinates: origin at the top left of the page, before scrolling.
struct WebLink {
    std::string href; // as written in the page
    Rect frame;
};

// A page laid out at one width. Made by the renderer's HTML engine; the view
// layer only asks it for sizes and links.
class WebLayout {
public:
    virtual ~WebLayout() = default;
    virtual float contentHeight() const = 0;
    virtual const std::vector<WebLink>& links() const = 0;
};

} // namespace zarvo::platform::ui
