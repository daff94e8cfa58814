#pragma once

namespace zarvo::platform::ui {

class ScrollView;

// Everything has a default, so a screen overrides only what it uses.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // Every offset change, programmatic ones included.
    virtual void didScroll(ScrollView&) {}
    // A person's drag only.
    virtual void willBeginDragging(ScrollView&) {}
    // A person's scroll came to rest (after the paging snap).
    virtual void didEndDecelerating(ScrollView&) {}
    // An animated programmatic scroll ended.
    virtual void didEndScrollingAnimation(ScrollView&) {}
};

} // namespace zarvo::platform::ui
