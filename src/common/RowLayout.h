#pragma once

#include "common/Look.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <utility>

// The views the player rows' layout files are made of, on the light rows.
namespace zarvo::common::row {

// An image view named `name` in `parent`, showing `image` when there is one.
inline platform::ui::ImageViewPtr icon(platform::ui::Layout& layout,
                                       const platform::ui::ViewPtr& parent, const char* name,
                                       platform::ui::Rect frame, const char* image = nullptr) {
    auto v = platform::ui::ImageView::make(frame);
    if (image) {
        v->setImage(platform::ui::Image::named(image));
    }
    return layout.add(parent, name, v);
}

// A label named `name` in `parent`, in the rows' ink.
inline platform::ui::LabelPtr text(platform::ui::Layout& layout,
                                   const platform::ui::ViewPtr& parent, const char* name,
                                   platform::ui::Rect frame,
                                   platform::ui::Font font = platform::ui::Font::system(12)) {
    return layout.add(parent, name, look::label(frame, std::move(font), look::ink()));
}

} // namespace zarvo::common::row
