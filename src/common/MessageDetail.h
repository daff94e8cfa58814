#pragma once

#include "platform/foundation/Value.h"

namespace zarvo::common {

// The inbox's message detail as the screens it opens see it: on their way
// back they hand it the message fetched again, shown when it reappears.
class MessageDetail {
public:
    virtual void setDict(platform::foundation::Reply reply) = 0;

protected:
    ~MessageDetail() = default;
};

} // namespace zarvo::common
