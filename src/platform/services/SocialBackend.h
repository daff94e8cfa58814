#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Value.h"
#include "platform/services/SocialLoginDialog.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::platform::services {

// What the social network would do. The running program shows the log-in
// panel and answers from a demo file in the data folder; tests script the
// dialog and the answers here and read what was asked.
class SocialBackend {
public:
    enum class DialogOutcome { Completed, Cancelled, Failed };
    // The answer to one graph path: a result or an error.
    struct Answer {
        std::optional<foundation::Value> result;
        std::optional<foundation::Error> error;
    };

    static constexpr const char* kDemoFileName = "social_demo.json";

    static SocialBackend& shared();
    SocialBackend(const SocialBackend&) = delete;
    SocialBackend& operator=(const SocialBackend&) = delete;

    // Forgets scripts and records; closes a dialog still shown (unanswered).
    void resetForTesting();

    // The next log-in is answered so, without showing the panel (once).
    void setNextDialogOutcome(DialogOutcome outcome) { nextOutcome_ = outcome; }
    std::optional<DialogOutcome> takeNextDialogOutcome();

    // The panel on show, if any; answering it works like its buttons.
    std::shared_ptr<SocialLoginDialog> openDialog() const { return dialog_.lock(); }
    void setOpenDialog(const std::shared_ptr<SocialLoginDialog>& dialog) { dialog_ = dialog; }
    bool completeDialog();
    bool cancelDialog();

    // Scripted answers per graph path, ahead of the demo data.
    void setResult(const std::string& graphPath, foundation::Value result);
    void setError(const std::string& graphPath, foundation::Error error);
    void clearAnswer(const std::string& graphPath) { answers_.erase(graphPath); }
    const Answer* scripted(const std::string& graphPath) const;

    // The running program's answers: "me" and "me/friends" from the demo file,
    // else a fixed demo profile with no friends. Nothing for other paths.
    static std::optional<foundation::Value> demoAnswer(const std::string& graphPath);
    static std::filesystem::path demoFile();
    static foundation::Value fallbackProfile();

    // Records.
    void recordAuthorize(std::vector<std::string> permissions) {
        permissionsAsked_.push_back(std::move(permissions));
    }
    void recordRequest(std::string graphPath) { requests_.push_back(std::move(graphPath)); }
    void recordLogout() { ++logouts_; }
    const std::vector<std::vector<std::string>>& permissionsAsked() const {
        return permissionsAsked_;
    }
    const std::vector<std::string>& requests() const { return requests_; }
    int logouts() const { return logouts_; }

private:
    SocialBackend() = default;
    // False when no panel is open or it has already been answered.
    bool finishDialog(bool completed);

    std::optional<DialogOutcome> nextOutcome_;
    std::weak_ptr<SocialLoginDialog> dialog_;
    std::map<std::string, Answer> answers_;
    std::vector<std::vector<std::string>> permissionsAsked_;
    std::vector<std::string> requests_;
    int logouts_ = 0;
};

} // namespace zarvo::platform::services
