// Makes the game modules and finds them by class. Most code asks through `Module<T>()`.
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "game/Namespace.h"
#include "platform/core/Static.h"

namespace game {

class GameModule;

class GameModuleManager : public FrameworkModule {
public:
    // Puts the module on a scene object named after its class. Its Init runs inside this call.
    Ref<GameModule> AddGameModule(std::unique_ptr<GameModule> module);

    // The module of exactly that class, or null.
    template <class T>
    Ref<T> GetGameModule() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    void Awake() override;
    GameModule* Find(const std::type_info& type) const;

    std::vector<Ref<GameModule>> _gameModules;
};

// The scene's module of that class; null until it has been added.
template <class T>
Ref<T> Module() {
    struct Found {
        Ref<T> module;
    };
    Ref<T>& module = Static<Found>().module;
    if (!module) module = Entry().GameModule().GetGameModule<T>();
    return module;
}

}  // namespace game
