// Keeps the state machines by owner class and name, and advances each once a frame.
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/fsm/Fsm.h"

namespace framework {

class FsmManager : public FrameworkModule {
public:
    int Count() const { return static_cast<int>(_machines.size()); }

    // Throws when the class already has a machine of that name.
    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(std::string name, T* owner, const std::vector<typename Fsm<T>::State>& states) {
        const TypeNamePair key(typeid(T), name);
        if (_machines.contains(key)) throw Error("Already exist FSM '{}'.", key.ToString());
        const auto fsm = Fsm<T>::Create(std::move(name), owner, states);
        _machines.TryAdd(key, fsm);
        return fsm;
    }
    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(T* owner, const std::vector<typename Fsm<T>::State>& states) {
        return CreateFsm({}, owner, states);
    }

    bool HasFsm(const std::type_info& ownerType, std::string name = {}) const {
        return _machines.contains(TypeNamePair(ownerType, std::move(name)));
    }
    template <class T>
    bool HasFsm(std::string name = {}) const {
        return HasFsm(typeid(T), std::move(name));
    }
    // Null when there is none.
    template <class T>
    std::shared_ptr<Fsm<T>> GetFsm(std::string name = {}) const {
        return std::static_pointer_cast<Fsm<T>>(_machines.ValueOr(TypeNamePair(typeid(T), std::move(name))));
    }

    // These answer whether there was such a machine.
    bool DestroyFsm(const std::type_info& ownerType, std::string name = {});
    template <class T>
    bool DestroyFsm(std::string name = {}) {
        return DestroyFsm(typeid(T), std::move(name));
    }
    bool DestroyFsm(const FsmBase& fsm) { return !fsm.Destroyed() && DestroyFsm(fsm.Key().Type(), fsm.Name()); }
    // Destroys them all.
    void Shutdown();

private:
    void Update() override;

    OrderedMap<TypeNamePair, std::shared_ptr<FsmBase>> _machines;
};

}  // namespace framework
