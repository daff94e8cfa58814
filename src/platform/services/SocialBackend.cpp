/*
 * Keeps one shared set of scripted outcomes, answers and records for social clients to consult. A
 * log-in outcome is used up when taken, while a graph answer stays until it is replaced, cleared
 * or reset. The open panel is held weakly, so this object does not keep it alive, and answering it
 * from here goes through the panel's own finish(). Demo answers come from disk and touch none of
 * this state.
 */
#include "platform/services/SocialBackend.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Json.h"

#include <utility>

namespace zarvo::platform::services {

namespace fd = platform::foundation;

SocialBackend& SocialBackend::shared() {
    static SocialBackend backend;
    return backend;
}

void SocialBackend::resetForTesting() {
    // Removed without finish(), so the panel's callback does not run and its client gets no
    // outcome.
    if (auto d = dialog_.lock()) {
        d->removeFromSuperview();
    }
    nextOutcome_.reset();
    dialog_.reset();
    answers_.clear();
    permissionsAsked_.clear();
    requests_.clear();
    logouts_ = 0;
}

std::optional<SocialBackend::DialogOutcome> SocialBackend::takeNextDialogOutcome() {
    return std::exchange(nextOutcome_, std::nullopt);
}

bool SocialBackend::completeDialog() {
    return finishDialog(true);
}

bool SocialBackend::cancelDialog() {
    return finishDialog(false);
}

bool SocialBackend::finishDialog(bool completed) {
    auto d = dialog_.lock();
    // The lock fails once the panel is gone; finished() covers one that was answered but still has
    // an owner.
    if (!d || d->finished()) {
        return false;
    }
    d->finish(completed);
    return true;
}

void SocialBackend::setResult(const std::string& graphPath, fd::Value result) {
    answers_[graphPath] = Answer{std::move(result), std::nullopt};
}

void SocialBackend::setError(const std::string& graphPath, fd::Error error) {
    answers_[graphPath] = Answer{std::nullopt, std::move(error)};
}

// The pointer leads into the map, so it must not be kept past clearAnswer() for this path or a
// reset.
const SocialBackend::Answer* SocialBackend::scripted(const std::string& graphPath) const {
    auto it = answers_.find(graphPath);
    return it == answers_.end() ? nullptr : &it->second;
}

std::filesystem::path SocialBackend::demoFile() {
    return fd::AppPaths::shared().dataDir() / kDemoFileName;
}

fd::Value SocialBackend::fallbackProfile() {
    fd::Value me = fd::Value::object();
    me.emplace("id", "100001");
    me.emplace("name", "Demo Manager");
    me.emplace("email", "demo@example.org");
    return me;
}

std::optional<fd::Value> SocialBackend::demoAnswer(const std::string& graphPath) {
    if (graphPath != "me" && graphPath != "me/friends") {
        return std::nullopt;
    }
    std::optional<fd::Value> demo;
    // Read again on each call, so an edited file takes effect with the next request.
    if (auto bytes = fd::Files::readAll(demoFile())) {
        demo = fd::parseJson(*bytes);
    }
    // A missing file or a top level that is not an object leaves root null, and both lookups below
    // are then made with null.
    const fd::Value* root = demo && demo->is_object() ? &*demo : nullptr;
    if (graphPath == "me") {
        const fd::Value* me = fd::find(root, "me");
        return me && me->is_object() ? *me : fallbackProfile();
    }
    // Only objects with an "id" count as friends; anything else in the list is dropped.
    fd::Value list = fd::Value::array();
    // With data [{"id": "7"}, {"name": "x"}, 3] only the first entry is kept. No usable list still
    // gives {"data": []}, not an absent answer.
    if (const fd::Value* data = fd::lookup(root, "friends", "data"); data && data->is_array()) {
        for (const auto& f : *data) {
            if (f.is_object() && fd::find(f, "id")) {
                list.push_back(f);
            }
        }
    }
    fd::Value friends = fd::Value::object();
    friends.emplace("data", std::move(list));
    return friends;
}

} // namespace zarvo::platform::services
