#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

// One box of a link (a link broken over lines has several), in page
// coordinates: origin at the top left of the page, before scrolling.
struct WebLink {
    std::string href; // as written in the page
    Rect frame;
};

// The pictures of a page that have arrived, by their source as written in it.
using WebImages = std::map<std::string, ImagePtr>;

// A page laid out at one width. Made by the renderer's HTML engine; the view
// layer only asks it for sizes and links.
class WebLayout {
public:
    virtual ~WebLayout() = default;
    virtual float contentHeight() const = 0;
    virtual const std::vector<WebLink>& links() const = 0;
    // The sources of the pictures the page shows, as written, each once.
    virtual const std::vector<std::string>& imageSources() const = 0;
};

} // namespace zarvo::platform::ui
