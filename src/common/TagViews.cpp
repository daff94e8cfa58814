/*
 * Changes labels and image views that are addressed by a tag within a given parent view. Each
 * function looks its target up afresh through directSubviewWithTag and does nothing when there is
 * no match, so callers need not check first. The kind of view is part of the search: a label and
 * an image view may share a tag without getting in each other's way.
 */
#include "common/TagViews.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace zarvo::common {

namespace ui = platform::ui;

void changeTextOfLabelWithTag(int tag, const std::string& text, ui::View* view) {
    if (auto label = directSubviewWithTag<ui::Label>(view, tag)) {
        label->setText(text);
    }
}

void showTextOfLabelWithTag(int tag, const std::string& text, ui::View* view) {
    if (auto label = directSubviewWithTag<ui::Label>(view, tag)) {
        label->setText(text);
        label->setHidden(false);
    }
}

// The text stays on the hidden label; showTextOfLabelWithTag replaces it and shows the label
// again.
void hideLabelWithTag(int tag, ui::View* view) {
    if (auto label = directSubviewWithTag<ui::Label>(view, tag)) {
        label->setHidden(true);
    }
}

void hideImageWithTag(int tag, ui::View* view) {
    if (auto imageView = directSubviewWithTag<ui::ImageView>(view, tag)) {
        imageView->setHidden(true);
    }
}

void changeColorOfLabelWithTag(int tag, ui::Color color, ui::View* view) {
    if (auto label = directSubviewWithTag<ui::Label>(view, tag)) {
        label->setTextColor(color);
    }
}

void changeImageWithTag(int tag, ui::ImagePtr image, ui::View* view) {
    if (auto imageView = directSubviewWithTag<ui::ImageView>(view, tag)) {
        imageView->setImage(std::move(image));
        // A slot may have been faded by changeOpacityWithTag or hidden by hideImageWithTag before;
        // resetting both makes the new image visible whatever came earlier.
        imageView->setAlpha(1.0f);
        imageView->setHidden(false);
    }
}

void changeImageAlphaWithTag(int tag, float alpha, ui::View* view) {
    if (auto imageView = directSubviewWithTag<ui::ImageView>(view, tag)) {
        imageView->setAlpha(alpha);
    }
}

void changeOpacityWithTag(int tag, ui::View* view) {
    changeImageAlphaWithTag(tag, 0.6f, view);
}

} // namespace zarvo::common
