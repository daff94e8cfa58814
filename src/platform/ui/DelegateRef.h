#pragma once

#include "platform/foundation/Lifetime.h"

namespace zarvo::platform::ui {

// A delegate or data source a view does not own: handed out only while the
// owner's Lifetime lasts, null afterwards.
template <class T> class DelegateRef {
public:
    void set(T* target, const foundation::Lifetime& owner) {
        target_ = target;
        owner_ = owner.token();
    }
    void clear() {
        target_ = nullptr;
        owner_ = {};
    }
    T* get() const { return target_ && owner_.alive() ? target_ : nullptr; }

private:
    T* target_ = nullptr;
    foundation::Lifetime::Token owner_;
};

} // namespace zarvo::platform::ui
