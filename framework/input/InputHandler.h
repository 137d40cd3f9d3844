// What a module does for one view event: `{this, &Kennel::OnExtend}` or `{this, lambda}`. It ends with its owner.
// The function gives a Task, or anything else if it never waits. It takes nothing, the payload's value (which fails for
// a payload of another type), an optional of that (none for such a payload), or the Payload itself.
#pragma once

#include "framework/input/Variable.h"
#include "framework/util/Callable.h"
#include "platform/core/Delegate.h"
#include "platform/core/Task.h"

namespace framework {

// An event of a view: a value of its nested `enum class Events`.
struct EventID {
    EventID(int id) : value(id) {}
    template <class Events>
        requires std::is_enum_v<Events>
    EventID(Events id) : value(static_cast<int>(id)) {}

    int value;
};

class InputHandler : public Delegate<Task<>(const Payload&)> {
public:
    InputHandler() = default;

    template <IsObject Owner, class Function>
    InputHandler(Owner* owner, Function function)
        : Delegate(owner, [call = BindTo(owner, std::move(function))](const Payload& payload) mutable -> Task<> {
              using Parameter = std::remove_cvref_t<typename Callable<Function>::Last>;
              if constexpr (requires { Call<Parameter>(call, payload).IsDone(); }) {
                  return Await(Call<Parameter>(call, payload));
              } else {
                  (void)Call<Parameter>(call, payload);
                  return {};
              }
          }) {}

private:
    template <class Parameter, class Function>
    static auto Call(Function& call, [[maybe_unused]] const Payload& payload) {
        if constexpr (std::is_void_v<Parameter>) {
            return call();
        } else if constexpr (std::is_same_v<Parameter, Payload>) {
            return call(payload);
        } else if constexpr (requires { Parameter().value_or(*Parameter()); }) {
            return call(payload.TryAs<typename Parameter::value_type>());
        } else {
            return call(payload.As<Parameter>());
        }
    }

    static Task<> Await(Task<> task) { return task; }
    template <class T>
    static Task<> Await(Task<T> task) {
        co_await task;
    }
};

}  // namespace framework
