// Identity and weak references: the base of every lifetime rule in the program.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform {

// A counted flag that outlives its object and tells whether the object is still there.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : _cell(other._cell) {
        if (_cell) ++_cell->holders;
    }
    Lifeline(Lifeline&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Lifeline() {
        if (_cell && --_cell->holders == 0) delete _cell;
    }

    bool IsAlive() const { return _cell && _cell->alive; }
    // True once its object has gone. An empty lifeline, which stands for "no owner", never ends.
    bool HasEnded() const { return _cell && !_cell->alive; }

    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;
    struct Cell {
        int holders = 1;
        bool alive = true;
    };
    Cell* _cell = nullptr;
};

// Anything that can be held by a Ref and can own tasks, delegates and tweens, which all end with it.
class Object {
public:
    Object() { _life._cell = new Lifeline::Cell; }
    // A copy is another object: references to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    const Lifeline& Life() const { return _life; }
    bool IsAlive() const { return _life.IsAlive(); }

protected:
    // Ends the object's life ahead of its memory.
    void Expire() { _life._cell->alive = false; }
    // Ends this life and begins another, for pooled objects: nothing from the last use reaches the next.
    void Renew() {
        Expire();
        _life = Lifeline();
        _life._cell = new Lifeline::Cell;
    }

private:
    Lifeline _life;
};

template <class T>
concept IsObject = std::is_convertible_v<T*, const Object*>;

// The lifeline of anything: an empty one for what is not an Object.
template <class T>
Lifeline LifeOf(const T* object) {
    if constexpr (IsObject<T>) {
        if (object) return static_cast<const Object*>(object)->Life();
    }
    return {};
}

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

// A weak reference that turns null when its object is destroyed. Using a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _life(target ? static_cast<const Object*>(target)->Life() : Lifeline()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowNullReference(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }

    // Null when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    const Lifeline& Life() const { return _life; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

}  // namespace platform
