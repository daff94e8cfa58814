#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"
#include "platform/services/SocialLoginDialog.h"
#include "platform/services/SocialRequestDelegate.h"
#include "platform/services/SocialSessionDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::services {

// The social-network client the login screen uses. The session lives in
// memory only, so every run of the program logs in through the dialog again.
// Every answer comes on a later turn of the run loop, never inside the call.
class SocialClient {
public:
    explicit SocialClient(std::string appId);
    ~SocialClient();
    SocialClient(const SocialClient&) = delete;
    SocialClient& operator=(const SocialClient&) = delete;

    const std::string& appId() const { return appId_; }

    // Opens the log-in dialog (unless one of ours is already up); answered by
    // didLogin or didNotLogin.
    void authorize(std::vector<std::string> permissions, SocialSessionDelegate* delegate);
    bool isSessionValid() const { return sessionValid_; }
    const std::vector<std::string>& permissions() const { return permissions_; }
    // Ends the session; answered by didLogout.
    void logout(SocialSessionDelegate* delegate);

    // "me" gives {"id", "name", "email"}; "me/friends" gives {"data": [{"id", "name"}, ...]}.
    void request(const std::string& graphPath, SocialRequestDelegate* delegate);

    // Wall posting does not exist here; it does nothing.
    void postToWall(const foundation::Value& /*params*/) {}

private:
    void finishLogin(bool completed, bool cancelled);

    std::string appId_;
    std::vector<std::string> permissions_;
    bool sessionValid_ = false;
    SocialSessionDelegate* sessionDelegate_ = nullptr;
    foundation::Lifetime::Token sessionToken_;
    std::weak_ptr<SocialLoginDialog> dialog_;
    foundation::Lifetime lifetime_;
};

} // namespace zarvo::platform::services
