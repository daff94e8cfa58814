#include "common/TagViews.h"

#include "platform/ui/Label.h"

namespace zarvo::common {

namespace ui = platform::ui;

void changeTextOfLabelWithTag(int tag, const std::string& text, ui::View* view) {
    if (auto label = directSubviewWithTag<ui::Label>(view, tag)) {
        label->setText(text);
    }
}

} // namespace zarvo::common
