/*
 * Builds the framework on the first call of Instance and takes the game on to a scene. Waking the
 * entry loads the settings and the modules; StartGame then fills the tables, hands the
 * localization table to the texts and starts loading the scene without waiting for it.
 */
#include "framework/entry/TnFrameworkEntry.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tables/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Application.h"
#include "platform/scene/Scene.h"

namespace framework {
namespace {

struct LiveEntry {
    bool created = false;
    Ref<TnFrameworkEntry> entry;
};

}  // namespace

TnFrameworkEntry& TnFrameworkEntry::Instance() {
    LiveEntry& live = Static<LiveEntry>();
    // Once only: a call from a waking module, or during shutdown, throws and does not start a second framework.
    if (!std::exchange(live.created, true)) {
        const Ref<SceneObject> object = SceneObject::Create("TnFrameworkEntry");
        object->MakePersistent();
        live.entry = object->AddComponent<TnFrameworkEntry>();
    }
    return *live.entry;
}

void TnFrameworkEntry::Awake() {
    _moduleEntry = FrameworkModuleEntry::LoadEntry();
    // UI() and InputEventDispatcher() look modules up through _moduleEntry, so it must be set
    // first.
    InputEventDispatcher().SetUIManager(&UI());
}

Task<> TnFrameworkEntry::StartGame(std::string sceneName) {
    try {
        co_await DataTable().InitDataTables();
        // Reads a loaded table, so InitDataTables must have finished.
        Localization().Init(Table<LanguageDataTable>("Localization"));
    } catch (const std::exception& error) {
        Application::Fail(fmt::format("The game cannot start. {}", error.what()));
        co_return;
    }
    Scene::LoadAsync(sceneName).Detach();
}

}  // namespace framework
