// What all state machines have, whatever they belong to: a name, named data and a small table of events.
#pragma once

#include <map>

#include "framework/fsm/TypeNamePair.h"
#include "framework/input/Variable.h"
#include "platform/core/Delegate.h"

namespace framework {

class FsmBase {
public:
    using Handler = Delegate<void(const Payload&)>;

    virtual ~FsmBase() = default;

    const TypeNamePair& Key() const { return _key; }
    const std::string& Name() const { return _key.Name(); }
    std::string FullName() const { return _key.ToString(); }
    bool Destroyed() const { return _destroyed; }

    // An empty name writes an error line and does nothing.
    bool HasData(const std::string& name) const { return IsValid(name) && _data.contains(name); }
    std::shared_ptr<Variable> GetData(const std::string& name) const {
        return HasData(name) ? _data.at(name) : nullptr;
    }
    // Throws std::bad_cast for a value of another kind.
    template <class TData>
    std::shared_ptr<TData> GetData(const std::string& name) const {
        const auto data = GetData(name);
        return data ? std::shared_ptr<TData>(data, &dynamic_cast<TData&>(*data)) : nullptr;
    }
    void SetData(const std::string& name, const Payload& data);
    bool RemoveData(const std::string& name) { return IsValid(name) && _data.erase(name) > 0; }

    // A handler is subscribed once at most, and the last subscribed is called first.
    void Subscribe(int id, const Handler& handler);
    void Unsubscribe(int id, const Handler& handler) { std::erase(_events[id], handler); }
    void Fire(int id, const Payload& variable);

protected:
    friend class FsmManager;

    explicit FsmBase(TypeNamePair key) : _key(std::move(key)) {}

    virtual void Update() = 0;
    virtual void Shutdown();
    // Once the machine has its name and owner.
    void Revive() { _destroyed = false; }

private:
    static bool IsValid(const std::string& name);

    TypeNamePair _key;
    std::map<std::string, std::shared_ptr<Variable>> _data;
    std::map<int, std::vector<Handler>> _events;
    // A machine is destroyed until Create has filled it, and again once it is shut down.
    bool _destroyed = true;
};

}  // namespace framework
