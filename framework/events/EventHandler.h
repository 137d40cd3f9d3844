// A listener of an event pool: `{this, &Kennel::OnPurchase}` or `{this, lambda}`. It ends with its owner. The function
// takes nothing, the event (`const PurchaseEventArgs&`), or the sender (`Ref<Object>`) and the event; a coroutine takes
// the event by value. Two handlers are equal when they call the same method of the same object.
#pragma once

#include <optional>

#include "framework/events/BaseEventArgs.h"
#include "framework/util/Callable.h"
#include "platform/core/Delegate.h"
#include "platform/core/Task.h"

namespace framework {

class EventHandler {
public:
    EventHandler() = default;

    template <IsObject Owner, class Function>
    EventHandler(Owner* owner, Function function) {
        using Shape = Callable<Function>;
        using Event = std::remove_cvref_t<typename Shape::Last>;
        static_assert(!std::is_same_v<typename Shape::Result, Task<>> || !std::is_reference_v<typename Shape::Last>,
                      "A coroutine outlives the event: take it by value");

        if constexpr (requires { Event::EventId; }) _eventId = Event::EventId;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _identity.owner = owner->Life();
            _identity.Identify(static_cast<const Object*>(owner), function);
        }
        _call = {owner, [call = BindTo(owner, std::move(function))]([[maybe_unused]] const Ref<Object>& sender,
                                                                    [[maybe_unused]] const BaseEventArgs& e) mutable {
                     if constexpr (Shape::Arity == 0) {
                         (void)call();
                     } else if constexpr (Shape::Arity == 1) {
                         (void)call(static_cast<const Event&>(e));
                     } else {
                         (void)call(sender, static_cast<const Event&>(e));
                     }
                 }};
    }

    // The id of the event class that the function takes, if it takes one.
    std::optional<int> EventId() const { return _eventId; }

    // False when empty or when the owner has gone.
    explicit operator bool() const { return static_cast<bool>(_call); }
    bool operator==(const EventHandler& other) const {
        return _call == other._call || _identity.Matches(other._identity);
    }
    // An event of another class than the function takes is ignored.
    void operator()(const Ref<Object>& sender, const BaseEventArgs& e) const {
        if (_eventId.value_or(e.Id()) == e.Id()) _call(sender, e);
    }

private:
    Delegate<void(const Ref<Object>&, const BaseEventArgs&)> _call;
    platform::detail::DelegateTarget _identity;
    std::optional<int> _eventId;
};

}  // namespace framework
