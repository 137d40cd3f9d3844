#include "framework/entry/FrameworkModuleEntry.h"

#include "framework/assets/AssetManager.h"
#include "platform/core/Application.h"
#include "platform/scene/Template.h"

namespace framework {

void FrameworkSetting::Awake() {
    // The template's mode is for an authoring editor, and the game never runs inside one.
    AssetLoadMode = framework::AssetLoadMode::AddressableMode;
    Environment& environment = Application::Env();
    environment.targetFrameRate = FrameRate;
    environment.runInBackground = RunInBackground;
    environment.neverSleep = NeverSleep;
}

Ref<FrameworkModuleEntry> FrameworkModuleEntry::LoadEntry() {
    const auto entry = Assets::LoadResource<Template>("FrameworkModuleEntry")->Instantiate<FrameworkModuleEntry>();
    entry->Node().MakePersistent();
    entry->_setting = entry->Node().GetComponent<FrameworkSetting>();
    // Before the modules: the first of them to use the loader fixes its kind.
    AssetManager::SetAssetLoadMode(entry->_setting->AssetLoadMode);
    entry->InitModules();
    return entry;
}

void FrameworkModuleEntry::InitModules() {
    for (const std::string& name : TypeUtility::GetTypeNames<FrameworkModule>()) {
        _modules.push_back(Node().AddComponent(Registry<FrameworkModule>::Create(name)).As<FrameworkModule>());
    }
}

FrameworkModule* FrameworkModuleEntry::Find(const std::type_info& type) const {
    for (const Ref<FrameworkModule>& reference : _modules) {
        if (FrameworkModule* module = reference.Get(); module && typeid(*module) == type) return module;
    }
    return nullptr;
}

}  // namespace framework
