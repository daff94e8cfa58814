#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Response.h"

#include <string_view>

namespace zarvo::platform::foundation {

// Receives a connection's callbacks, always from the run loop: a response per
// hop (each one starts the reply again), data, then exactly one of finish or fail.
class ConnectionDelegate {
public:
    virtual ~ConnectionDelegate() = default;
    virtual void didReceiveResponse(const Response& response) { (void)response; }
    virtual void didReceiveData(std::string_view bytes) { (void)bytes; }
    virtual void didFinishLoading() {}
    virtual void didFailWithError(const Error& error) { (void)error; }
};

} // namespace zarvo::platform::foundation
