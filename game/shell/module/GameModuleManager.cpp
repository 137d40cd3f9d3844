/*
 * Lists the modules of the scene as they are made, finds them by class, and forgets them all when
 * a scene unloads.
 */
#include "game/shell/module/GameModuleManager.h"

#include "game/shell/module/GameModule.h"
#include "platform/scene/Scene.h"

namespace game {

void GameModuleManager::Awake() {
    Scene::Unloaded().Add({this, [this](const std::string&) { _gameModules.clear(); }});
}

Ref<GameModule> GameModuleManager::AddGameModule(std::unique_ptr<GameModule> module) {
    GameModule& added = *module;
    // Listed first, so that what its Init creates can find it.
    _gameModules.emplace_back(&added);
    // Ownership passes to the scene object here; `added` was taken beforehand because `module` is
    // empty after the move.
    SceneObject::Create(TypeName(typeid(added)))->AddComponent(std::move(module));
    return &added;
}

GameModule* GameModuleManager::Find(const std::type_info& type) const {
    for (const Ref<GameModule>& listed : _gameModules) {
        // The null test skips modules that are gone. The typeid comparison is exact, so asking for
        // a base class finds nothing.
        if (GameModule* module = listed.Get(); module && typeid(*module) == type) return module;
    }
    return nullptr;
}

}  // namespace game
