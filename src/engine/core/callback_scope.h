#pragma once

#include <memory>
#include <utility>

namespace engine {

// The scoped owner of the callbacks an object hands out (to a loader, a delayed call, a routine):
// a callback made by Bind does nothing once the scope is gone, so it never reaches its object
// after that. The object declares the scope after the members its callbacks use, so it goes
// before them. A copy of the object (Instantiate) starts a scope of its own: the original's
// callbacks stay the original's.
//
//   loader.Load(name, scope.Bind([this](Asset a) { Use(a); }));
class CallbackScope {
public:
    // A look at the scope from outside it (a routine's parameter): Alive while the scope lives.
    class Watch {
    public:
        Watch() = default;
        bool Alive() const { return !token_.expired(); }

    private:
        friend class CallbackScope;
        explicit Watch(std::weak_ptr<const char> token) : token_(std::move(token)) {}
        std::weak_ptr<const char> token_;
    };

    CallbackScope() = default;
    CallbackScope(const CallbackScope&) : CallbackScope() {}
    CallbackScope& operator=(const CallbackScope&) { return *this; }
    ~CallbackScope() = default;

    // `fn` wrapped to run only while this scope lives; it takes the arguments `fn` takes.
    template <class F>
    auto Bind(F fn) const {
        return [token = std::weak_ptr<const char>(token_), fn = std::move(fn)](auto&&... args) mutable {
            if (!token.expired()) {
                fn(std::forward<decltype(args)>(args)...);
            }
        };
    }
    Watch Watching() const { return Watch(token_); }
    // Ends the scope early: the callbacks handed out so far do nothing from now on.
    void Close() { token_ = std::make_shared<const char>(0); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace engine
