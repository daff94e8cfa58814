#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace zarvo::platform::render {

// Values by text key, at most `limit` of them. When full, the one used least
// recently goes, so what the frames on screen keep asking for stays while a
// long table's rows come and go. Finding, keeping and letting go each cost
// the same at any size: the entries are linked from newest to oldest.
template <class V>
class RecentCache {
public:
    explicit RecentCache(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}
    RecentCache(const RecentCache&) = delete;
    RecentCache& operator=(const RecentCache&) = delete;

    // The value, marked as just used; null when absent.
    V* find(std::string_view key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            return nullptr;
        }
        unlink(&*it);
        linkNewest(&*it);
        return &it->second.value;
    }

    // Stored under the key (which must be absent); pointers to other entries
    // stay valid unless a full cache let them go.
    V& insert(std::string key, V value) {
        if (entries_.size() >= limit_ && oldest_ != nullptr) {
            Item* gone = oldest_;
            unlink(gone);
            entries_.erase(gone->first);
        }
        auto [it, added] = entries_.emplace(std::move(key), Node{std::move(value)});
        if (added) {
            linkNewest(&*it);
        }
        return it->second.value;
    }

    void clear() {
        entries_.clear();
        newest_ = oldest_ = nullptr;
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Node;
    using Item = std::pair<const std::string, Node>;
    struct Node {
        V value;
        Item* newer = nullptr;
        Item* older = nullptr;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    // Elements of an unordered_map keep their addresses until erased.
    void unlink(Item* item) {
        Node& n = item->second;
        (n.newer != nullptr ? n.newer->second.older : newest_) = n.older;
        (n.older != nullptr ? n.older->second.newer : oldest_) = n.newer;
        n.newer = n.older = nullptr;
    }
    void linkNewest(Item* item) {
        item->second.older = newest_;
        (newest_ != nullptr ? newest_->second.newer : oldest_) = item;
        newest_ = item;
    }

    std::size_t limit_;
    std::unordered_map<std::string, Node, Hash, std::equal_to<>> entries_;
    Item* newest_ = nullptr;
    Item* oldest_ = nullptr;
};

} // namespace zarvo::platform::render
