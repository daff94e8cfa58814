/*
 * Gives each Lifetime a fresh id and a shared flag that tokens hold weakly, so they expire with
 * it.
 */
#include "platform/foundation/Lifetime.h"

#include <atomic>

namespace zarvo::platform::foundation {

namespace {
// Starts at 1; a default Token has id 0.
std::atomic<std::uint64_t> nextLifetimeId{1};
}

Lifetime::Lifetime() : flag_(std::make_shared<char>(0)), id_(nextLifetimeId++) {}

Lifetime::~Lifetime() = default;

Lifetime::Token Lifetime::token() const {
    Token t;
    t.flag_ = flag_;
    t.id_ = id_;
    return t;
}

} // namespace zarvo::platform::foundation
