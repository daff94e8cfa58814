/*
 * Delivers named notifications to observers directly, within the post call. observe stores a
 * shared record in the registry and returns a token that refers to the registry weakly; the
 * observer ends when that token is removed or destroyed, or when its owner's Lifetime ends. post
 * walks a copy of the list and checks each record just before calling it, so callbacks may add or
 * remove observers. Nothing here takes a lock, so calls from several threads need outside
 * ordering.
 */
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace zarvo::platform::foundation {

namespace detail {

struct Observer {
    std::uint64_t id = 0;
    std::string name;
    // Compared by address and never dereferenced; null accepts any object, as an empty name
    // accepts any name.
    const void* filter = nullptr;
    Lifetime::Token owner;
    std::function<void(const Notification&)> fn;
    bool removed = false;
};

struct ObserverRegistry {
    std::vector<std::shared_ptr<Observer>> observers;
    std::uint64_t nextId = 1;

    void remove(std::uint64_t id) {
        for (auto& o : observers) {
            if (o->id == id) {
                // A post in progress shares this record through its snapshot; erasing it from the
                // list alone would not stop that call.
                o->removed = true;
            }
        }
        observers.erase(std::remove_if(observers.begin(), observers.end(),
                                       [id](const auto& o) { return o->id == id; }),
                        observers.end());
    }

    const Observer* get(std::uint64_t id) const {
        for (const auto& o : observers) {
            if (o->id == id) {
                return o.get();
            }
        }
        return nullptr;
    }
};

} // namespace detail

// ---- ObserverToken ----

ObserverToken::~ObserverToken() {
    remove();
}

ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : registry_(std::move(other.registry_)), id_(other.id_) {
    // The source must end up empty, or its destructor would remove the observer that now belongs
    // to this token.
    other.registry_.reset();
    other.id_ = 0;
}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept {
    if (this != &other) {
        // The observer held so far is unregistered first; otherwise it would stay with no token to
        // remove it.
        remove();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.registry_.reset();
        other.id_ = 0;
    }
    return *this;
}

void ObserverToken::remove() {
    // The lock fails once the registry is gone, so a token may outlive its center.
    if (auto registry = registry_.lock()) {
        registry->remove(id_);
    }
    registry_.reset();
    id_ = 0;
}

bool ObserverToken::active() const {
    auto registry = registry_.lock();
    if (!registry) {
        return false;
    }
    const auto* o = registry->get(id_);
    return o && !o->removed && o->owner.alive();
}

// ---- NotificationCenter ----

NotificationCenter::NotificationCenter()
    : registry_(std::make_shared<detail::ObserverRegistry>()) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::resetForTesting() {
    auto& center = defaultCenter();
    // Mark the old ones removed so a post in progress stops calling them.
    for (auto& o : center.registry_->observers) {
        o->removed = true;
    }
    // Ids start again at 1, but old tokens refer to the old registry and so cannot remove a new
    // observer with the same id.
    center.registry_ = std::make_shared<detail::ObserverRegistry>();
}

ObserverToken NotificationCenter::observe(std::string name, const void* objectFilter,
                                          Lifetime& owner,
                                          std::function<void(const Notification&)> fn) {
    // An empty function would throw when called, so nothing is registered and the token is
    // inactive.
    if (!fn) {
        return {};
    }
    auto o = std::make_shared<detail::Observer>();
    o->id = registry_->nextId++;
    o->name = std::move(name);
    o->filter = objectFilter;
    o->owner = owner.token();
    o->fn = std::move(fn);
    registry_->observers.push_back(o);
    return ObserverToken(registry_, o->id);
}

void NotificationCenter::post(std::string name, const void* object, Value userInfo) {
    // Drop observers whose owner has gone before taking the snapshot.
    auto& list = registry_->observers;
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const auto& o) { return !o->owner.alive(); }),
        list.end());

    // Observers added during delivery are not in the snapshot; removed ones are skipped.
    const auto registry = registry_;
    // The copied shared pointers keep each record and its function alive even if a callback
    // removes its own observer while running.
    const auto snapshot = registry->observers;
    const Notification note{std::move(name), object, std::move(userInfo)};
    for (const auto& o : snapshot) {
        if (o->removed || !o->owner.alive()) {
            continue;
        }
        if (!o->name.empty() && o->name != note.name) {
            continue;
        }
        if (o->filter && o->filter != object) {
            continue;
        }
        o->fn(note);
    }
}

// Observers with an ended owner stay in the list until the next post, so they are left out of the
// count here.
std::size_t NotificationCenter::observerCount() const {
    return static_cast<std::size_t>(
        std::count_if(registry_->observers.begin(), registry_->observers.end(),
                      [](const auto& o) { return !o->removed && o->owner.alive(); }));
}

} // namespace zarvo::platform::foundation
