/*
 * Stores a machine's named data and calls its event handlers directly from Fire, until Shutdown
 * empties both.
 */
#include "framework/fsm/FsmBase.h"

#include <ranges>

#include "framework/log/GameLog.h"

namespace framework {

void FsmBase::SetData(const std::string& name, const Payload& data) {
    if (IsValid(name)) _data[name] = data.GetVariable();
}

void FsmBase::Subscribe(int id, const Handler& handler) {
    if (std::ranges::count(_events[id], handler) == 0) _events[id].push_back(handler);
}

void FsmBase::Fire(int id, const Payload& variable) {
    // A copy, so a handler may subscribe or unsubscribe meanwhile; the change counts from the next
    // Fire.
    const std::vector<Handler> handlers = _events[id];
    for (const Handler& handler : std::views::reverse(handlers)) handler(variable);
}

void FsmBase::Shutdown() {
    // Keeps the owner's class in the key and empties the name.
    _key.ResetType(_key.Type(), {});
    _data.clear();
    _events.clear();
    _destroyed = true;
}

bool FsmBase::IsValid(const std::string& name) {
    if (name.empty()) GameLog::Error("Data name is invalid.");
    return !name.empty();
}

}  // namespace framework
