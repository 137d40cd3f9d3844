// What a method or a lambda takes and gives, for handlers that may be written in several shapes.
#pragma once

#include <functional>
#include <tuple>

namespace framework {

template <class Function>
struct Callable : Callable<decltype(&Function::operator())> {};

template <class R, class... Args>
struct Callable<R (*)(Args...)> {
    using Result = R;
    static constexpr std::size_t Arity = sizeof...(Args);
    // The last parameter; void when there is none.
    using Last = std::tuple_element_t<Arity, std::tuple<void, Args...>>;
};
template <class R, class Class, class... Args>
struct Callable<R (Class::*)(Args...)> : Callable<R (*)(Args...)> {};
template <class R, class Class, class... Args>
struct Callable<R (Class::*)(Args...) const> : Callable<R (*)(Args...)> {};

// A method tied to its owner; a lambda as it is.
template <class Owner, class Function>
auto BindTo([[maybe_unused]] Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return std::bind_front(function, owner);
    } else {
        return function;
    }
}

}  // namespace framework
