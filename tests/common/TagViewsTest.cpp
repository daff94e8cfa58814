// Tagged places are looked up among the direct subviews only.
#include "common/TagViews.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;

TEST(LabelWithTag, OnlyTheFirstDirectLabelWithTheTagIsWritten) {
    auto view = ui::View::make();
    auto image = ui::ImageView::make();
    image->setTag(3);
    auto first = ui::Label::make({}, "a");
    first->setTag(3);
    auto second = ui::Label::make({}, "b");
    second->setTag(3);
    auto box = ui::View::make();
    auto nested = ui::Label::make({}, "deep");
    nested->setTag(5);
    box->addSubview(nested);
    // The image also has tag 3 and sits before both labels, so the lookup must check the kind of
    // view and not stop at the first matching tag.
    view->addSubview(image);
    view->addSubview(box);
    view->addSubview(first);
    view->addSubview(second);

    changeTextOfLabelWithTag(3, "x", view.get());
    // Tag 5 exists only inside `box` and tag 9 nowhere, so both calls change nothing. A null view
    // is accepted too: `first` keeps "x" and never shows "w".
    changeTextOfLabelWithTag(5, "y", view.get());
    changeTextOfLabelWithTag(9, "z", view.get());
    changeTextOfLabelWithTag(3, "w", nullptr);
    EXPECT_EQ(first->text(), "x");
    EXPECT_EQ(second->text(), "b");
    EXPECT_EQ(nested->text(), "deep");
}

} // namespace
} // namespace zarvo::common
