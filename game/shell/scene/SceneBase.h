// The root of a scene: it makes the scene's modules and the event pool that they share.
#pragma once

#include "game/shell/module/GameModule.h"

namespace game {

class SceneBase : public Component {
public:
    // The module's Init runs inside the add. A class can be added once.
    void AddGameModule(std::unique_ptr<GameModule> module);
    template <std::derived_from<GameModule> T>
    void AddGameModule() {
        AddGameModule(std::make_unique<T>());
    }

    // Null when there is none.
    Ref<GameModule> GetGameModule(const std::string& className) const { return _gameModules.ValueOr(className); }
    template <std::derived_from<GameModule> T>
    Ref<T> GetGameModule() const {
        return GetGameModule(TypeName<T>()).template As<T>();
    }

protected:
    virtual Task<> Init() { return {}; }
    virtual Task<> Load() { return {}; }

private:
    void Awake() final;

    OrderedMap<std::string, Ref<GameModule>> _gameModules;
    Ref<EventPool> _moduleEventPool;
};

}  // namespace game
