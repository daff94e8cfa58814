#pragma once

#include "common/CompactHeader.h"
#include "platform/ui/View.h"

namespace zarvo::shell {

// The compact header of the squad-building screens, in place of the club
// header while a first squad is built. Its outlets are held here once; the
// screens fill, wire and show them through the copy `outlets()` hands out.
class CompactHeaderPanel {
public:
    // Its views, last inside `parent` and hidden (the main layout file).
    void build(const platform::ui::ViewPtr& parent);
    const common::CompactHeader& outlets() const { return header_; }

    // Back into `parent` above `below`, where the main layout put it; shown
    // unless `hidden`.
    void attach(const platform::ui::ViewPtr& parent, const platform::ui::View* below, bool hidden);
    // Hidden and out of the view tree.
    void detach();
    void setHidden(bool hidden);
    // Its buttons take no touches while the loading overlay is up.
    void setButtonsEnabled(bool enabled);

private:
    common::CompactHeader header_;
};

} // namespace zarvo::shell
