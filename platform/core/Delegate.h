// Callbacks that can be compared, that fall silent when their owner has gone, and that survive destroying themselves.
//
//   Action a = {this, &Kennel::Save};          equal to any other delegate of this object and method
//   Action b = {this, [this, id] { ... }};     owned by `this`; equal only to its own copies
//   Action c = [id] { ... };                   no owner
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

namespace detail {

// The part of a delegate that does not depend on its signature.
struct DelegateTarget {
    template <class Method>
    void Identify(const void* boundObject, Method boundMethod) {
        static_assert(sizeof boundMethod <= sizeof method);
        object = boundObject;
        std::memcpy(method.data(), &boundMethod, sizeof boundMethod);
    }
    bool Matches(const DelegateTarget& other) const {
        return object && object == other.object && method == other.method && owner == other.owner;
    }

    Lifeline owner;
    const void* object = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};
};

}  // namespace detail

template <class Signature>
class Delegate;

// A void delegate ignores its function's result, so a coroutine can serve as one: its task runs on by itself.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) : _target(new Bound<Function>(std::move(function))) {}

    template <IsObject Owner, class Function>
        requires(!std::is_member_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Owner* owner, Function function) : _target(new Bound<Function>(std::move(function))) {
        _target->owner = LifeOf(owner);
    }

    template <class T, class Method, class Class>
        requires std::is_invocable_r_v<Result, Method Class::*, T*, Args...>
    Delegate(T* object, Method Class::* method)
        : Delegate([object, method](Args... args) -> decltype(auto) {
              return (object->*method)(std::forward<Args>(args)...);
          }) {
        _target->owner = LifeOf(object);
        _target->Identify(static_cast<const Class*>(object), method);
    }

    // False when empty or when the owner has gone. Calling it then does nothing and gives a default result.
    explicit operator bool() const { return _target && !_target->owner.HasEnded(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Target> running = _target;
        return running->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _target == other._target || (_target && other._target && _target->Matches(*other._target));
    }

private:
    struct Target : detail::DelegateTarget {
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct Bound final : Target {
        explicit Bound(Function bound) : function(std::move(bound)) {}
        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
        Function function;
    };

    // Converting to the base first keeps the shared pointer's machinery to one instance per signature.
    struct Holder : std::shared_ptr<Target> {
        Holder() = default;
        explicit Holder(Target* target) : std::shared_ptr<Target>(target) {}
    };

    Holder _target;
};

using Action = Delegate<void()>;

// A list of listeners, called in the order they were added. It is walked over a copy, so a listener may add or remove
// any other, or destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(_listeners, [](const Listener& other) { return !other; });
        _listeners.push_back(std::move(listener));
    }
    // Removes the first equal listener, if any.
    void Remove(const Listener& listener) {
        const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
        if (found != _listeners.end()) _listeners.erase(found);
    }
    bool Contains(const Listener& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }
    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }

    void operator()(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace platform
