#pragma once

#include <cstdint>
#include <memory>

namespace zarvo::platform::foundation {

// Every object that registers a callback (timer, delayed call, connection,
// observer, animation completion) holds a Lifetime and names it at
// registration. When the Lifetime ends, nothing registered under it runs again.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Registrations keep a Token; it reads expired once the Lifetime has ended.
    class Token {
    public:
        Token() = default;
        bool alive() const { return !flag_.expired(); }
        std::uint64_t id() const { return id_; }

    private:
        friend class Lifetime;
        std::weak_ptr<void> flag_;
        std::uint64_t id_ = 0;
    };

    Token token() const;
    std::uint64_t id() const { return id_; }

private:
    std::shared_ptr<void> flag_;
    std::uint64_t id_;
};

} // namespace zarvo::platform::foundation
