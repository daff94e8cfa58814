/*
 * Answers push registrations locally, through a handler installed as the application's push
 * backend. Each registration reads the failing flag at that moment, then either reports an error
 * or returns the token from the data folder along with the requested types. install() and
 * setFailing() can therefore be called in either order.
 */
#include "platform/services/PushService.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/ui/Application.h"

#include <sys/random.h>

#include <string>

namespace zarvo::platform::services {

namespace fd = platform::foundation;

namespace {

bool failing = false;

std::string storedToken() {
    const auto dir = fd::AppPaths::shared().dataDir();
    const auto path = dir / "push_token";
    // Only a file of exactly 32 bytes is reused; with any other size, or no readable file, a new
    // token is made and written.
    if (auto bytes = fd::Files::readAll(path); bytes && bytes->size() == 32) {
        return *bytes;
    }
    std::string token(32, '\0');
    std::size_t got = 0;
    while (got < token.size()) {
        const ssize_t n = getrandom(token.data() + got, token.size() - got, 0);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    fd::AppPaths::ensureDir(dir);
    fd::Files::writeAtomically(path, token, 0600);
    return token;
}

} // namespace

void PushService::setFailing(bool f) {
    failing = f;
}

void PushService::install() {
    ui::Application::shared().setPushBackend([](unsigned types) {
        ui::PushRegistration answer;
        if (failing) {
            answer.ok = false;
            answer.error =
                fd::Error::make(fd::Error::Kind::Other, "remote notifications are not available");
            return answer;
        }
        answer.ok = true;
        answer.tokenBytes = storedToken();
        answer.enabledTypes = types;
        return answer;
    });
}

} // namespace zarvo::platform::services
