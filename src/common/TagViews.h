#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace zarvo::common {

// Tagged places of a drawing (pitch slots, bench places, job slots) are found
// among the direct subviews only, unlike View::viewWithTag, which searches the
// whole tree.

// The first direct subview of the kind T carrying the tag; deeper views are not searched.
template <typename T>
std::shared_ptr<T> directSubviewWithTag(const platform::ui::View* view, int tag) {
    if (!view) {
        return nullptr;
    }
    for (const auto& sub : view->subviews()) {
        if (sub->tag() == tag) {
            if (auto match = std::dynamic_pointer_cast<T>(sub)) {
                return match;
            }
        }
    }
    return nullptr;
}

// Sets the text of the first label among the view's direct subviews that
// carries the tag; nothing happens without one (or without a view).
void changeTextOfLabelWithTag(int tag, const std::string& text, platform::ui::View* view);
// The same label shows the text and is shown (a slot filled in order).
void showTextOfLabelWithTag(int tag, const std::string& text, platform::ui::View* view);
// The first such label, or image view, is hidden (a slot left empty).
void hideLabelWithTag(int tag, platform::ui::View* view);
void hideImageWithTag(int tag, platform::ui::View* view);
// The same label's text colour.
void changeColorOfLabelWithTag(int tag, platform::ui::Color color, platform::ui::View* view);
// The first such image view shows the image, fully opaque and shown.
void changeImageWithTag(int tag, platform::ui::ImagePtr image, platform::ui::View* view);
void changeImageAlphaWithTag(int tag, float alpha, platform::ui::View* view);
// Its alpha becomes 0.6: a player who left the pitch.
void changeOpacityWithTag(int tag, platform::ui::View* view);

} // namespace zarvo::common
