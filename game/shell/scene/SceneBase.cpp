/*
 * Creates the event pool before Init runs, so that each module added there can be given it.
 */
#include "game/shell/scene/SceneBase.h"

#include "framework/events/EventCenter.h"

namespace game {

void SceneBase::Awake() {
    _moduleEventPool = Entry().EventCenter().CreateEventPool(EventPoolMode::AllowDuplicateHandler);
    Init().Detach();
}

void SceneBase::AddGameModule(std::unique_ptr<GameModule> module) {
    const GameModule& candidate = *module;
    // Uses the runtime class, so modules passed as plain GameModule pointers still get distinct
    // keys.
    const std::string& className = TypeName(typeid(candidate));
    if (_gameModules.contains(className)) throw Error("The scene has a {} already", className);
    const Ref<GameModule> added = Entry().GameModule().AddGameModule(std::move(module));
    // The module's own Init has already run by now, without this pool.
    added->SetModuleEventPool(_moduleEventPool);
    _gameModules[className] = added;
}

}  // namespace game
