#include "framework/fsm/FsmManager.h"

namespace framework {

bool FsmManager::DestroyFsm(const std::type_info& ownerType, std::string name) {
    const TypeNamePair key(ownerType, std::move(name));
    const auto fsm = _machines.ValueOr(key);
    if (!fsm) return false;
    _machines.erase(key);
    fsm->Shutdown();
    return true;
}

void FsmManager::Shutdown() {
    for (const auto& [key, fsm] : std::exchange(_machines, {})) fsm->Shutdown();
}

void FsmManager::Update() {
    // Over a copy: a state may create or destroy machines.
    for (const auto& [key, fsm] : OrderedMap(_machines)) {
        if (!fsm->Destroyed()) fsm->Update();
    }
}

}  // namespace framework
